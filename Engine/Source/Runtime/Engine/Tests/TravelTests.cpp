/*
 * Boots the engine loop on an entry map, asks for travel to another address and checks which
 * world, game mode and log entry result. A request is only stored on the world context; the next
 * TickFrames carries it out, so state is checked before or after that tick depending on the test.
 * Most tests register maps in the fixture's Maps before Boot, while the last one writes map files
 * instead. A travel that cannot be completed must leave the old world running and record its
 * result in the travel log. The option parsing that travel addresses depend on is tested on its
 * own, without an engine.
 */
#include "EngineLoopTestClasses.h"
#include "GameFramework/GameModeBase.h"
#include "Kismet/GameplayStatics.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

#include <string>

using Travel = FEngineTest;

namespace
{
// One combination of the places that can name a game mode, with the class that should win. The two
// flags decide whether the map and the config name one; the URL names its own through the game
// option.
struct FGameModeChoiceCase
{
    const char* Name;
    const char16_t* URL;
    bool bMapNamesGameMode;
    bool bConfigNamesGameMode;
    // 'A': the URL's class, 'B': the map's, 'C': the configured one, '0': the engine's base game mode.
    char Expected;
};

// The cases cover the precedence of URL, map, config and engine default. A URL class that is
// unknown, or that exists but is no game mode, counts as not named, so the choice falls through to
// the map.
const FGameModeChoiceCase GameModeChoiceCases[] = {
    {"UrlFirst", u"/Game/Maps/Arena?game=/Script/EngineTests.EngineLoopTestGameModeA", true, true, 'A'},
    {"UrlOptionIgnoresCase", u"/Game/Maps/Arena?GAME=/Script/EngineTests.EngineLoopTestGameModeA", true, true, 'A'},
    {"MapWithoutUrlOption", u"/Game/Maps/Arena", true, true, 'B'},
    {"MapWhenUrlClassIsUnknown", u"/Game/Maps/Arena?game=/Script/EngineTests.NoSuchMode", true, true, 'B'},
    {"MapWhenUrlClassIsNoGameMode", u"/Game/Maps/Arena?game=/Script/Engine.GameInstance", true, true, 'B'},
    {"ConfigWithoutMapOrUrl", u"/Game/Maps/Arena", false, true, 'C'},
    {"UrlOverConfig", u"/Game/Maps/Arena?game=/Script/EngineTests.EngineLoopTestGameModeA", false, true, 'A'},
    {"NoneNamed", u"/Game/Maps/Arena", false, false, '0'},
};

class FGameModeChoice : public FEngineTest, public ::testing::WithParamInterface<FGameModeChoiceCase>
{
protected:
    // The ini text depends on the test parameter, so each case boots with its own configuration.
    std::string EngineIni() const override
    {
        std::string Ini = "[/Script/Engine.Engine]\n"
                          "GameEngine=/Script/Engine.GameEngine\n"
                          "[/Script/EngineSettings.GameMapsSettings]\n"
                          "GameDefaultMap=/Game/Maps/TestEntry\n";
        if (GetParam().bConfigNamesGameMode)
        {
            // This line has to be appended last, because an ini key belongs to the section header
            // above it, here the game maps settings.
            Ini += "GlobalDefaultGameMode=/Script/EngineTests.EngineLoopTestGameModeC\n";
        }
        return Ini;
    }
};

// Test names built from parameters may contain only letters, digits and underscores and must be
// unique within the suite, which restricts what Name can hold in the table.
std::string CaseName(const ::testing::TestParamInfo<FGameModeChoiceCase>& Info)
{
    return Info.param.Name;
}
}

using TravelGameModeChoice = FGameModeChoice;

TEST_P(TravelGameModeChoice, UrlThenMapThenConfig)
{
    const FGameModeChoiceCase& Case = GetParam();
    Maps.AddMap(TEXT("/Game/Maps/Arena"), nullptr,
                Case.bMapNamesGameMode ? AEngineLoopTestGameModeB::StaticClass() : nullptr);
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());

    // The cast reads the char16_t text as TCHAR, which needs both to have the same 16-bit layout.
    GEngine->ServerTravel(World(), FString(reinterpret_cast<const TCHAR*>(Case.URL)), true);
    TickFrames(1);
    // Checked first because the entry map has a game mode too; had the travel failed, the checks
    // below would be looking at the wrong world.
    ASSERT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/Arena");
    AGameModeBase* GameMode = World()->GetAuthGameMode();
    ASSERT_NE(GameMode, nullptr);
    // Any letter other than A, B or C, which in the table means '0', selects the base class.
    UClass* Expected = Case.Expected == 'A' ? AEngineLoopTestGameModeA::StaticClass()
        : Case.Expected == 'B'              ? AEngineLoopTestGameModeB::StaticClass()
        : Case.Expected == 'C'              ? AEngineLoopTestGameModeC::StaticClass()
                                            : AGameModeBase::StaticClass();
    EXPECT_EQ(GameMode->GetClass(), Expected) << U8(GameMode->GetClass()->GetName());
    EXPECT_EQ(GameMode->GetWorld(), World());
}

INSTANTIATE_TEST_SUITE_P(Sources, TravelGameModeChoice, ::testing::ValuesIn(GameModeChoiceCases), CaseName);

TEST_F(Travel, InitGameReceivesTheMapNameAndOptions)
{
    Maps.AddMap(TEXT("/Game/Maps/Arena"), nullptr, AEngineLoopTestGameModeA::StaticClass());
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/Arena?DynamicLevelFile=Levels/A.map?listen"), true);
    TickFrames(1);
    AEngineLoopTestGameModeA* GameMode = World()->GetAuthGameMode<AEngineLoopTestGameModeA>();
    ASSERT_NE(GameMode, nullptr);
    // The game mode gets the short map name without its package path, while the options keep their
    // leading question mark and their order.
    EXPECT_EQ(U8(GameMode->InitMapName), "Arena");
    EXPECT_EQ(U8(GameMode->InitOptions), "?DynamicLevelFile=Levels/A.map?listen");
    EXPECT_EQ(U8(GameMode->OptionsString), "?DynamicLevelFile=Levels/A.map?listen");
    EXPECT_EQ(GameMode->StartPlayCalls, 1);
    // GetOption on the URL takes the key with its equals sign, whereas ParseOption takes the bare
    // key and ignores its case.
    EXPECT_EQ(U8(World()->URL.GetOption(TEXT("DynamicLevelFile="), TEXT(""))), "Levels/A.map");
    EXPECT_EQ(U8(UGameplayStatics::ParseOption(GameMode->OptionsString, TEXT("dynamiclevelfile"))), "Levels/A.map");
}

TEST_F(Travel, ServerTravelWaitsForTheNextTick)
{
    int32 Builds = 0;
    // The callback counts how often the world is built, which shows that the request alone builds
    // nothing.
    Maps.AddMap(TEXT("/Game/Maps/Arena"), [&Builds](UWorld&) { ++Builds; });
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UWorld* OldWorld = World();
    UGameInstance* Instance = GameInstance();

    // Game code asks through the world.
    EXPECT_TRUE(World()->ServerTravel(TEXT("/Game/Maps/Arena")));
    EXPECT_EQ(World(), OldWorld);
    EXPECT_TRUE(FirstContext().HasPendingTravel());
    EXPECT_EQ(Builds, 0);

    TickFrames(1);
    EXPECT_EQ(Builds, 1);
    EXPECT_NE(World(), OldWorld);
    EXPECT_FALSE(FirstContext().HasPendingTravel());
    // Only the world is replaced. The game instance survives the travel, and the new world points
    // to the same one.
    EXPECT_EQ(GameInstance(), Instance);
    EXPECT_EQ(World()->GetGameInstance(), Instance);
    EXPECT_EQ(U8(FirstContext().LastURL.Map), "/Game/Maps/Arena");
}

TEST_F(Travel, TheLastRequestOfAFrameWins)
{
    Maps.AddMap(TEXT("/Game/Maps/Arena"));
    Maps.AddMap(TEXT("/Game/Maps/Other"));
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/Arena"), true);
    // The second request overwrites the pending one before any tick, so Arena is never loaded. It
    // still gets a log entry, marked as replaced.
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/Other"), true);
    TickFrames(1);
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/Other");
    const TArray<FTravelLogEntry>& Log = GEngine->GetTravelLog();
    ASSERT_EQ(Log.Num(), 2);
    EXPECT_EQ(Log[0].Result, ETravelResult::Replaced);
    EXPECT_EQ(Log[1].Result, ETravelResult::Loaded);
    // The two loads are the entry map at boot and Other.
    EXPECT_EQ(Maps.LoadCount, 2);
}

TEST_F(Travel, AnAddressWithoutMapKeepsTheWorld)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UWorld* OldWorld = World();
    // Neither address names a map: the first has only options and the second is empty. Both count
    // as keeping the current world, not as failures.
    for (const TCHAR* URL : {TEXT("?game=/Script/Engine.GameModeBase"), TEXT("")})
    {
        GEngine->ServerTravel(World(), URL, true);
        TickFrames(1);
        EXPECT_EQ(World(), OldWorld);
        EXPECT_TRUE(IsValid(OldWorld));
        EXPECT_EQ(GEngine->GetTravelLog().Last().Result, ETravelResult::KeptCurrentWorld);
    }
    // The single load is the one at boot, so the entry map was not loaded again either.
    EXPECT_EQ(Maps.LoadCount, 1);
}

TEST_F(Travel, AMissingMapKeepsTheWorldAndSaysWhy)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UWorld* OldWorld = World();
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/Nowhere"), true);
    TickFrames(1);
    EXPECT_EQ(World(), OldWorld);
    // The old world must still be in play, not just present, after the failed load.
    EXPECT_TRUE(World()->HasBegunPlay());
    const FTravelLogEntry& Entry = GEngine->GetTravelLog().Last();
    EXPECT_EQ(Entry.Result, ETravelResult::Failed);
    EXPECT_NE(U8(Entry.Error).find("/Game/Maps/Nowhere"), std::string::npos) << U8(Entry.Error);
    // The same error text is kept in the log entry and on the world context, and it names the map
    // that was not found.
    EXPECT_EQ(U8(FirstContext().LastTravelError), U8(Entry.Error));
}

TEST_F(Travel, AGameModeThatRefusesTheMapKeepsTheWorld)
{
    Maps.AddMap(TEXT("/Game/Maps/Arena"), nullptr, AEngineLoopTestGameModeA::StaticClass());
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UWorld* OldWorld = World();
    // Arena is registered, so the failure comes from its game mode's reaction to the Refuse option
    // and not from a missing map.
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/Arena?Refuse"), true);
    TickFrames(1);
    EXPECT_EQ(World(), OldWorld);
    EXPECT_EQ(GEngine->GetTravelLog().Last().Result, ETravelResult::Failed);
    EXPECT_NE(U8(GEngine->GetTravelLog().Last().Error).find("refused"), std::string::npos);
}

TEST_F(Travel, RelativeTravelKeepsTheMapAndOptions)
{
    Maps.AddMap(TEXT("/Game/Maps/Arena"));
    ASSERT_EQ(Boot(TEXT("/Game/Maps/Arena?Name=Pilot")), 0) << U8(Loop.GetError());
    UWorld* OldWorld = World();
    // Passing false makes the address relative to the last one. With no map in it, the map and the
    // Name option are kept and Team is added at the end, so the world is rebuilt on the same map.
    GEngine->ServerTravel(World(), TEXT("?Team=2"), false);
    TickFrames(1);
    EXPECT_NE(World(), OldWorld);
    EXPECT_EQ(U8(World()->URL.ToString()), "/Game/Maps/Arena?Name=Pilot?Team=2");
}

TEST_F(Travel, RemoteAddressesAreRefused)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UWorld* OldWorld = World();
    // The path behind the host is the entry map, which can be loaded locally, so it is the host
    // part that makes this travel fail.
    GEngine->ServerTravel(World(), TEXT("10.0.0.1:7777/Game/Maps/TestEntry"), true);
    TickFrames(1);
    EXPECT_EQ(World(), OldWorld);
    EXPECT_EQ(GEngine->GetTravelLog().Last().Result, ETravelResult::Failed);
}

TEST_F(Travel, OpenLevelTravelsTheClientNextFrame)
{
    Maps.AddMap(TEXT("/Game/Maps/Arena"));
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    // The short name is resolved to the full package path, and the options are given without a
    // leading question mark.
    UGameplayStatics::OpenLevel(World(), FName(TEXT("Arena")), true, TEXT("Key=3"));
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/TestEntry");
    TickFrames(1);
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/Arena");
    EXPECT_EQ(UGameplayStatics::GetIntOption(World()->URL.OptionsString(), TEXT("Key"), 0), 3);
    // OpenLevel goes through client travel, and the log entry records this.
    EXPECT_FALSE(GEngine->GetTravelLog().Last().bServerTravel);
    EXPECT_EQ(UGameplayStatics::GetGameInstance(World()), GameInstance());
}

TEST_F(Travel, PlayInEditorWorldsCarryThePrefix)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    // This is a second game instance next to the booted one, started by hand.
    UGameInstance* Editor = NewObject<UGameInstance>(GEngine);
    Editor->InitializeForPlayInEditor(3);
    Editor->StartGameInstance();
    UWorld* PIEWorld = Editor->GetWorld();
    ASSERT_NE(PIEWorld, nullptr);
    EXPECT_TRUE(PIEWorld->IsPlayInEditor());
    // The instance number 3 becomes part of the prefix, which goes before the short map name and
    // not before the whole path. Removing it gives back the name of the source map.
    EXPECT_EQ(U8(PIEWorld->GetOutermost()->GetName()), "/Game/Maps/UEDPIE_3_TestEntry");
    EXPECT_EQ(U8(Editor->PIEMapName), "/Game/Maps/UEDPIE_3_TestEntry");
    EXPECT_EQ(U8(UWorld::RemovePIEPrefix(Editor->PIEMapName)), "/Game/Maps/TestEntry");
    // The world of the booted instance must stay an ordinary game world while the other one runs
    // beside it.
    EXPECT_EQ(World()->WorldType, EWorldType::Game);
}

namespace
{
// One lookup of a key in an option string, with the results expected from HasOption, ParseOption
// and GetIntOption.
struct FOptionCase
{
    const char16_t* Options;
    const char16_t* Key;
    bool bHas;
    const char* Value;
    int32 IntValue;
};

// A key must match in full but in any case: Nam does not find Name, and Team does not find Teams.
// An option without a value, such as listen, exists with an empty value, and the first option may
// lack its question mark.
const FOptionCase OptionCases[] = {
    {u"?Name=Pilot?Team=2", u"Team", true, "2", 2},
    {u"?Name=Pilot?Team=2", u"team", true, "2", 2},
    {u"?listen?Team=2", u"listen", true, "", 0},
    {u"?Name=Pilot", u"Nam", false, "", -1},
    {u"?Teams=3", u"Team", false, "", -1},
    {u"", u"Team", false, "", -1},
    {u"Team=4", u"Team", true, "4", 4},
    {u"?Team=x5", u"Team", true, "x5", 0},
};
}

TEST(URLOptions, ParseHasAndGetIntOption)
{
    for (const FOptionCase& Case : OptionCases)
    {
        const FString Options(reinterpret_cast<const TCHAR*>(Case.Options));
        const FString Key(reinterpret_cast<const TCHAR*>(Case.Key));
        // All cases run in one test, so the trace names the options and the key of the one that
        // failed.
        SCOPED_TRACE(FStringConv::ToUtf8(Options + TEXT(" / ") + Key));
        EXPECT_EQ(UGameplayStatics::HasOption(Options, Key), Case.bHas);
        EXPECT_EQ(FStringConv::ToUtf8(UGameplayStatics::ParseOption(Options, Key)), Case.Value);
        // The default of -1 is returned only when the key is absent. A key that is present without
        // a leading number, such as listen or x5, gives 0.
        EXPECT_EQ(UGameplayStatics::GetIntOption(Options, Key, -1), Case.IntValue);
    }
}

// The content loader's map files: the map's own game mode is used, a broken file fails the travel.
TEST_F(Travel, LoadsMapFilesOfTheContent)
{
    WriteGameFile("Content/Maps/TestEntry.json", R"({ "WorldSettings": { "Class": "/Script/Engine.WorldSettings" } })");
    WriteGameFile("Content/Maps/Arena.json",
                  R"({ "WorldSettings": { "Class": "/Script/Engine.WorldSettings",
                       "DefaultGameMode": "/Script/EngineTests.EngineLoopTestGameModeB" } })");
    // The JSON breaks off after the key, so the file exists but cannot be parsed.
    WriteGameFile("Content/Maps/Broken.json", R"({ "WorldSettings": )");
    // No map is registered in Maps here, so even the entry map has to come from the files written
    // above.
    ASSERT_EQ(Boot(TEXT(""), false), 0) << U8(Loop.GetError());
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/TestEntry");

    GEngine->ServerTravel(World(), TEXT("/Game/Maps/Arena"), true);
    TickFrames(1);
    ASSERT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/Arena");
    EXPECT_EQ(World()->GetAuthGameMode()->GetClass(), AEngineLoopTestGameModeB::StaticClass());

    UWorld* ArenaWorld = World();
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/Broken"), true);
    TickFrames(1);
    // The world to fall back to is now Arena, the one in play when the broken map was requested,
    // and not the entry map.
    EXPECT_EQ(World(), ArenaWorld);
    EXPECT_EQ(GEngine->GetTravelLog().Last().Result, ETravelResult::Failed);
    EXPECT_NE(U8(GEngine->GetTravelLog().Last().Error).find("Broken"), std::string::npos)
        << U8(GEngine->GetTravelLog().Last().Error);
}
