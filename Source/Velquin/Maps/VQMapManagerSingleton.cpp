/*
 * Converts map infos to travel URLs and back, and passes URLs on to the engine's server travel. A
 * dynamic level is written as an option on a fixed host map, so reading a URL has to look at the
 * options before the map name. The two other travel methods both end in TravelToUrl.
 */
#include "Maps/VQMapManagerSingleton.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "UObject/Package.h"

namespace
{
const TCHAR* const MapsFolder = TEXT("/Game/Maps/");

// The text after the option's name ("=" included) of the first option that is the name alone or the name
// followed by "=" (letter case ignored); false when there is none.
bool FindUrlOption(const FURL& Url, const TCHAR* Name, FString& OutRest)
{
    const int32 NameLength = FCString::Strlen(Name);
    for (const FString& Option : Url.Op)
    {
        // The length test keeps longer names apart: "DynamicLevelFilePathOverride=x" also starts
        // with "DynamicLevelFile", but has "P" instead of "=" at index 16.
        if (Option.StartsWith(Name, ESearchCase::IgnoreCase)
            && (Option.Len() == NameLength || Option[NameLength] == TEXT('=')))
        {
            OutRest = Option.RightChop(NameLength);
            return true;
        }
    }
    return false;
}
}

FVQMapInfo UVQMapManagerSingleton::GetCurrentMapInfo(UWorld* world)
{
    FVQMapInfo MapInfo;
    if (world == nullptr)
    {
        return MapInfo;
    }
    const FURL Url = world->URL;
    FString LevelFile;
    // This comes before the map name is used, because the URL of a dynamic level names the host
    // map, which would otherwise be reported as a normal map.
    if (FindUrlOption(Url, VQMapUrlOption::DynamicLevelFile, LevelFile))
    {
        MapInfo.IsDynamicLevel = true;
        // The rest still carries its "=": "=Foo.map" becomes "Foo.map". An option without a value
        // leaves MapFile empty but the dynamic flag set.
        MapInfo.MapFile = LevelFile.StartsWith(TEXT("="), ESearchCase::CaseSensitive) ? LevelFile.RightChop(1)
                                                                                         : LevelFile;
        return MapInfo;
    }
    FString MapName = Url.Map;
    if (MapName.StartsWith(MapsFolder, ESearchCase::IgnoreCase))
    {
        MapName = MapName.RightChop(FCString::Strlen(MapsFolder));
    }
    // "/Game/Maps/UEDPIE_0_Arena" ends up as "Arena"; a map outside the folder keeps its full
    // path.
    MapInfo.MapFile = UWorld::RemovePIEPrefix(MapName);
    return MapInfo;
}

FString UVQMapManagerSingleton::GetUrlFromMapInfo(const FVQMapInfo& mapInfo)
{
    const FString Prefix = mapInfo.IsDynamicLevel
                               ? FString(MapsFolder) + TEXT("DynamicLevel?") + VQMapUrlOption::DynamicLevelFile + TEXT("=")
                               : FString(MapsFolder);
    return Prefix + mapInfo.MapFile;
}

void UVQMapManagerSingleton::TravelToMap(const FVQMapInfo& mapInfo, UWorld* world)
{
    TravelToUrl(GetUrlFromMapInfo(mapInfo), world);
}

void UVQMapManagerSingleton::TravelToUrl(FString url, UWorld* world)
{
    if (world != nullptr)
    {
        // Travel is absolute, so the options of the current URL, such as a level file, do not
        // carry over to the next map.
        world->ServerTravel(url, true, false);
    }
}

void UVQMapManagerSingleton::TravelToUrlIfNotAlreadyThere(FString url, UWorld* world)
{
    if (world == nullptr)
    {
        return;
    }
    const ULevel* Level = world->GetCurrentLevel();
    const FString CurrentPackage = Level != nullptr ? Level->GetOutermost()->GetName() : FString();
    // A package name holds no options, so a URL with options counts as a different place and
    // travels.
    if (!CurrentPackage.Equals(url, ESearchCase::IgnoreCase))
    {
        TravelToUrl(url, world);
    }
}
