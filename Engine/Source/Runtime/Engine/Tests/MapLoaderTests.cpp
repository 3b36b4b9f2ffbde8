/*
 * Loads small JSON maps from a temporary game folder into fresh worlds and checks the actors and
 * settings built, the error text and the logged messages. The fixture points the engine's paths
 * and config at that folder and registers the loader; a test then writes a map of its own or uses
 * a copied one, makes a world named after it and calls LoadMapIntoWorld. Two kinds of trouble are
 * kept apart: a malformed file fails and leaves the world as it was, while unknown classes or
 * properties in a well-formed file are logged and skipped.
 */
#include "Content/MapLoader.h"
#include "Containers/StringConv.h"
#include "Engine/HitResult.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "MapLoaderTestTypes.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
std::string U8(const FString& Text)
{
    return FStringConv::ToUtf8(Text);
}

// Collects the map loader's messages.
class FMapLoaderLog : public FLogSink
{
public:
    // Listening starts with construction and ends with destruction, so a test makes the log before
    // the load it wants to watch.
    FMapLoaderLog() { FMsg::AddSink(*this); }
    ~FMapLoaderLog() override { FMsg::RemoveSink(*this); }

    void Receive(const FName& Category, ELogVerbosity::Type, const FString& Message) override
    {
        // Keeps the loader's category and ignores verbosity, so a test that expects no messages
        // fails on a plain note as well as on a warning.
        if (Category == FName(TEXT("LogMapLoader")))
        {
            Messages.push_back(U8(Message));
        }
    }

    // A message holding every fragment.
    bool Has(const std::vector<std::string>& Fragments) const
    {
        for (const std::string& Message : Messages)
        {
            // The fragments must share one message but may stand in it in any order. With no
            // fragments the first message already matches.
            bool bAll = true;
            for (const std::string& Fragment : Fragments)
            {
                bAll = bAll && Message.find(Fragment) != std::string::npos;
            }
            if (bAll)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> Messages;
};

// A temporary game folder with a copy of the tests' Content/ (never the game's), set up as the game folder with
// its config, and the map loader serving "/Game/".
class FMapLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id plus counter gives each test its own folder, even with several test processes
        // at once. The remove_all below clears what an earlier process with the same id may have
        // left.
        static std::atomic<int> Counter{0};
        Root = std::filesystem::temp_directory_path()
            / ("velquin-maps-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "Config");
        // The content is found beside this source through __FILE__, so the tests need the source
        // tree at the path it was compiled from.
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path() / "Content", Root / "Content",
                              std::filesystem::copy_options::recursive);
        // Root has no trailing slash, so one is added. The folder is set before the config system
        // starts, so that the config is looked up there and not in another game folder.
        FPaths::SetGameDir(FStringConv::FromUtf8(Root.string() + "/"));
        FConfigCacheIni::InitializeConfigSystem();
        FMapLoader::Register();
    }

    void TearDown() override
    {
        // Worlds go first, while the objects and config behind them still exist; after that come
        // the object system, the modules, the config and the paths.
        for (UWorld* World : Worlds)
        {
            World->DestroyWorld(false);
        }
        UObjectTesting::ResetForTesting();
        FModuleManager::Get().ResetForTesting();
        FConfigCacheIni::ShutdownConfigSystem();
        FPaths::Reset();
        // With an error code, remove_all reports a failure instead of throwing, so a folder that
        // cannot be deleted does not break the teardown.
        std::error_code Error;
        std::filesystem::remove_all(Root, Error);
    }

    void WriteMap(const std::string& Name, const std::string& Json) const
    {
        // Truncates, so writing a name again replaces that map. The Maps folder comes from the
        // copied content, and the stream is closed on return, before a test loads the file.
        std::ofstream Stream(Root / "Content" / "Maps" / (Name + ".json"), std::ios::binary | std::ios::trunc);
        Stream << Json;
    }

    std::string MapFile(const std::string& Name) const
    {
        return (Root / "Content" / "Maps" / (Name + ".json")).string();
    }

    // A fresh game world in the map's package, as the engine makes one before loading the map into it.
    UWorld& MakeWorld(const TCHAR* MapPackageName)
    {
        const FString PackageName(MapPackageName);
        int32 LastSlash = INDEX_NONE;
        // The world is named after the last part of the package: in "/Game/Maps/TestMap" the last
        // slash is at 10, so Mid(11) gives TestMap. Without a slash the index is -1 and the whole
        // name is used.
        PackageName.FindLastChar(TEXT('/'), LastSlash);
        UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName(PackageName.Mid(LastSlash + 1)),
                                            CreatePackage(MapPackageName));
        Worlds.Add(World);
        return *World;
    }

    // The level's actors after its world settings, in level order.
    static TArray<AActor*> PlacedActors(const UWorld& World)
    {
        TArray<AActor*> Actors;
        for (AActor* Actor : World.PersistentLevel->Actors)
        {
            // The settings actor sits in the same array as the placed ones, and a slot may be
            // null; neither counts as placed.
            if (Actor != nullptr && Actor != static_cast<AActor*>(World.GetWorldSettings()))
            {
                Actors.Add(Actor);
            }
        }
        return Actors;
    }

    std::filesystem::path Root;
    TArray<UWorld*> Worlds;
};

void ExpectVector(const FVector& Actual, float X, float Y, float Z)
{
    EXPECT_FLOAT_EQ(Actual.X, X);
    EXPECT_FLOAT_EQ(Actual.Y, Y);
    EXPECT_FLOAT_EQ(Actual.Z, Z);
}
}

using MapLoaderContent = FMapLoaderTest;

TEST_F(MapLoaderContent, BuildsWorldSettingsAndPlacedActorsWithTheirOverridesInFileOrder)
{
    UWorld& World = MakeWorld(TEXT("/Game/Maps/TestMap"));
    FMapLoaderLog Log;
    FString Error;
    ASSERT_TRUE(FMapLoader::Get().LoadMapIntoWorld(World, TEXT("/Game/Maps/TestMap"), Error)) << U8(Error);
    // Every class, property and tag of the map is in order.
    EXPECT_THAT(Log.Messages, ::testing::IsEmpty());

    // World settings of the map's class, first in the level, with its values and its instanced summary.
    ATestWorldSettings* Settings = Cast<ATestWorldSettings>(World.GetWorldSettings());
    ASSERT_NE(Settings, nullptr);
    // The loader puts the map's settings class in place of the world's own settings, and the new
    // actor must take over slot 0, ahead of the placed actors.
    EXPECT_EQ(World.PersistentLevel->Actors[0], Settings);
    EXPECT_EQ(Settings->Difficulty, 3);
    EXPECT_FLOAT_EQ(Settings->TimeDilation, 0.5f);
    EXPECT_EQ(*Settings->DefaultGameMode, ATestMapGameMode::StaticClass());
    ASSERT_NE(Settings->MapSummary, nullptr);
    EXPECT_EQ(Settings->MapSummary->GetOuter(), Settings);
    EXPECT_EQ(Settings->MapSummary->GetName(), "MapSummary");
    EXPECT_EQ(U8(Settings->MapSummary->Title), "Test Map");
    EXPECT_EQ(U8(Settings->MapSummary->Author), "Tests");

    const TArray<AActor*> Actors = PlacedActors(World);
    ASSERT_EQ(Actors.Num(), 3);
    EXPECT_EQ(Actors[0]->GetName(), "First");
    EXPECT_EQ(Actors[1]->GetClass(), ABP_TestPlaced_C::StaticClass());
    EXPECT_EQ(Actors[2]->GetName(), "Last");

    ATestPlacedActor* First = Cast<ATestPlacedActor>(Actors[0]);
    ASSERT_NE(First, nullptr);
    ExpectVector(First->GetActorLocation(), 100.0f, -20.5f, 300.0f);
    EXPECT_NEAR(First->GetActorRotation().Pitch, 10.0f, 1e-3f);
    EXPECT_NEAR(First->GetActorRotation().Yaw, 90.0f, 1e-3f);
    EXPECT_NEAR(First->GetActorRotation().Roll, 0.0f, 1e-3f);
    ExpectVector(First->GetActorScale3D(), 2.0f, 2.0f, 0.5f);
    EXPECT_EQ(First->Count, 7);
    EXPECT_FLOAT_EQ(First->Speed, 2.5f);
    EXPECT_EQ(U8(First->Label), "Hello map");
    ExpectVector(First->Offset, 1.0f, 2.0f, 3.0f);
    EXPECT_TRUE(First->bArmed);
    EXPECT_TRUE(First->bBitFlag);
    EXPECT_TRUE(First->ActorHasTag(FName(TEXT("Start"))));
    EXPECT_TRUE(First->ActorHasTag(FName(TEXT("Placed"))));
    ExpectVector(First->Marker->GetRelativeLocation(), 0.0f, 0.0f, 50.0f);
    // The values are in place before the construction script runs, and the actor counts as placed.
    EXPECT_EQ(First->CountSeenByConstruction, 7);
    // CountSeenByConstruction starts at -1 and Count at 0, so the 7 above shows that
    // OnConstruction saw the map's value. The net startup flag is checked twice: as OnConstruction
    // saw it and as it stands after the load.
    EXPECT_TRUE(First->bWasNetStartupInConstruction);
    EXPECT_TRUE(First->IsNetStartupActor());

    // A script class keeps its designer defaults; left-out transform parts are zero (scale one).
    ATestPlacedActor* Scripted = Cast<ATestPlacedActor>(Actors[1]);
    EXPECT_EQ(U8(Scripted->Label), "Designer default");
    ATestPlacedActor* Last = Cast<ATestPlacedActor>(Actors[2]);
    ExpectVector(Last->GetActorLocation(), 0.0f, 0.0f, -1.0f);
    ExpectVector(Last->GetActorScale3D(), 1.0f, 1.0f, 1.0f);
}

// A component's placed values take effect in the world: its bounds and its physics shape have the placed size,
// not the class default.
TEST_F(MapLoaderContent, AComponentsPlacedExtentIsTheSizeOfItsBoundsAndPhysicsShape)
{
    WriteMap("Boxes", R"json({
        "Actors": [
            {
                "Class": "/Script/EngineTests.TestPlacedBox",
                "Name": "Wall",
                "Location": { "X": 1000, "Y": 0, "Z": 0 },
                "Components": { "Box": { "BoxExtent": "(X=100.0,Y=10.0,Z=400.0)" } }
            }
        ]
    })json");
    UWorld& World = MakeWorld(TEXT("/Game/Maps/Boxes"));
    FMapLoaderLog Log;
    FString Error;
    ASSERT_TRUE(FMapLoader::Get().LoadMapIntoWorld(World, TEXT("/Game/Maps/Boxes"), Error)) << U8(Error);
    EXPECT_THAT(Log.Messages, ::testing::IsEmpty());
    const TArray<AActor*> Actors = PlacedActors(World);
    ASSERT_EQ(Actors.Num(), 1);
    UBoxComponent* Box = Cast<ATestPlacedBox>(Actors[0])->Box;
    ASSERT_TRUE(Box->IsRegistered());
    // The same size is checked in three places that could disagree: the component's own property,
    // its world bounds and, through the traces below, its physics shape.
    ExpectVector(Box->GetUnscaledBoxExtent(), 100.0f, 10.0f, 400.0f);
    ExpectVector(Box->Bounds.Origin, 1000.0f, 0.0f, 0.0f);
    ExpectVector(Box->Bounds.BoxExtent, 100.0f, 10.0f, 400.0f);

    // Traces in the play plane from outside towards the centre meet the shape's faces (default size: 32).
    struct FFaceCase
    {
        const char* Label;
        FVector Direction;
        float HalfSize;
    };
    const FFaceCase Faces[] = {
        {"+X", FVector(1.0f, 0.0f, 0.0f), 100.0f},
        {"-X", FVector(-1.0f, 0.0f, 0.0f), 100.0f},
        {"+Z", FVector(0.0f, 0.0f, 1.0f), 400.0f},
        {"-Z", FVector(0.0f, 0.0f, -1.0f), 400.0f},
    };
    const FVector Centre(1000.0f, 0.0f, 0.0f);
    for (const FFaceCase& Face : Faces)
    {
        SCOPED_TRACE(Face.Label);
        FHitResult Hit;
        // Each trace starts 2000 from the centre and ends there. For +X it runs from X=3000 to
        // X=1000 and should stop at 1100, 100 from the centre; a shape still at the default 32
        // would be met at 1032.
        ASSERT_TRUE(World.LineTraceSingleByChannel(Hit, Centre + Face.Direction * 2000.0f, Centre,
                                                   ECC_WorldDynamic));
        EXPECT_EQ(Hit.GetComponent(), Box);
        EXPECT_NEAR(FVector::Dist(Hit.ImpactPoint, Centre), Face.HalfSize, 1e-2f);
    }
}

TEST_F(MapLoaderContent, AnEmptyMapKeepsTheWorldsOwnSettings)
{
    UWorld& World = MakeWorld(TEXT("/Game/Maps/Minimal"));
    // Taken before the load, so the comparison shows that the same object is kept, not an equal
    // new one.
    AWorldSettings* Before = World.GetWorldSettings();
    FString Error;
    ASSERT_TRUE(FMapLoader::Get().LoadMapIntoWorld(World, TEXT("/Game/Maps/Minimal"), Error)) << U8(Error);
    EXPECT_EQ(World.GetWorldSettings(), Before);
    EXPECT_EQ(PlacedActors(World).Num(), 0);
    EXPECT_EQ(*Before->DefaultGameMode, nullptr);
}

TEST_F(MapLoaderContent, LoadingTheMapPackageBuildsItsWorldThere)
{
    EXPECT_TRUE(FMapLoader::Get().DoesMapExist(TEXT("/Game/Maps/TestMap")));
    EXPECT_FALSE(FMapLoader::Get().DoesMapExist(TEXT("/Game/Maps/Nowhere")));

    // Here the load is asked for by object path, package name before the dot and world name after
    // it. The resulting world does not come from MakeWorld, so it is added to Worlds for the
    // teardown.
    UWorld* World = LoadObject<UWorld>(nullptr, TEXT("/Game/Maps/TestMap.TestMap"));
    ASSERT_NE(World, nullptr);
    Worlds.Add(World);
    EXPECT_EQ(World->GetOutermost()->GetName(), "/Game/Maps/TestMap");
    EXPECT_NE(Cast<ATestWorldSettings>(World->GetWorldSettings()), nullptr);
    EXPECT_EQ(PlacedActors(*World).Num(), 3);

    // Not a map, or not a safe map name: nothing is made.
    EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Maps/Nowhere"), LOAD_None), nullptr);
    // With the dots resolved this path would lead to the existing TestMap, so a null result shows
    // that the name itself is refused.
    EXPECT_EQ(LoadPackage(nullptr, TEXT("/Game/Maps/../Maps/TestMap"), LOAD_None), nullptr);
    EXPECT_EQ(FindPackage(nullptr, TEXT("/Game/Maps/Nowhere")), nullptr);
}

TEST_F(MapLoaderContent, WarnsWhenTheTagsDoNotRepeatTheSummarysSearchableValues)
{
    // Title differs between the tags and the summary, Author is given in neither and so keeps its
    // default, and Rating is set but is not a searchable property. That makes two mismatches and
    // no message about Rating.
    WriteMap("Stale", R"json({
        "AssetRegistryTags": { "Title": "Old title" },
        "WorldSettings": {
            "Class": "/Script/EngineTests.TestWorldSettings",
            "SubObjects": { "MapSummary": { "Class": "/Script/EngineTests.TestMapSummary",
                                            "Properties": { "Title": "New title", "Rating": 5 } } }
        }
    })json");
    UWorld& World = MakeWorld(TEXT("/Game/Maps/Stale"));
    FMapLoaderLog Log;
    FString Error;
    ASSERT_TRUE(FMapLoader::Get().LoadMapIntoWorld(World, TEXT("/Game/Maps/Stale"), Error)) << U8(Error);
    EXPECT_TRUE(Log.Has({MapFile("Stale"), "\"Title\" is \"New title\"", "Old title"}));
    // A searchable value left at its default must be in the tags too; the other values are not tags.
    EXPECT_TRUE(Log.Has({MapFile("Stale"), "\"Author\" is \"Unknown\"", "(none)"}));
    EXPECT_EQ(Log.Messages.size(), 2u);
}

using MapLoaderBadFiles = FMapLoaderTest;

TEST_F(MapLoaderBadFiles, AMalformedMapIsAnErrorNamingTheFileAndBuildsNothing)
{
    const std::string Placed = R"({ "Class": "/Script/EngineTests.TestPlacedActor", "Name": "Fine" })";
    // These strings must outlive the table below, which keeps pointers into them.
    const std::string Duplicate = R"({ "Actors": [ )" + Placed + ", " + Placed + " ] }";
    const std::string BadAfterGood =
        R"({ "Actors": [ )" + Placed + R"(, { "Class": "A", "Location": { "X": true } } ] })";
    struct FCase
    {
        const char* Label;
        const char* Json; // null: no file
        const char* Expected;
    };
    // The class "A" is enough in many rows, because the errors expected there are about the form
    // of the file, not about whether a class exists. The number rows cover different limits: 1e999
    // is too large even for a double, while -1e39 fits a double but exceeds a float's range of
    // about 3.4e38.
    const FCase Cases[] = {
        {"missing file", nullptr, "missing"},
        {"not JSON", "this is not JSON", "not a JSON object"},
        {"truncated", R"({ "Actors": [ { "Class": "/Script/EngineTests.TestPlacedActor")", "not a JSON object"},
        {"top level is an array", "[]", "not a JSON object"},
        {"unknown member", R"({ "Actorz": [] })", "unknown member \"Actorz\""},
        {"actors not an array", R"({ "Actors": {} })", "\"Actors\" is not an array"},
        {"actor not an object", R"({ "Actors": [3] })", "actor 0 is not an object"},
        {"actor without class", R"({ "Actors": [ {} ] })", "has no \"Class\""},
        {"class not a string", R"({ "Actors": [ { "Class": 5 } ] })", "not a non-empty string"},
        {"location not an object", R"({ "Actors": [ { "Class": "A", "Location": [1, 2, 3] } ] })", "is not an object"},
        {"coordinate not a number", R"({ "Actors": [ { "Class": "A", "Location": { "X": "1" } } ] })",
         "is not a number"},
        {"infinite coordinate", R"({ "Actors": [ { "Class": "A", "Rotation": { "Yaw": 1e999 } } ] })",
         "not a finite number"},
        {"coordinate beyond float", R"({ "Actors": [ { "Class": "A", "Scale": { "Z": -1e39 } } ] })",
         "not a finite number"},
        {"unknown coordinate", R"({ "Actors": [ { "Class": "A", "Location": { "W": 1 } } ] })", "unknown member \"W\""},
        {"infinite property number", R"({ "Actors": [ { "Class": "A", "Properties": { "Speed": -1e400 } } ] })",
         "not a finite number"},
        {"property value an array", R"({ "Actors": [ { "Class": "A", "Properties": { "Count": [1] } } ] })",
         "not a string, number or flag"},
        {"name with a path", R"({ "Actors": [ { "Class": "A", "Name": "A.B" } ] })", "not an object name"},
        {"world settings not an object", R"({ "WorldSettings": "x" })", "\"WorldSettings\" is not an object"},
        {"sub-object without class", R"({ "WorldSettings": { "SubObjects": { "MapSummary": {} } } })",
         "has no \"Class\""},
        {"tag not a string", R"({ "AssetRegistryTags": { "Title": false } })", "is not a string"},
        // A bad second actor: the first is not built either.
        {"duplicate name", Duplicate.c_str(), "name \"Fine\" of an earlier actor"},
        {"bad actor after a good one", BadAfterGood.c_str(), "actor 1"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        // The cases share one file name, so the map of the case before is removed first; a row
        // with null Json must find no file.
        std::filesystem::remove(MapFile("Bad"));
        if (Case.Json != nullptr)
        {
            WriteMap("Bad", Case.Json);
        }
        UWorld& World = MakeWorld(TEXT("/Game/Maps/Bad"));
        AWorldSettings* Settings = World.GetWorldSettings();
        // Count and settings are taken before the load. Comparing them afterwards shows that
        // nothing was built, even when the bad actor follows a good one.
        const int32 NumActors = World.PersistentLevel->Actors.Num();
        // A marker text, so the checks below pass only if the loader wrote its own message over
        // it.
        FString Error(TEXT("unset"));
        EXPECT_FALSE(FMapLoader::Get().LoadMapIntoWorld(World, TEXT("/Game/Maps/Bad"), Error));
        EXPECT_THAT(U8(Error), ::testing::HasSubstr(MapFile("Bad")));
        EXPECT_THAT(U8(Error), ::testing::HasSubstr(Case.Expected));
        EXPECT_EQ(World.PersistentLevel->Actors.Num(), NumActors);
        EXPECT_EQ(World.GetWorldSettings(), Settings);
    }
}

TEST_F(MapLoaderBadFiles, ANameThatIsNotASafeMapNameIsRefused)
{
    UWorld& World = MakeWorld(TEXT("/Game/Maps/Elsewhere"));
    for (const TCHAR* Name : {TEXT("/Game/Other/TestMap"), TEXT("/Game/Maps/../Maps/TestMap"), TEXT("")})
    {
        FString Error;
        EXPECT_FALSE(FMapLoader::Get().LoadMapIntoWorld(World, Name, Error));
        // The text expected is the one for a bad name, not for a missing file, so the refusal
        // concerns the name itself.
        EXPECT_THAT(U8(Error), ::testing::HasSubstr("not the name of a map package"));
    }
}

TEST_F(MapLoaderBadFiles, UnknownClassesAndPropertiesAreReportedAndSkipped)
{
    // The file is well formed but names things that do not exist or do not fit. Unlike the
    // malformed maps it loads: each faulty entry is dropped with a message and the rest is built.
    WriteMap("Skips", R"json({
        "WorldSettings": {
            "Class": "/Script/EngineTests.NoSuchSettings",
            "Properties": { "NoSuchSetting": "1" },
            "SubObjects": { "NoSuchSubObject": { "Class": "/Script/EngineTests.TestMapSummary" } }
        },
        "Actors": [
            { "Class": "/Script/EngineTests.NoSuchActor", "Name": "Ghost" },
            { "Class": "/Script/EngineTests.TestNotAnActor", "Name": "Thing" },
            { "Class": "/Script/Engine.WorldSettings", "Name": "SecondSettings" },
            {
                "Class": "/Script/EngineTests.TestPlacedActor",
                "Name": "Kept",
                "Properties": { "NoSuchProperty": "1", "Count": "seven", "Offset": "(X=5.0,Y=oops", "Speed": 4 },
                "Components": { "NoSuchComponent": { "RelativeLocation": "(X=1.0,Y=0.0,Z=0.0)" } }
            }
        ]
    })json");
    UWorld& World = MakeWorld(TEXT("/Game/Maps/Skips"));
    FMapLoaderLog Log;
    FString Error;
    ASSERT_TRUE(FMapLoader::Get().LoadMapIntoWorld(World, TEXT("/Game/Maps/Skips"), Error)) << U8(Error);

    const TArray<AActor*> Actors = PlacedActors(World);
    // Of the four actors, the first has an unknown class, the second is not an actor and the third
    // is a second world settings, which leaves Kept.
    ASSERT_EQ(Actors.Num(), 1);
    ATestPlacedActor* Kept = Cast<ATestPlacedActor>(Actors[0]);
    ASSERT_NE(Kept, nullptr);
    // Speed is applied although other properties of the same actor fail; Count stays at its
    // default 0 because "seven" is not a number.
    EXPECT_FLOAT_EQ(Kept->Speed, 4.0f);
    EXPECT_EQ(Kept->Count, 0);
    // A text that fails half-way leaves the whole value as it was.
    ExpectVector(Kept->Offset, 0.0f, 0.0f, 0.0f);

    const std::string File = MapFile("Skips");
    // Actors are numbered by their place in the file, so Kept is actor 3 even though it is the
    // only one built. The closing quote after NoSuchSetting keeps that row from matching the
    // message about NoSuchSettings. That row also shows that the settings' properties are still
    // worked through when their class is unknown.
    const std::vector<std::vector<std::string>> Expected = {
        {File, "world settings", "NoSuchSettings"},
        {File, "world settings", "NoSuchSetting\""},
        {File, "NoSuchSubObject", "no object property"},
        {File, "actor 0 \"Ghost\"", "NoSuchActor", "unknown"},
        {File, "actor 1 \"Thing\"", "TestNotAnActor", "not an actor class"},
        {File, "actor 2 \"SecondSettings\"", "cannot be placed"},
        {File, "actor 3 \"Kept\"", "NoSuchProperty"},
        {File, "actor 3 \"Kept\"", "\"Count\"", "seven"},
        {File, "actor 3 \"Kept\"", "\"Offset\""},
        {File, "actor 3 \"Kept\"", "NoSuchComponent"},
    };
    for (const std::vector<std::string>& Fragments : Expected)
    {
        EXPECT_TRUE(Log.Has(Fragments)) << "no warning with " << Fragments[1] << " / " << Fragments.back();
    }
    // Equal counts rule out further messages that no row describes.
    EXPECT_EQ(Log.Messages.size(), Expected.size());
}
