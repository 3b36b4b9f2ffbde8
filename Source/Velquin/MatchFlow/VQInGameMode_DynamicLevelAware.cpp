/*
 * Fills a dynamic level from its file while the game is being initialised, using the current map's
 * info to tell such a level from an ordinary map. Problems are only logged and never stop the map
 * from starting.
 */
#include "MatchFlow/VQInGameMode_DynamicLevelAware.h"

#include "Engine/World.h"
#include "Foundation/VQGameInstance.h"
#include "Maps/VQBlueprintLevelSerializationHelper.h"
#include "Maps/VQMapManagerSingleton.h"

void AVQInGameMode_DynamicLevelAware::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
    Super::InitGame(MapName, Options, ErrorMessage);
    UVQGameInstance* Game = Cast<UVQGameInstance>(GetGameInstance());
    if (Game == nullptr)
    {
        return;
    }
    const FVQMapInfo MapInfo = Game->GetMapManagerSingleton()->GetCurrentMapInfo(GetWorld());
    if (MapInfo.IsDynamicLevel)
    {
        const FVQLevelLoadReport Report =
            UVQBlueprintLevelSerializationHelper::DeserializeLevelFile(GetWorld(), MapInfo.MapFile);
        if (!Report.bRead)
        {
            UE_LOG(LogTemp, Warning, TEXT("Level file '%s' was not read: %s"), *MapInfo.MapFile, *Report.Error);
        }
        // Runs whether or not the file was read, with one warning for each skipped entry.
        for (const FString& Line : Report.Skipped)
        {
            UE_LOG(LogTemp, Warning, TEXT("Level file '%s': %s"), *MapInfo.MapFile, *Line);
        }
    }
}
