// The game's world settings and their map summary.

#include "Engine/Level.h"
#include "Foundation/VQWorldSettings.h"
#include "Maps/VQMapSummary.h"
#include "UObject/UnrealType.h"
#include "VQGameTest.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
// Counts direct children only: the false argument leaves out nested objects, so a summary held by
// some inner object would not show up in the number.
int32 CountSummariesIn(const UObject* Outer)
{
    TArray<UObject*> Inner;
    GetObjectsWithOuter(Outer, Inner, false);
    return Inner.FilterByPredicate([](const UObject* Object) { return Object->IsA<UVQMapSummary>(); }).Num();
}

// Writes the property through reflection, so a test can put the world settings in a state that
// their own methods would not produce. The static cast is unchecked and relies on MapSummary being
// an object property.
void SetMapSummary(AVQWorldSettings* WorldSettings, UVQMapSummary* Summary)
{
    const UObjectPropertyBase* Property = static_cast<const UObjectPropertyBase*>(
        AVQWorldSettings::StaticClass()->FindPropertyByName(FName(TEXT("MapSummary"))));
    Property->SetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(WorldSettings), Summary);
}
}

using WorldSettingsTest = FVQTestWorld;

TEST_F(WorldSettingsTest, ANewWorldSettingsHoldsASummaryNamedMapSummary)
{
    AVQWorldSettings* WorldSettings = Spawn<AVQWorldSettings>();
    ASSERT_NE(WorldSettings, nullptr);
    // The test has not called CreateMapSummary yet, so this summary was made while the actor was
    // being spawned.
    UVQMapSummary* Summary = WorldSettings->GetMapSummary();
    ASSERT_NE(Summary, nullptr);
    EXPECT_EQ(U8(Summary->GetName()), "MapSummary");
    EXPECT_EQ(Summary->GetOuter(), WorldSettings);
    EXPECT_EQ(U8(Summary->Title), "Unknown");

    // Asking again makes no second summary.
    WorldSettings->CreateMapSummary();
    WorldSettings->CreateMapSummary();
    EXPECT_EQ(WorldSettings->GetMapSummary(), Summary);
    EXPECT_EQ(CountSummariesIn(WorldSettings), 1);

    // The class default object holds no summary, so each instance has to get its own rather than
    // inherit one from the defaults.
    EXPECT_EQ(GetDefault<AVQWorldSettings>()->GetMapSummary(), nullptr);
}

TEST_F(WorldSettingsTest, ALoadedSummaryUnderAnotherNameIsCopiedToMapSummary)
{
    // RF_NeedLoad marks the object as still waiting for its saved data. The null check below shows
    // that construction then makes no summary, which leaves the property free for the test to fill
    // as a load would.
    AVQWorldSettings* WorldSettings =
        NewObject<AVQWorldSettings>(World->PersistentLevel, FName(TEXT("LoadedSettings")), RF_NeedLoad);
    EXPECT_EQ(WorldSettings->GetMapSummary(), nullptr);
    UVQMapSummary* Old = NewObject<UVQMapSummary>(WorldSettings, FName(TEXT("Summary_0")));
    Old->Title = TEXT("Canyon");
    Old->Author = TEXT("Ann");
    SetMapSummary(WorldSettings, Old);

    // The test plays the loader's part: it clears the flag and calls PostLoad by hand, and the
    // summary is replaced during that call.
    WorldSettings->ClearFlags(RF_NeedLoad);
    WorldSettings->PostLoad();
    UVQMapSummary* Summary = WorldSettings->GetMapSummary();
    ASSERT_NE(Summary, nullptr);
    // A different pointer with the same title and author shows that the content was copied into a
    // new object, not that the old one was renamed.
    EXPECT_NE(Summary, Old);
    EXPECT_EQ(U8(Summary->GetName()), "MapSummary");
    EXPECT_EQ(Summary->GetOuter(), WorldSettings);
    EXPECT_EQ(U8(Summary->Title), "Canyon");
    EXPECT_EQ(U8(Summary->Author), "Ann");
    // The old summary is left as it was.
    EXPECT_EQ(U8(Old->GetName()), "Summary_0");
    EXPECT_EQ(U8(Old->Title), "Canyon");
}

TEST_F(WorldSettingsTest, ALoadedWorldSettingsWithoutSummaryTakesAnExistingMapSummaryOrMakesOne)
{
    AVQWorldSettings* WithOne =
        NewObject<AVQWorldSettings>(World->PersistentLevel, FName(TEXT("WithOne")), RF_NeedLoad);
    // The child exists under the expected name, but the property is never set, so PostLoad can
    // only find it by name. The count of 1 then rules out a second summary beside it.
    UVQMapSummary* Existing = NewObject<UVQMapSummary>(WithOne, FName(TEXT("MapSummary")));
    WithOne->ClearFlags(RF_NeedLoad);
    WithOne->PostLoad();
    EXPECT_EQ(WithOne->GetMapSummary(), Existing);
    EXPECT_EQ(CountSummariesIn(WithOne), 1);

    // Here there is neither a property value nor a child to find, so PostLoad has to make the
    // summary.
    AVQWorldSettings* Without =
        NewObject<AVQWorldSettings>(World->PersistentLevel, FName(TEXT("Without")), RF_NeedLoad);
    Without->ClearFlags(RF_NeedLoad);
    Without->PostLoad();
    ASSERT_NE(Without->GetMapSummary(), nullptr);
    EXPECT_EQ(U8(Without->GetMapSummary()->GetName()), "MapSummary");
}

TEST_F(WorldSettingsTest, ACopyToMapSummaryTakesTheNameFromAStaleObject)
{
    AVQWorldSettings* WorldSettings = Spawn<AVQWorldSettings>();
    UVQMapSummary* Stale = WorldSettings->GetMapSummary();
    UVQMapSummary* Other = NewObject<UVQMapSummary>(WorldSettings, FName(TEXT("Imported")));
    Other->Title = TEXT("Imported map");
    // The property now points to Imported, while the spawned summary is still a child that
    // occupies the name MapSummary.
    SetMapSummary(WorldSettings, Other);

    WorldSettings->CreateMapSummary();
    UVQMapSummary* Summary = WorldSettings->GetMapSummary();
    EXPECT_EQ(U8(Summary->GetName()), "MapSummary");
    EXPECT_EQ(U8(Summary->Title), "Imported map");
    EXPECT_NE(Summary, Stale);
    // Two objects in one outer cannot share a name, so the stale one must have given it up before
    // the copy could take it. The lookup by name below therefore finds the copy.
    EXPECT_NE(U8(Stale->GetName()), "MapSummary");
    EXPECT_EQ(FindObject<UVQMapSummary>(WorldSettings, TEXT("MapSummary")), Summary);
}

// The main-menu map of the game's content loads with the game's world settings and its summary.
class MainMenuContentTest : public FVQGameTest
{
};

TEST_F(MainMenuContentTest, TheMainMenuMapOfTheContentLoadsWithItsSummary)
{
    const char* SourceDir = std::getenv("VELQUIN_SOURCE_DIR");
    // An unset variable fails the test instead of skipping it, and stops it before a null pointer
    // reaches std::string.
    ASSERT_NE(SourceDir, nullptr);
    std::ifstream File(std::string(SourceDir) + "/Content/Maps/MainMenu.json", std::ios::binary);
    ASSERT_TRUE(File.good());
    std::stringstream Text;
    Text << File.rdbuf();
    // The map and the config are written before Boot so that they are in place when the game
    // starts. MainMenuMap and StartMap name the same map, and the test expects no travel
    // afterwards.
    WriteGameFile("Content/Maps/MainMenu.json", Text.str());
    WriteGameFile("Config/DefaultGame.ini", "[/Script/Velquin.VQGameInstance]\nMainMenuMap=/Game/Maps/MainMenu\n");
    StartMap = "/Game/Maps/MainMenu";

    ASSERT_EQ(Boot(TEXT(""), false), 0);
    TickFrames(2);
    EXPECT_EQ(CurrentMap(), "/Game/Maps/MainMenu");
    EXPECT_TRUE(TravelURLs().empty());
    // Cast gives null for world settings of another class, so the assertion below also checks that
    // the map uses the game's own class.
    const AVQWorldSettings* WorldSettings = Cast<AVQWorldSettings>(World()->GetWorldSettings());
    ASSERT_NE(WorldSettings, nullptr);
    ASSERT_NE(WorldSettings->GetMapSummary(), nullptr);
    EXPECT_EQ(U8(WorldSettings->GetMapSummary()->GetName()), "MapSummary");
    EXPECT_EQ(U8(WorldSettings->GetMapSummary()->Title), "Main Menu");
}
