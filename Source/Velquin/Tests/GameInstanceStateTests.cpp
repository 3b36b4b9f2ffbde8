// The game-instance state machine: requests, the state after the core tick, and the travels they make.

#include "Foundation/VQNames.h"
#include "VQGameTest.h"
#include "VQTestItems.h"

#include <functional>

using GameInstanceStateTest = FVQGameTest;

TEST_F(GameInstanceStateTest, StartingOnTheMainMenuMapEntersMainMenuWithoutTravel)
{
    // The configured map is compared without regard to case.
    StartMap = "/game/maps/TESTMENU";
    // StartMap has to be set before Boot, which opens it.
    ASSERT_EQ(Boot(), 0);
    // Starting the game merely files the request; the state is still None until the first frame
    // applies it.
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::None);
    EXPECT_EQ(Game()->PendingState, VQGameInstanceState::MainMenu);
    TickFrames(1);
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::MainMenu);
    EXPECT_EQ(Game()->PendingState, VQGameInstanceState::None);
    // Two further frames give a wrongly requested travel time to show up before the log is
    // checked.
    TickFrames(2);
    EXPECT_TRUE(TravelURLs().empty());
}

TEST_F(GameInstanceStateTest, StartingElsewhereTravelsToTheMainMenuMap)
{
    StartMap = "/Game/Maps/TestEntry";
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::MainMenu);
    EXPECT_EQ(TravelURLs(), std::vector<std::string>{"/Game/Maps/TestMenu"});
    // The state changes and the travel is requested in the first frame, but the old map stays open
    // until the next one. Code that reacts to the state must not assume that its map is already
    // loaded.
    EXPECT_EQ(CurrentMap(), "/Game/Maps/TestEntry");
    TickFrames(1);
    EXPECT_EQ(CurrentMap(), "/Game/Maps/TestMenu");
    // The check above proved that there is exactly one travel, so index 0 is the one to the menu.
    EXPECT_EQ(GEngine->GetTravelLog()[0].Result, ETravelResult::Loaded);
    EXPECT_TRUE(GEngine->GetTravelLog()[0].bAbsolute);
}

// The parameter is a command-line switch that is handed to Boot.
class GameInstancePreviewTest : public FVQGameTest, public ::testing::WithParamInterface<const TCHAR*>
{
};

TEST_P(GameInstancePreviewTest, UnderAPreviewNothingIsRequestedAtStartButRequestsWork)
{
    StartMap = "/Game/Maps/TestEntry";
    ASSERT_EQ(Boot(GetParam()), 0);
    // The start map is not the menu map, so a request made at start would have shown up here as a
    // travel within these two frames.
    TickFrames(2);
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::None);
    EXPECT_TRUE(TravelURLs().empty());
    Game()->GotoMainMenuState();
    // One frame applies the request and the next one carries out the travel.
    TickFrames(2);
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::MainMenu);
    EXPECT_EQ(CurrentMap(), "/Game/Maps/TestMenu");
}

// The first switch appears again in lower case, to show that switches are matched without regard
// to case.
INSTANTIATE_TEST_SUITE_P(Switches, GameInstancePreviewTest,
                         ::testing::Values(TEXT("-PIEVIACONSOLE"), TEXT("-simmobile"), TEXT("-pieviaconsole")));

// A sequence of requests, each followed by frames, and what it leads to.
struct FRequestCase
{
    // Used as the test name, so it must be unique and free of spaces.
    const char* Name;
    std::function<void(UVQGameInstance&)> Requests;
    FName ExpectedState;
    std::vector<std::string> ExpectedTravels;
    // A request for the current state stays pending.
    FName ExpectedPending = VQGameInstanceState::None;
};

class GameInstanceRequestTest : public FVQGameTest, public ::testing::WithParamInterface<FRequestCase>
{
};

TEST_P(GameInstanceRequestTest, LeadsToTheStateAndTravels)
{
    const FRequestCase& Case = GetParam();
    ASSERT_EQ(Boot(), 0);
    // Brings the game into the main menu before the requests run. This start makes no travel,
    // which is why rows can expect an empty list, and the lists hold nothing but the travels of
    // the row itself.
    TickFrames(2);
    ASSERT_EQ(Game()->CurrentState, VQGameInstanceState::MainMenu);
    Case.Requests(*Game());
    TickFrames(2);
    EXPECT_EQ(Game()->CurrentState, Case.ExpectedState);
    EXPECT_EQ(Game()->PendingState, Case.ExpectedPending);
    EXPECT_EQ(TravelURLs(), Case.ExpectedTravels);
}

namespace
{
// Runs a request and the two frames that apply it and carry out its travel.
void Apply(UVQGameInstance& Game, const std::function<void(UVQGameInstance&)>& Request)
{
    // The order matters: the core ticker turns the pending request into the current state and asks
    // for the travel, and the engine tick then loads the map. The fixture's TickFrames cannot be
    // used because the rows are plain lambdas without a fixture.
    Request(Game);
    FTicker::GetCoreTicker().Tick(0.0f);
    GEngine->Tick(1.0f / 60.0f, false);
}

UVQMapCollection* TestCollection()
{
    // Returns the same default object on each call, so a later request for the next map works on
    // the collection stored by the earlier one. The rows show its three maps: index 0 is map A, 1
    // is Second.map in the dynamic level, 2 is map B.
    return GetMutableDefault<UVQTestCollection>();
}
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, GameInstanceRequestTest,
    ::testing::Values(
        FRequestCase{"MainMenuWhileMainMenuChangesNothing", [](UVQGameInstance& Game) { Game.GotoMainMenuState(); },
                     VQGameInstanceState::MainMenu, {}, VQGameInstanceState::MainMenu},
        FRequestCase{"PlayByUrl", [](UVQGameInstance& Game) { Game.GotoPlayingState_Url(TEXT("/Game/Maps/A")); },
                     VQGameInstanceState::Playing, {"/Game/Maps/A"}},
        FRequestCase{"PlayWhilePlayingTravelsAgain",
                     [](UVQGameInstance& Game) {
                         // The first request has to be applied before the second is made.
                         // Otherwise the second would replace it and there would be one travel
                         // instead of two.
                         Apply(Game, [](UVQGameInstance& G) { G.GotoPlayingState_Url(TEXT("/Game/Maps/A")); });
                         Game.GotoPlayingState_Url(TEXT("/Game/Maps/A"));
                     },
                     VQGameInstanceState::Playing, {"/Game/Maps/A", "/Game/Maps/A"}},
        FRequestCase{"TheLastRequestBeforeTheTickWins",
                     [](UVQGameInstance& Game) {
                         // There is a single pending request, so the second call overwrites the
                         // first and map A is never travelled to.
                         Game.GotoPlayingState_Url(TEXT("/Game/Maps/A"));
                         Game.GotoPlayingState_Url(TEXT("/Game/Maps/B"));
                     },
                     VQGameInstanceState::Playing, {"/Game/Maps/B"}},
        FRequestCase{"AMainMenuRequestAfterAPlayRequestWins",
                     [](UVQGameInstance& Game) {
                         // The play request has already ended the main menu state, so the menu
                         // request is no longer one for the current state and is applied normally,
                         // leaving nothing pending. The menu map is still open, so no travel
                         // follows.
                         Game.GotoPlayingState_Url(TEXT("/Game/Maps/A"));
                         Game.GotoMainMenuState();
                     },
                     VQGameInstanceState::MainMenu, {}},
        FRequestCase{"MainMenuFromAMapTravelsBack",
                     [](UVQGameInstance& Game) {
                         // Here map A is really loaded first, so returning to the menu does need a
                         // travel, unlike in the row above.
                         Apply(Game, [](UVQGameInstance& G) { G.GotoPlayingState_Url(TEXT("/Game/Maps/A")); });
                         Game.GotoMainMenuState();
                     },
                     VQGameInstanceState::MainMenu, {"/Game/Maps/A", "/Game/Maps/TestMenu"}},
        FRequestCase{"CollectionMapsUseTheMapManagersUrls",
                     [](UVQGameInstance& Game) {
                         // Index 0 gives map A. The next-map call moves on to index 1, whose
                         // address carries the level file as an option after the question mark.
                         Apply(Game, [](UVQGameInstance& G) { G.GotoPlayingState_CollectionMap(TestCollection(), 0); });
                         Game.GotoPlayingState_UrlOfNextCollectionMap();
                     },
                     VQGameInstanceState::Playing,
                     {"/Game/Maps/A", "/Game/Maps/DynamicLevel?DynamicLevelFile=Levels/Second.map"}},
        FRequestCase{"NextAtTheLastMapOfTheCollectionDoesNothing",
                     [](UVQGameInstance& Game) {
                         // Index 2 is the last of the three maps, so the second call makes no
                         // request and the game stays in map B with one travel.
                         Apply(Game, [](UVQGameInstance& G) { G.GotoPlayingState_CollectionMap(TestCollection(), 2); });
                         Game.GotoPlayingState_UrlOfNextCollectionMap();
                     },
                     VQGameInstanceState::Playing, {"/Game/Maps/B"}},
        FRequestCase{"NextWithoutACollectionDoesNothing",
                     [](UVQGameInstance& Game) { Game.GotoPlayingState_UrlOfNextCollectionMap(); },
                     VQGameInstanceState::MainMenu, {}},
        FRequestCase{"RetryPlaysTheUrlAskedForLastWithItsOptions",
                     [](UVQGameInstance& Game) {
                         // The level file is found only in the options of the address. A retry
                         // built from the name of the open map alone would lose it and could not
                         // play the same level.
                         Apply(Game, [](UVQGameInstance& G) {
                             G.GotoPlayingState_Url(TEXT("/Game/Maps/DynamicLevel?DynamicLevelFile=Mine.map"));
                         });
                         Game.GotoPlayingState_UrlOfCurrentMap();
                     },
                     VQGameInstanceState::Playing,
                     {"/Game/Maps/DynamicLevel?DynamicLevelFile=Mine.map",
                      "/Game/Maps/DynamicLevel?DynamicLevelFile=Mine.map"}},
        FRequestCase{"RetryWithNoMapAskedForPlaysTheCurrentLevel",
                     [](UVQGameInstance& Game) { Game.GotoPlayingState_UrlOfCurrentMap(); },
                     VQGameInstanceState::Playing, {"/Game/Maps/TestMenu"}},
        // A play request without a collection, or with an index outside it, is ignored.
        FRequestCase{"ACollectionRequestWithoutACollectionIsIgnored",
                     [](UVQGameInstance& Game) { Game.GotoPlayingState_CollectionMap(nullptr, 0); },
                     VQGameInstanceState::MainMenu, {}},
        FRequestCase{"ACollectionRequestOutsideTheCollectionIsIgnored",
                     [](UVQGameInstance& Game) {
                         // 3 is one past the last index and -1 is one before the first. Neither
                         // call may end the main menu state, so the game is still in it
                         // afterwards.
                         Game.GotoPlayingState_CollectionMap(TestCollection(), 3);
                         Game.GotoPlayingState_CollectionMap(TestCollection(), -1);
                     },
                     VQGameInstanceState::MainMenu, {}}),
    [](const ::testing::TestParamInfo<FRequestCase>& Info) { return std::string(Info.param.Name); });

TEST_F(GameInstanceStateTest, APlayRequestEndsTheCurrentStateAtOnceAndBeginsPlayingAtTheNextTick)
{
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/A"));
    // Between the request and the next tick the game is in no state at all: the old one has ended
    // and the new one is just pending.
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::None);
    EXPECT_EQ(Game()->PendingState, VQGameInstanceState::Playing);
    EXPECT_EQ(U8(Game()->NextPlayingStateMap), "/Game/Maps/A");
    EXPECT_TRUE(TravelURLs().empty());
    // The core ticker alone applies it.
    FTicker::GetCoreTicker().Tick(0.0f);
    // The ticker makes the state current and records the travel; loading the map would need an
    // engine tick as well.
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::Playing);
    EXPECT_EQ(TravelURLs(), std::vector<std::string>{"/Game/Maps/A"});
}

TEST_F(GameInstanceStateTest, CollectionRequestsStoreTheCollectionAndUrlRequestsKeepIt)
{
    ASSERT_EQ(Boot(), 0);
    UVQMapCollection* Collection = GetMutableDefault<UVQTestCollection>();
    // No frame runs in this test, so everything checked below is stored by the request call
    // itself, not when the request is applied.
    Game()->GotoPlayingState_CollectionMap(Collection, 1);
    EXPECT_EQ(Game()->CurrentMapCollection, Collection);
    EXPECT_EQ(Game()->CurrentMapCollectionMapIndex, 1);
    EXPECT_EQ(U8(Game()->NextPlayingStateMap), "/Game/Maps/DynamicLevel?DynamicLevelFile=Levels/Second.map");

    // A map from the title screen leaves the stored collection and index as they are.
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/B"));
    EXPECT_EQ(Game()->CurrentMapCollection, Collection);
    EXPECT_EQ(Game()->CurrentMapCollectionMapIndex, 1);

    // An ignored request changes nothing stored.
    Game()->GotoPlayingState_CollectionMap(Collection, 7);
    EXPECT_EQ(Game()->CurrentMapCollectionMapIndex, 1);
    EXPECT_EQ(U8(Game()->NextPlayingStateMap), "/Game/Maps/B");
}

TEST_F(GameInstanceStateTest, TheLastMapOfACollectionIsKnown)
{
    ASSERT_EQ(Boot(), 0);
    // Before any collection has been chosen the answer is false, so a caller needs no check of its
    // own for that case.
    EXPECT_FALSE(Game()->IsCurrentMapLastOfCollection());
    const std::pair<int32, bool> Cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& [Index, bLast] : Cases)
    {
        Game()->GotoPlayingState_CollectionMap(GetMutableDefault<UVQTestCollection>(), Index);
        EXPECT_EQ(Game()->IsCurrentMapLastOfCollection(), bLast) << Index;
    }
}

TEST_F(GameInstanceStateTest, ShutdownRemovesTheTickCallback)
{
    ASSERT_EQ(Boot(), 0);
    Game()->Shutdown();
    // The request is still accepted and stored after shutdown, but the tick callback that would
    // apply it is gone, so it stays pending and the state remains None.
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/A"));
    FTicker::GetCoreTicker().Tick(0.0f);
    EXPECT_EQ(Game()->PendingState, VQGameInstanceState::Playing);
    EXPECT_EQ(Game()->CurrentState, VQGameInstanceState::None);
}

TEST_F(GameInstanceStateTest, PlayInTheEditorRequestsNothingAtStartAndRetriesTheMapWithoutItsPrefix)
{
    ASSERT_EQ(Boot(), 0);
    // A second game instance next to the booted one. The three calls follow the engine's order:
    // the first creates the editor play world, Init prepares the instance, and StartGameInstance
    // would file the menu request in a normal game.
    UVQGameInstance* Editor = NewObject<UVQGameInstance>(GEngine);
    Editor->InitializeForPlayInEditor(3);
    Editor->Init();
    Editor->StartGameInstance();
    ASSERT_TRUE(Editor->GetWorld()->IsPlayInEditor());
    EXPECT_EQ(Editor->PendingState, VQGameInstanceState::None);

    Editor->GotoPlayingState_UrlOfCurrentMap();
    // Unreal puts a prefix with the instance number, here 3, before the map name of an editor play
    // world. It must be removed, since the address has to name the real map.
    EXPECT_EQ(U8(Editor->NextPlayingStateMap), "/Game/Maps/TestMenu");
    EXPECT_EQ(Editor->PendingState, VQGameInstanceState::Playing);
    // The test started this instance itself, so it also has to end it; otherwise its callback
    // would stay on the global core ticker.
    Editor->Shutdown();
}
