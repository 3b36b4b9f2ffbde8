#pragma once

// Keeps the best score of each map in "highscores.json" in the user's game folder.
// The file is read lazily, on the first query or update, so creating the manager touches no file; every
// update rewrites the whole file.

#include "CoreMinimal.h"
#include "Maps/VQMapInfo.h"
#include "Persistence/VQPersistentJsonFile.h"
#include "UObject/Object.h"
#include "VQPersistentScoreManager.generated.h"

UCLASS()
class UVQPersistentScoreManager : public UObject
{
    GENERATED_BODY()

public:
    UVQPersistentScoreManager();

    UPROPERTY()
    int32 JSONVersionNumber = 1;

    UPROPERTY()
    FString Filename;

    UPROPERTY()
    bool HasFileBeenLoaded = false;

    // Map to best score, in the order the maps were first stored; a stored key keeps its first spelling.
    TMap<FVQMapInfo, int32> MapInfoToHighestScore;

    // The best score of the map; 0 when it has none.
    UFUNCTION(BlueprintCallable)
    int32 GetHighestScore(const FVQMapInfo& mapInfo);

    // Stores the score when the map has none or a lower one, then saves in every case.
    UFUNCTION(BlueprintCallable)
    void UpdateHighestScore(const FVQMapInfo& mapInfo, int32 score);

private:
    void AssureLoaded();
    void Save();

    FVQPersistentJsonFile File;
};
