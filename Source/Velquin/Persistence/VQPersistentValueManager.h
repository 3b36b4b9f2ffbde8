#pragma once

// Keeps named values in "values.json" in the user's game folder; the accessors read and write flags, stored
// as the texts "true" and "false". The file is read lazily, on the first query or update, so creating the
// manager touches no file; every update rewrites the whole file.

#include "CoreMinimal.h"
#include "Persistence/VQPersistentJsonFile.h"
#include "UObject/Object.h"
#include "VQPersistentValueManager.generated.h"

UCLASS()
class UVQPersistentValueManager : public UObject
{
    GENERATED_BODY()

public:
    UVQPersistentValueManager();

    UPROPERTY()
    int32 JSONVersionNumber = 1;

    UPROPERTY()
    FString Filename;

    UPROPERTY()
    bool HasFileBeenLoaded = false;

    // Key to stored text, in the order the keys were first stored; other texts than "true" and "false" read
    // from the file are kept as they are until their key is set.
    TMap<FName, FString> KeyToValue;

    // True exactly when the stored text is "true" (letter case included); false for a key never set.
    UFUNCTION(BlueprintCallable)
    bool GetBoolValue(const FName& key);

    // Stores "true" or "false" under the key and saves.
    UFUNCTION(BlueprintCallable)
    void SetBoolValue(const FName& key, bool value);

private:
    void AssureLoaded();
    void Save();

    FVQPersistentJsonFile File;
};
