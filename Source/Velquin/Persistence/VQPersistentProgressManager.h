#pragma once

// Keeps the highest map index reached in each map collection in "progress.json" in the user's game folder.
// The file is read lazily, on the first query or update, so creating the manager touches no file; every
// update rewrites the whole file.

#include "CoreMinimal.h"
#include "Persistence/VQPersistentJsonFile.h"
#include "UObject/Object.h"
#include "VQPersistentProgressManager.generated.h"

class UVQMapCollection;

UCLASS()
class UVQPersistentProgressManager : public UObject
{
    GENERATED_BODY()

public:
    UVQPersistentProgressManager();

    UPROPERTY()
    int32 JSONVersionNumber = 1;

    UPROPERTY()
    FString Filename;

    UPROPERTY()
    bool HasFileBeenLoaded = false;

    // Collection name to the highest map index reached, in the order the names were first stored.
    UPROPERTY()
    TMap<FName, int32> MapCollectionNameToHighestMapIndex;

    // The stored index of the collection, but never below its first initially accessible map; 0 for none.
    UFUNCTION(BlueprintCallable)
    int32 GetHighestMapIndex(UVQMapCollection* mapCollection);

    // Raises the stored index (or stores a first one) and saves; a lower or equal index only saves.
    UFUNCTION(BlueprintCallable)
    void UpdateHighestMapIndex(UVQMapCollection* mapCollection, int32 highestMapIndex);

    // Stores the index whatever it was (it may fall) and saves.
    void SetHighestMapIndex(UVQMapCollection* mapCollection, int32 highestMapIndex);

private:
    void AssureLoaded();
    void Save();

    FVQPersistentJsonFile File;
};
