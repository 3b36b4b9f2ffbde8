// Map infos, their travel URLs and the map manager's travels.

#include "Maps/VQMapInfo.h"
#include "Maps/VQMapManagerSingleton.h"
#include "VQGameTest.h"

namespace
{
// Builds a map info in one expression, so that case tables and comparisons can hold them inline.
FVQMapInfo MapInfo(const TCHAR* MapFile, bool bDynamic)
{
    FVQMapInfo Info;
    Info.MapFile = MapFile;
    Info.IsDynamicLevel = bDynamic;
    return Info;
}
}

TEST(MapInfo, UrlsNameTheMapOrTheHostMapWithTheLevelFile)
{
    UVQMapManagerSingleton* MapManager = NewObject<UVQMapManagerSingleton>();
    struct FCase
    {
        FVQMapInfo Info;
        const char* Url;
    };
    // An ordinary map is appended to the maps folder, and an empty name leaves the bare folder. A
    // dynamic level travels to the host map instead, with its file as an option; the space in the
    // path is kept unescaped.
    const FCase Cases[] = {
        {MapInfo(TEXT("Collection1/Map1"), false), "/Game/Maps/Collection1/Map1"},
        {MapInfo(TEXT("Editor/EditorMap"), false), "/Game/Maps/Editor/EditorMap"},
        {MapInfo(TEXT("C:/Levels/My Level.map"), true),
         "/Game/Maps/DynamicLevel?DynamicLevelFile=C:/Levels/My Level.map"},
        {MapInfo(TEXT(""), false), "/Game/Maps/"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(MapManager->GetUrlFromMapInfo(Case.Info)), Case.Url);
    }
    // A plain TEST has no fixture to clean up after it, so the objects are reset here.
    UObjectTesting::ResetForTesting();
}

TEST(MapInfo, EqualityIgnoresTheCaseOfTheFileButNotTheDynamicFlag)
{
    EXPECT_EQ(MapInfo(TEXT("Maps/One"), false), MapInfo(TEXT("maps/ONE"), false));
    // Equal keys must hash alike, or the map below could store "A" and "a" as two entries.
    EXPECT_EQ(GetTypeHash(MapInfo(TEXT("Maps/One"), false)), GetTypeHash(MapInfo(TEXT("maps/ONE"), false)));
    EXPECT_NE(MapInfo(TEXT("Maps/One"), false), MapInfo(TEXT("Maps/One"), true));
    EXPECT_NE(MapInfo(TEXT("Maps/One"), false), MapInfo(TEXT("Maps/One2"), false));
    TMap<FVQMapInfo, int32> Scores;
    Scores.Add(MapInfo(TEXT("A"), false), 1);
    // Replaces the value 1 stored under "A", while the dynamic "A" becomes a key of its own: three
    // additions, two entries.
    Scores.Add(MapInfo(TEXT("a"), false), 2);
    Scores.Add(MapInfo(TEXT("A"), true), 3);
    EXPECT_EQ(Scores.Num(), 2);
    EXPECT_EQ(Scores[MapInfo(TEXT("A"), false)], 2);
}

using MapManagerTravelTest = FVQGameTest;

TEST_F(MapManagerTravelTest, TravelsOnlyWhenNotAlreadyOnTheMapAndAlwaysWhenAsked)
{
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    UVQMapManagerSingleton* MapManager = Game()->GetMapManagerSingleton();
    // Differs from the current map only in letter case, so it counts as already there and no
    // travel is logged.
    MapManager->TravelToUrlIfNotAlreadyThere(TEXT("/GAME/maps/testmenu"), World());
    EXPECT_TRUE(TravelURLs().empty());
    MapManager->TravelToUrl(TEXT("/Game/Maps/TestMenu"), World());
    EXPECT_EQ(TravelURLs(), std::vector<std::string>{"/Game/Maps/TestMenu"});
    TickFrames(1);
    MapManager->TravelToUrlIfNotAlreadyThere(TEXT("/Game/Maps/A?Option=1"), World());
    // The travel is logged at once, but the new map is current only after a tick. The option stays
    // in the logged URL and is not part of the map's name.
    TickFrames(1);
    EXPECT_EQ(CurrentMap(), "/Game/Maps/A");
    const FTravelLogEntry& Last = GEngine->GetTravelLog().Last();
    EXPECT_EQ(U8(Last.URL), "/Game/Maps/A?Option=1");
    EXPECT_TRUE(Last.bAbsolute);
    EXPECT_TRUE(Last.bServerTravel);
    // Without a world the request is dropped, so the log keeps the two earlier travels.
    MapManager->TravelToUrl(TEXT("/Game/Maps/B"), nullptr);
    EXPECT_EQ(GEngine->GetTravelLog().Num(), 2);
}
