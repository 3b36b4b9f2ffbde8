// Map infos read back from world URLs, travel by map info, collection queries and map summaries built from
// the asset registry's tags.

#include "Engine/Texture2D.h"
#include "Engine/URL.h"
#include "Engine/World.h"
#include "Maps/VQMapManagerSingleton.h"
#include "Maps/VQMapSummary.h"
#include "UObject/Package.h"
#include "VQGameTest.h"
#include "VQMapsTestItems.h"
#include "VQTestWorld.h"

namespace
{
FVQMapInfo MapInfo(const TCHAR* MapFile, bool bDynamic)
{
    FVQMapInfo Info;
    Info.MapFile = MapFile;
    Info.IsDynamicLevel = bDynamic;
    return Info;
}

// Spells out both fields for comparison and failure messages. Comparing these strings is stricter
// than comparing the map infos, whose equality ignores the case of the file.
std::string Describe(const FVQMapInfo& Info)
{
    return U8(Info.MapFile) + (Info.IsDynamicLevel ? " (dynamic)" : " (map)");
}
}

using CurrentMapInfoTest = FVQTestWorld;

// Works backwards from a world URL to a map info: a level file option decides first, whatever the
// map, and only without one does the map's own path count.
TEST_F(CurrentMapInfoTest, TheWorldUrlNamesTheMapOrItsLevelFile)
{
    UVQMapManagerSingleton* MapManager = NewObject<UVQMapManagerSingleton>();
    struct FCase
    {
        const TCHAR* Url;
        FVQMapInfo Expected;
    };
    // The option's name is matched whole and without regard to case, so the longer
    // DynamicLevelFilePathOverride is not mistaken for it. Its value starts after the first equals
    // sign, which turns "==F" into "=F", and an option without a value still means a dynamic
    // level, with an empty file. Otherwise the maps folder is cut off in any letter case, the rest
    // keeps its spelling, and the play-in-editor prefix goes too. A path outside that folder stays
    // whole.
    const FCase Cases[] = {
        {TEXT("/Game/Maps/DynamicLevel?DynamicLevelFile=Levels/a.map"), MapInfo(TEXT("Levels/a.map"), true)},
        {TEXT("/Game/Maps/Editor/DynamicLevelEditorPlay?DynamicLevelFile=Levels/a.map"),
         MapInfo(TEXT("Levels/a.map"), true)},
        {TEXT("/Game/Maps/Editor/EditorMap?dynamiclevelfile=/home/p/My Level.map?DynamicLevelFilePathOverride=/x.map"),
         MapInfo(TEXT("/home/p/My Level.map"), true)},
        {TEXT("/Game/Maps/DynamicLevel?DynamicLevelFile==F"), MapInfo(TEXT("=F"), true)},
        {TEXT("/Game/Maps/DynamicLevel?DynamicLevelFile"), MapInfo(TEXT(""), true)},
        {TEXT("/Game/Maps/Editor/EditorMap?DynamicLevelFilePathOverride=/x.map"),
         MapInfo(TEXT("Editor/EditorMap"), false)},
        {TEXT("/game/MAPS/Collection1/Map1"), MapInfo(TEXT("Collection1/Map1"), false)},
        {TEXT("/Game/Maps/UEDPIE_0_Level1"), MapInfo(TEXT("Level1"), false)},
        {TEXT("/Game/Elsewhere/Map"), MapInfo(TEXT("/Game/Elsewhere/Map"), false)},
    };
    for (const FCase& Case : Cases)
    {
        World->URL = FURL(Case.Url);
        const FVQMapInfo Found = MapManager->GetCurrentMapInfo(World);
        EXPECT_EQ(Describe(Found), Describe(Case.Expected)) << U8(FString(Case.Url));
        // The exact text matters: the score file keys on it.
        EXPECT_EQ(U8(Found.MapFile), U8(Case.Expected.MapFile));
    }
    // A null world is tolerated and gives a default map info.
    EXPECT_EQ(Describe(MapManager->GetCurrentMapInfo(nullptr)), Describe(FVQMapInfo()));
}

using MapTravelTest = FVQGameTest;

// Sends a dynamic level and then an ordinary map through TravelToMap and reads each back from the
// world's URL. The two conversions have to be inverses, or the game would record results under a
// different map than the one it travelled to.
TEST_F(MapTravelTest, TravelToAMapInfoArrivesWhereTheMapInfoReadsBack)
{
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    UVQMapManagerSingleton* MapManager = Game()->GetMapManagerSingleton();
    MapManager->TravelToMap(MapInfo(TEXT("Levels/Cave.map"), true), World());
    TickFrames(2);
    EXPECT_EQ(CurrentMap(), "/Game/Maps/DynamicLevel");
    EXPECT_EQ(Describe(MapManager->GetCurrentMapInfo(World())), Describe(MapInfo(TEXT("Levels/Cave.map"), true)));
    MapManager->TravelToMap(MapInfo(TEXT("A"), false), World());
    TickFrames(2);
    EXPECT_EQ(CurrentMap(), "/Game/Maps/A");
    EXPECT_EQ(Describe(MapManager->GetCurrentMapInfo(World())), Describe(MapInfo(TEXT("A"), false)));
    EXPECT_EQ(TravelURLs(),
              (std::vector<std::string>{"/Game/Maps/DynamicLevel?DynamicLevelFile=Levels/Cave.map", "/Game/Maps/A"}));
}

TEST(MapCollection, FindsTheFirstEqualMapInfoAndHandsOutCopies)
{
    UVQMapsTestCollection* Collection = NewObject<UVQMapsTestCollection>();
    // The third entry equals the first apart from letter case, so a search that did not stop at
    // the first match would answer 2 instead of 0.
    Collection->SetData(FName(TEXT("Main")), 1,
                        {MapInfo(TEXT("Main/One"), false), MapInfo(TEXT("Levels/Two.map"), true),
                         MapInfo(TEXT("main/one"), false)});
    struct FCase
    {
        FVQMapInfo Info;
        int32 Index;
    };
    // Index -1 means not found. Both the file and the dynamic flag must match, so the right file
    // with the wrong flag is not found either.
    const FCase Cases[] = {
        {MapInfo(TEXT("MAIN/ONE"), false), 0},
        {MapInfo(TEXT("levels/two.map"), true), 1},
        {MapInfo(TEXT("Levels/Two.map"), false), -1},
        {MapInfo(TEXT("Main/One"), true), -1},
        {MapInfo(TEXT(""), false), -1},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Collection->GetIndexOfMapInfo(Case.Info), Case.Index) << Describe(Case.Info);
    }
    // Emptying the returned array must not reach the collection, which still holds its three
    // entries.
    TArray<FVQMapInfo> Copy = Collection->GetMapInfos();
    Copy.Empty();
    EXPECT_EQ(Collection->GetMapInfos().Num(), 3);
    EXPECT_EQ(Collection->GetIndexOfFirstMapThatIsInitiallyAccessible(), 1);
    // Names compare without regard to case, so "main" equals the "Main" given above.
    EXPECT_EQ(Collection->GetMapCollectionName(), FName(TEXT("main")));
    UObjectTesting::ResetForTesting();
}

// Map files in the temporary content folder, read by the asset registry for their tags.
class MapSummaryTest : public FEngineTest
{
protected:
    // The three files differ in what their tags leave out: the first has an empty author, the
    // second an empty title and no screenshot, and the third refers to a screenshot that nothing
    // provides.
    void SetUp() override
    {
        FEngineTest::SetUp();
        WriteGameFile("Content/Maps/Editor/EditorMap.json",
                      R"({"AssetRegistryTags":{"Title":"Level editor","Author":"","Description":"Build a level",)"
                      R"("ScreenshotReference":"/Game/Shots/Editor.Editor"},"Actors":[]})");
        WriteGameFile("Content/Maps/Untitled.json", R"({"AssetRegistryTags":{"Title":""},"Actors":[]})");
        WriteGameFile("Content/Maps/Lost.json",
                      R"({"AssetRegistryTags":{"Title":"Lost","ScreenshotReference":"/Game/Shots/Gone.Gone"}})");
    }
};

TEST_F(MapSummaryTest, SummariesComeFromTheTagsWithoutLoadingTheMap)
{
    // Puts a texture in memory under the very path that the editor map's tag names, so that the
    // reference resolves. Nothing is created for "Gone", whose summary keeps the reference text
    // but gets a null screenshot.
    UTexture2D* Shot = NewObject<UTexture2D>(CreatePackage(TEXT("/Game/Shots/Editor")), TEXT("Editor"));
    UObject* Outer = GetTransientPackage();
    struct FCase
    {
        FVQMapInfo Info;
        const char* Title;
        const char* Author;
        const char* Description;
        const char* ScreenshotReference;
        UTexture2D* Screenshot;
    };
    // The lookup ignores letter case, yet the summary keeps the map info as it was asked for. With
    // an empty title tag the title comes out as "Untitled", and a map the registry does not know
    // still gets a summary, titled "None" with the other texts empty.
    const FCase Cases[] = {
        {MapInfo(TEXT("Editor/EditorMap"), false), "Level editor", "", "Build a level", "/Game/Shots/Editor.Editor",
         Shot},
        {MapInfo(TEXT("editor/editormap"), false), "Level editor", "", "Build a level", "/Game/Shots/Editor.Editor",
         Shot},
        {MapInfo(TEXT("Untitled"), false), "Untitled", "", "", "", nullptr},
        {MapInfo(TEXT("Lost"), false), "Lost", "", "", "/Game/Shots/Gone.Gone", nullptr},
        {MapInfo(TEXT("Nowhere/Unknown"), false), "None", "", "", "", nullptr},
    };
    for (const FCase& Case : Cases)
    {
        const UVQMapSummary* Summary = Case.Info.LoadMapSummary(Outer);
        ASSERT_NE(Summary, nullptr) << Describe(Case.Info);
        EXPECT_EQ(Summary->GetOuter(), Outer);
        EXPECT_EQ(Describe(Summary->MapInfo), Describe(Case.Info));
        EXPECT_EQ(U8(Summary->Title), Case.Title) << Describe(Case.Info);
        EXPECT_EQ(U8(Summary->Author), Case.Author);
        EXPECT_EQ(U8(Summary->Description.ToString()), Case.Description);
        EXPECT_EQ(U8(Summary->ScreenshotReference), Case.ScreenshotReference);
        EXPECT_EQ(Summary->Screenshot, Case.Screenshot);
    }
    // Loading the map would have created its package, so finding none shows that the tags alone
    // were read.
    EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Game/Maps/Editor/EditorMap")), nullptr) << "no map was loaded";
    // A dynamic level gets no summary at all, even when its file name matches a known map.
    EXPECT_EQ(MapInfo(TEXT("Editor/EditorMap"), true).LoadMapSummary(Outer), nullptr);
}

TEST(MapSummary, SavingKeepsThePathOfTheScreenshot)
{
    UVQMapSummary* Summary = NewObject<UVQMapSummary>();
    EXPECT_EQ(Summary->Title, TEXT("Unknown"));
    Summary->Screenshot = NewObject<UTexture2D>(CreatePackage(TEXT("/Game/Shots/Cave")), TEXT("Cave"));
    // PreSave derives the stored path from the texture, written as package, dot, object name. With
    // no texture it must also clear the path left from the earlier save, or a removed screenshot
    // would come back.
    Summary->PreSave();
    EXPECT_EQ(Summary->ScreenshotReference, TEXT("/Game/Shots/Cave.Cave"));
    Summary->Screenshot = nullptr;
    Summary->PreSave();
    EXPECT_TRUE(Summary->ScreenshotReference.IsEmpty());
    UObjectTesting::ResetForTesting();
}
