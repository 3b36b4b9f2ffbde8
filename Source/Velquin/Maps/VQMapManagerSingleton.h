#pragma once

// Turns map infos into travel URLs, reads the map info of the map a world plays from its URL and makes a
// world travel; one per game instance, without state.

#include "CoreMinimal.h"
#include "Maps/VQMapInfo.h"
#include "UObject/Object.h"
#include "VQMapManagerSingleton.generated.h"

class UWorld;

// The URL option that names the level file of a dynamic level.
namespace VQMapUrlOption
{
inline const TCHAR* const DynamicLevelFile = TEXT("DynamicLevelFile");
inline const TCHAR* const DynamicLevelFilePathOverride = TEXT("DynamicLevelFilePathOverride");
}

UCLASS()
class UVQMapManagerSingleton : public UObject
{
    GENERATED_BODY()

public:
    // The map the world plays: the level file of its "DynamicLevelFile" option (a dynamic level), else its map
    // name below "/Game/Maps/" without the play-in-editor marker. An empty map info without a world.
    UFUNCTION(BlueprintCallable)
    FVQMapInfo GetCurrentMapInfo(UWorld* world);

    // "/Game/Maps/DynamicLevel?DynamicLevelFile=" + MapFile for a dynamic level, else "/Game/Maps/" + MapFile.
    UFUNCTION(BlueprintCallable)
    FString GetUrlFromMapInfo(const FVQMapInfo& mapInfo);

    // TravelToUrl with the map info's URL.
    UFUNCTION(BlueprintCallable)
    void TravelToMap(const FVQMapInfo& mapInfo, UWorld* world);

    // An absolute server travel of the world to the URL as it stands (carried out in a later frame).
    UFUNCTION(BlueprintCallable)
    void TravelToUrl(FString url, UWorld* world);

    // TravelToUrl unless the package of the world's current level is the URL (letter case ignored).
    UFUNCTION(BlueprintCallable)
    void TravelToUrlIfNotAlreadyThere(FString url, UWorld* world);
};
