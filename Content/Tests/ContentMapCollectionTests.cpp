// The game's map collections: found by the asset registry, every map they name is a map of the content with
// its summary, and every such map loads.

#include "Blueprints/MapCollections/BP_MapCollection_Caves.h"
#include "AssetData.h"
#include "Blueprints/MapCollections/BP_MapCollection_Training.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQWorldSettings.h"
#include "Maps/VQMapManagerSingleton.h"
#include "Maps/VQMapSummary.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

#include <cstdlib>

namespace
{
// Both tests work on the class default objects of the two collections. The first asks the registry
// and the collections and calls no Boot itself, while the second boots and travels through each
// listed map, which needs the copied map files and the ini text below.
class ContentMapsTest : public FEngineTest
{
protected:
    void SetUp() override
    {
        FEngineTest::SetUp();
        const char* SourceDir = std::getenv("VELQUIN_SOURCE_DIR");
        // A fatal failure here leaves SetUp before the null pointer can reach the path
        // constructor, and the test body is then not run.
        ASSERT_NE(SourceDir, nullptr);
        // The game's own maps, in the test's game folder.
        std::filesystem::copy(std::filesystem::path(SourceDir) / "Content" / "Maps", GameDir / "Content" / "Maps",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    std::string EngineIni() const override
    {
        // The second test casts each loaded world's settings to AVQWorldSettings, so it depends on
        // WorldSettingsClassName naming that class.
        return "[/Script/Engine.Engine]\n"
               "GameEngine=/Script/Velquin.VQGameEngine\n"
               "WorldSettingsClassName=/Script/Velquin.VQWorldSettings\n"
               "[/Script/EngineSettings.GameMapsSettings]\n"
               "GameDefaultMap=/Game/Maps/Entry\n"
               "GlobalDefaultGameMode=/Script/Engine.GameModeBase\n"
               "GameInstanceClass=/Script/Engine.GameInstance\n";
    }

    // The order matters: the first test takes index 0 as Training and index 1 as Caves, its
    // successor. These are shared default objects, so a change made to one would be seen by other
    // users of the class.
    static TArray<UVQMapCollection*> Collections()
    {
        return {GetMutableDefault<UBP_MapCollection_Training_C>(), GetMutableDefault<UBP_MapCollection_Caves_C>()};
    }
};
}

TEST_F(ContentMapsTest, TheRegistryListsTheCollectionsAndTheNextOneFollowsTheFirst)
{
    TArray<FAssetData> Assets;
    UVQBlueprintCommonHelper::GetAllBlueprintClassesDerivedFrom(UVQMapCollection::StaticClass(), Assets);
    TArray<FString> Packages;
    for (const FAssetData& Asset : Assets)
    {
        Packages.Add(Asset.PackageName.ToString());
    }
    EXPECT_TRUE(Packages.Contains(TEXT("/Game/Blueprints/MapCollections/BP_MapCollection_Training")));
    EXPECT_TRUE(Packages.Contains(TEXT("/Game/Blueprints/MapCollections/BP_MapCollection_Caves")));
    EXPECT_EQ(Collections()[0]->GetSuggestedNextMapCollectionClass().Get(), UBP_MapCollection_Caves_C::StaticClass());
    EXPECT_NE(Collections()[0]->GetMapCollectionName(), Collections()[1]->GetMapCollectionName());
}

TEST_F(ContentMapsTest, EveryMapOfACollectionHasItsSummaryAndLoads)
{
    ASSERT_EQ(Boot(TEXT(""), false), 0);
    Loop.Tick();
    // Kept alive across the frames' garbage collection.
    UVQMapManagerSingleton* MapManager = NewObject<UVQMapManagerSingleton>();
    MapManager->AddToRoot();
    for (UVQMapCollection* Collection : Collections())
    {
        // Without a minimum, an empty collection would skip the inner loop and pass unchecked.
        ASSERT_GE(Collection->GetMapInfos().Num(), 3);
        for (const FVQMapInfo& Map : Collection->GetMapInfos())
        {
            const std::string Name = U8(Map.MapFile);
            const UVQMapSummary* Summary = Map.LoadMapSummary(GetTransientPackage());
            ASSERT_NE(Summary, nullptr) << Name;
            // A non-null summary does not prove that the map exists; the title "None" is taken as
            // the sign that it doesn't.
            EXPECT_NE(Summary->Title, TEXT("None")) << Name << " is not a map of the content";
            EXPECT_EQ(Summary->Author, TEXT("Velquin")) << Name;
            EXPECT_FALSE(Summary->Description.IsEmpty()) << Name;
            // The summary is held by nothing: the frames below collect it.
            const std::string Title = U8(Summary->Title);

            MapManager->TravelToMap(Map, World());
            Loop.Tick();
            Loop.Tick();
            // The world is fetched again after the ticks because travelling replaces the one
            // handed to TravelToMap.
            UWorld* Current = World();
            ASSERT_NE(Current, nullptr) << Name;
            // The outermost object is the map's package, named by its full path: map file
            // "Training/Training01" gives "/Game/Maps/Training/Training01".
            EXPECT_EQ(U8(Current->GetOutermost()->GetName()), U8(MapManager->GetUrlFromMapInfo(Map))) << Name;
            const AVQWorldSettings* WorldSettings = Cast<AVQWorldSettings>(Current->GetWorldSettings());
            ASSERT_NE(WorldSettings, nullptr) << Name;
            ASSERT_NE(WorldSettings->GetMapSummary(), nullptr) << Name;
            // The title read before travelling must match the one the loaded world carries.
            EXPECT_EQ(U8(WorldSettings->GetMapSummary()->Title), Title) << Name;
        }
    }
    MapManager->RemoveFromRoot();
}
