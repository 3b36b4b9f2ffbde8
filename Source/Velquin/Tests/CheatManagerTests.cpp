// The console cheats, typed through the controller's console: the craft cheats on every kind of possessed pawn,
// the fuel amounts, invulnerability against real damage, the clock, the instant win and loss in a match, that
// a network client cannot cheat on the server, and the progress cheat of the title screen.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/ObserverPawn.h"
#include "Maps/VQMapCollection.h"
#include "MatchFlow/VQCheatManager_InGame.h"
#include "MatchFlow/VQCheatManager_Menu.h"
#include "MatchFlow/VQGameMode_Menu.h"
#include "Persistence/VQPersistentProgressManager.h"
#include "Templates/UniquePtr.h"
#include "Tests/NetTestHarness.h"
#include "VQCheatCamTestItems.h"
#include "VQCraftTestItems.h"
#include "VQMapsTestItems.h"
#include "VQMatchTest.h"
#include "VQTestWorld.h"

#include <string>
#include <vector>

namespace
{
// The commands that act on the possessed craft, one of each.
const TCHAR* const CraftCommands[] = {
    TEXT("AddFuel 25"), TEXT("ConsumeFuel 5"), TEXT("DisableFuelConsumption"), TEXT("GodMode true"),
    TEXT("LoadCargo 3"),
};

// An in-game controller with its cheats in a bare world.
class CheatManagerPawnTest : public FVQTestWorld
{
protected:
    // The tests use Controller and its CheatManager without checking them again. That holds
    // because a fatal failure in SetUp makes the test framework skip the test body.
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        Controller = Spawn<AVQPlayerController>();
        ASSERT_NE(Controller, nullptr);
        // The bare world has no authority game mode that could allow cheats, so they are forced on
        // here. Without this call CheatManager would stay null and the next check would end the
        // test.
        Controller->EnableCheats();
        ASSERT_NE(Controller->CheatManager, nullptr);
    }

    // Runs a console line; answers what the console printed (empty when a command ran).
    std::string Run(const TCHAR* Line) const { return FStringConv::ToUtf8(Controller->ConsoleCommand(Line, false)); }

    // Spawns the pawn 100 units up and hands it to the controller through the real possession
    // path, because the cheats look up their target from the possessing controller. A failed
    // possession is reported but does not stop the test.
    template <class T>
    T* Possess()
    {
        T* Pawn = World->SpawnActor<T>(FVector(0.0f, 0.0f, 100.0f), FRotator::ZeroRotator);
        Controller->Possess(Pawn);
        EXPECT_EQ(Controller->GetPawn(), Pawn);
        return Pawn;
    }

    AVQPlayerController* Controller = nullptr;
};
}

TEST_F(CheatManagerPawnTest, TheInGameControllerMakesTheInGameCheatsInsideItself)
{
    EXPECT_EQ(GetDefault<AVQPlayerController>()->CheatClass.Get(), UVQCheatManager_InGame::StaticClass());
    EXPECT_EQ(Controller->CheatManager->GetClass(), UVQCheatManager_InGame::StaticClass());
    EXPECT_EQ(Controller->CheatManager->GetOuter(), Controller);
    // The class lives only inside an in-game controller.
    APlayerController* Plain = Spawn<APlayerController>();
    EXPECT_EQ(NewObject<UVQCheatManager_InGame>(Plain), nullptr);
}

TEST_F(CheatManagerPawnTest, CheatsBuiltOnTheInGameCheatsAreMadeOnlyInsideAnInGameController)
{
    APlayerController* Plain = Spawn<APlayerController>();
    // The cheat class is set by hand, so creation can fail here for one reason: the outer. The
    // derived class inherits the demand for an AVQPlayerController around it, which a plain
    // controller cannot meet. The second half of the test repeats the same steps with a fitting
    // controller and gets its cheats.
    Plain->CheatClass = UVQCheatTestInGameCheats::StaticClass();
    Plain->EnableCheats();
    EXPECT_EQ(Plain->CheatManager, nullptr) << "no cheats, and no crash";

    AVQPlayerController* InGame = Spawn<AVQPlayerController>();
    InGame->CheatClass = UVQCheatTestInGameCheats::StaticClass();
    InGame->EnableCheats();
    ASSERT_NE(InGame->CheatManager, nullptr);
    EXPECT_EQ(InGame->CheatManager->GetClass(), UVQCheatTestInGameCheats::StaticClass());
}

// ---- The craft cheats on each kind of pawn ----

enum class EPawnKind
{
    // With nothing possessed the commands must still be found, print nothing and leave without
    // touching a null pawn.
    None,
    Spectator,
    Damageable,
    FuelUsing,
    Craft,
};

// One row of the pawn table. Name becomes the suffix of the generated test's name, so it has to be
// unique in the table and made of letters and digits.
struct FPawnCase
{
    const char* Name;
    EPawnKind Kind;
};

class CheatPawnKindTest : public CheatManagerPawnTest, public ::testing::WithParamInterface<FPawnCase>
{
};

// Runs the same five commands on every kind of pawn and then checks only the parts that the casts
// find. The final block makes sure that the casts found what the kind promises.
TEST_P(CheatPawnKindTest, CraftCheatsActOnlyOnThePartsThePawnHas)
{
    const EPawnKind Kind = GetParam().Kind;
    APawn* Pawn = nullptr;
    switch (Kind)
    {
    case EPawnKind::None:
        break;
    case EPawnKind::Spectator:
        Pawn = Possess<ASpectatorPawn>();
        break;
    case EPawnKind::Damageable:
        Pawn = Possess<AVQCraftTestDamageablePawn>();
        break;
    case EPawnKind::FuelUsing:
        Pawn = Possess<AVQCraftTestFuelPawn>();
        break;
    case EPawnKind::Craft:
        Pawn = Possess<AVQMatchTestCraft>();
        break;
    }
    AVQFuelUsingPawnTemplate* Fuel = Cast<AVQFuelUsingPawnTemplate>(Pawn);
    if (Fuel != nullptr)
    {
        // Leaves exactly 100 in the tank whatever its size: a tank of 250 loses 150. The later
        // fuel check relies on this starting amount and on at least 25 of free room.
        Fuel->ConsumeFuel(Fuel->GetMaxFuel() - 100.0f);
    }
    // Read before the commands run, since GodMode is one of them. It serves as the expected value
    // for a pawn that is not of the damageable template.
    const bool bSpectatorCanBeDamaged = Pawn != nullptr && Pawn->bCanBeDamaged;

    for (const TCHAR* Line : CraftCommands)
    {
        // An unknown line would answer "Command not recognized: ...", so empty output proves that
        // the command was found. It does not prove an effect; the checks below do that.
        EXPECT_EQ(Run(Line), "") << FStringConv::ToUtf8(Line) << " is a console command";
    }

    if (AVQDamageablePawnTemplate* Damageable = Cast<AVQDamageablePawnTemplate>(Pawn))
    {
        // "GodMode true" clears both flags: the one the engine asks before damage, and the
        // template's own one for destruction.
        EXPECT_FALSE(Damageable->bCanBeDamaged);
        EXPECT_FALSE(Damageable->CanBeDestroyed);
    }
    else if (Pawn != nullptr)
    {
        EXPECT_EQ(Pawn->bCanBeDamaged, bSpectatorCanBeDamaged) << "GodMode leaves other pawns alone";
    }
    if (Fuel != nullptr)
    {
        // 100 + 25 - 5 = 120. Both amounts are applied before DisableFuelConsumption in the
        // command list, so the result does not depend on how that switch treats them.
        EXPECT_FLOAT_EQ(Fuel->GetRemainingFuel(), 120.0f);
        EXPECT_TRUE(Fuel->GetIsFuelConsumptionDisabled());
    }
    if (AVQCargoTransportingPawnTemplate* Cargo = Cast<AVQCargoTransportingPawnTemplate>(Pawn))
    {
        EXPECT_EQ(Cargo->GetUsedCargoSpace(), 3);
    }
    // Guards the fixtures themselves. The checks above sit behind casts, so a test pawn that lost
    // one of its base classes would skip them silently and the test would pass without testing
    // anything. Here such a change fails.
    const bool bExpectFuel = Kind == EPawnKind::FuelUsing || Kind == EPawnKind::Craft;
    const bool bExpectDamageable = Kind != EPawnKind::None && Kind != EPawnKind::Spectator;
    EXPECT_EQ(Fuel != nullptr, bExpectFuel);
    EXPECT_EQ(Cast<AVQDamageablePawnTemplate>(Pawn) != nullptr, bExpectDamageable);
    EXPECT_EQ(Cast<AVQCargoTransportingPawnTemplate>(Pawn) != nullptr, Kind == EPawnKind::Craft);
}

INSTANTIATE_TEST_SUITE_P(Pawns, CheatPawnKindTest,
                         ::testing::Values(FPawnCase{"NoPawn", EPawnKind::None},
                                           FPawnCase{"Spectator", EPawnKind::Spectator},
                                           FPawnCase{"DamageableOnly", EPawnKind::Damageable},
                                           FPawnCase{"FuelUsingWithoutHold", EPawnKind::FuelUsing},
                                           FPawnCase{"Craft", EPawnKind::Craft}),
                         [](const ::testing::TestParamInfo<FPawnCase>& Info) { return std::string(Info.param.Name); });

// ---- Fuel amounts (a tank of 250 holding 100) ----

struct FFuelCase
{
    const char* Name;
    const TCHAR* Line;
    // The fuel left after the line has run on a tank that started at 100.
    float ExpectedFuel;
};

class CheatFuelTest : public CheatManagerPawnTest, public ::testing::WithParamInterface<FFuelCase>
{
};

// Each direction keeps just its own bound. Adding stops at the full tank (100 + 500 gives 250) and
// consuming stops at empty (100 - 100.25 gives 0). A negative amount goes past the other bound
// unchecked: AddFuel -130.5 ends at -30.5, and ConsumeFuel -500 ends at 600 in a tank of 250.
TEST_P(CheatFuelTest, FuelCheatsUseTheTanksRulesWithoutFurtherBounds)
{
    AVQCraftTestFuelPawn* Pawn = Possess<AVQCraftTestFuelPawn>();
    // Set directly instead of consumed down, so the starting amount does not rest on the rules
    // under test.
    Pawn->SetRemainingFuel(100.0f);
    EXPECT_EQ(Run(GetParam().Line), "");
    EXPECT_FLOAT_EQ(Pawn->GetRemainingFuel(), GetParam().ExpectedFuel);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CheatFuelTest,
    ::testing::Values(FFuelCase{"AddSome", TEXT("AddFuel 50"), 150.0f},
                      FFuelCase{"AddMoreThanMissingFillsExactly", TEXT("AddFuel 500"), 250.0f},
                      FFuelCase{"AddNegativeRemovesWithoutFloor", TEXT("AddFuel -130.5"), -30.5f},
                      FFuelCase{"ConsumeSome", TEXT("ConsumeFuel 30"), 70.0f},
                      FFuelCase{"ConsumeMoreThanLeftEmptiesExactly", TEXT("ConsumeFuel 100.25"), 0.0f},
                      FFuelCase{"ConsumeNegativeAddsWithoutCap", TEXT("ConsumeFuel -500"), 600.0f},
                      // The console finds commands without regard to case; a missing amount is 0.
                      FFuelCase{"LowerCaseCommand", TEXT("addfuel 12.5"), 112.5f},
                      FFuelCase{"MissingAmount", TEXT("ConsumeFuel"), 100.0f}),
    [](const ::testing::TestParamInfo<FFuelCase>& Info) { return std::string(Info.param.Name); });

TEST_F(CheatManagerPawnTest, FuelConsumptionSwitchesBothWaysAndThrustersFireWithoutFuel)
{
    AVQCraftTestFuelPawn* Pawn = Possess<AVQCraftTestFuelPawn>();
    // An empty tank separates the two states of the switch: with fuel left, the burning thrusters
    // could fire either way.
    Pawn->SetRemainingFuel(0.0f);
    Run(TEXT("DisableFuelConsumption"));
    EXPECT_TRUE(Pawn->GetIsFuelConsumptionDisabled());
    Pawn->ApplyUpwardsThrusters(1.0f);
    // Taking the list also has to empty it. The second check below expects a single name, which
    // would fail if these three were still recorded.
    EXPECT_EQ(FStringConv::ToUtf8(Pawn->TakeFired()), "N_Thruster_Up_0 N_Thruster_Up_1 N_Thruster_Up_Free")
        << "an empty tank fires while consumption is off";
    // Firing with consumption off must not drive the tank below zero either.
    EXPECT_FLOAT_EQ(Pawn->GetRemainingFuel(), 0.0f);

    Run(TEXT("EnableFuelConsumption"));
    EXPECT_FALSE(Pawn->GetIsFuelConsumptionDisabled());
    Pawn->ApplyUpwardsThrusters(1.0f);
    EXPECT_EQ(FStringConv::ToUtf8(Pawn->TakeFired()), "N_Thruster_Up_Free") << "only the thruster that burns nothing";
}

TEST_F(CheatManagerPawnTest, GodModeSetsBothFlagsToTheOppositeWhateverTheyWere)
{
    AVQCraftTestDamageablePawn* Pawn = Possess<AVQCraftTestDamageablePawn>();
    struct FCase
    {
        // The rows cover all four combinations of the two flags, because the command has to set
        // them and not flip them. From false and true, "GodMode 1" gives false and false; a flip
        // would give true and false.
        bool bCanBeDestroyedBefore;
        bool bCanBeDamagedBefore;
        const TCHAR* Line;
        bool bExpected;
    };
    const FCase Cases[] = {
        {true, true, TEXT("GodMode true"), false},
        {false, true, TEXT("GodMode 1"), false},
        {false, false, TEXT("GodMode false"), true},
        {true, false, TEXT("GodMode 0"), true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FStringConv::ToUtf8(Case.Line));
        // The flags are written again for every row, so no row depends on what the one before it
        // left behind.
        Pawn->CanBeDestroyed = Case.bCanBeDestroyedBefore;
        Pawn->bCanBeDamaged = Case.bCanBeDamagedBefore;
        Run(Case.Line);
        EXPECT_EQ(Pawn->CanBeDestroyed, Case.bExpected);
        EXPECT_EQ(static_cast<bool>(Pawn->bCanBeDamaged), Case.bExpected);
    }
}

// In the bare world there is no in-game mode to win or lose in, so both commands run, print
// nothing and change nothing. The reason text is checked too, which catches a LoseMap that stores
// its message before it looks for the mode.
TEST_F(CheatManagerPawnTest, WinAndLossNeedTheInGameMode)
{
    Possess<AVQMatchTestCraft>();
    EXPECT_EQ(Run(TEXT("WinMap")), "");
    EXPECT_EQ(Run(TEXT("LoseMap")), "");
    EXPECT_TRUE(Controller->PendingInGamePlayerState.IsNone());
    EXPECT_TRUE(Controller->GetLooseReasonText().IsEmpty());
}

// ---- In a match ----

class CheatMatchTest : public FVQMatchTest
{
protected:
    std::string Run(const TCHAR* Line) const { return U8(Controller()->ConsoleCommand(Line, false)); }
};

TEST_F(CheatMatchTest, TheEngineGivesThePlayerTheCheatsAndTheyReachPastTheCraftsOwnFunctions)
{
    AVQMatchTestCraft* Craft = PlayWithCraft();
    ASSERT_NE(Craft, nullptr);
    ASSERT_NE(Controller()->CheatManager, nullptr);
    EXPECT_EQ(Controller()->CheatManager->GetClass(), UVQCheatManager_InGame::StaticClass());

    // The craft has callable functions of the same names; the console asks the pawn first, but only console
    // commands run from the console.
    Craft->ConsumeFuel(Craft->GetMaxFuel());
    // The tank was emptied just before, so the 40 found below can come only from this command. Had
    // the console called the craft's own function of that name, the answer or the amounts would
    // show it.
    EXPECT_EQ(Run(TEXT("AddFuel 40")), "");
    EXPECT_EQ(Run(TEXT("LoadCargo 2")), "");
    EXPECT_FLOAT_EQ(Craft->GetRemainingFuel(), 40.0f);
    EXPECT_EQ(Craft->GetUsedCargoSpace(), 2);
}

TEST_F(CheatMatchTest, LoseMapLosesAtOnceAndEndsTheMatchOnTheNextTick)
{
    PlayWithCraft();
    EXPECT_EQ(Run(TEXT("LoseMap")), "");
    EXPECT_EQ(PlayerInGameState(), "Lost");
    // The cheat brings its own reason, which tells this loss apart from others such as "Time is
    // up".
    EXPECT_EQ(U8(Controller()->GetLooseReasonText()), "You lost by cheating");
    // The player's state changes inside the command, while the match still plays. Code that reacts
    // to a loss must expect this one-tick gap between the two states.
    EXPECT_EQ(MatchState(), "Playing");
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
    EXPECT_FALSE(UserFileExists("highscores.json")) << "a loss records nothing";
}

TEST_F(CheatMatchTest, WinMapWinsAtOnceAndTheEndRecordsScoreAndProgress)
{
    PlayWithCraft();
    UVQMapsTestCollection* Collection = NewObject<UVQMapsTestCollection>();
    Collection->SetData(FName(TEXT("Main")), 0);
    Game()->CurrentMapCollection = Collection;
    // The running map counts as index 1 of the collection "Main". Winning it stores the index
    // after it, 1 + 1 = 2, as the highest one in progress.json.
    Game()->CurrentMapCollectionMapIndex = 1;

    EXPECT_EQ(Run(TEXT("WinMap")), "");
    EXPECT_EQ(PlayerInGameState(), "Won");
    EXPECT_TRUE(Controller()->GetLooseReasonText().IsEmpty());
    EXPECT_EQ(MatchState(), "Playing");
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
    // This match runs under the plain in-game mode, where a won map has no valid score and a total
    // of 0. The map is recorded all the same, with 0 as its highest score.
    EXPECT_EQ(ReadUserFile("highscores.json"),
              R"({"version":1,"highscores":[{"mapfile":"Match","isdynamiclevel":false,"highestscore":0}]})");
    EXPECT_EQ(ReadUserFile("progress.json"),
              R"({"version":1,"highestmapindices":[{"mapcollectionname":"Main","highestmapindex":2}]})");
}

TEST_F(CheatMatchTest, AddRemainingTimeMovesTheClockEitherWay)
{
    PlayMap();
    // No tick runs between this read and the next one, so the difference is the 30.5 from the
    // command and nothing else.
    const float Start = State()->GetRemainingGameTimeSeconds();
    EXPECT_EQ(Run(TEXT("AddRemainingTime 30.5")), "");
    EXPECT_FLOAT_EQ(State()->GetRemainingGameTimeSeconds(), Start + 30.5f);

    // Below zero: while playing, the next tick makes the time up.
    SpawnCraft();
    TickFrames(1);
    // Running out of time is noticed while the match plays, so the rest of the test would mean
    // nothing in another state. That is why this check is fatal.
    ASSERT_EQ(MatchState(), "Playing");
    // The amount must be larger than the time left, so the map's starting time has to be below
    // about 969 seconds: Start + 30.5 - 1000 < 0.
    Run(TEXT("AddRemainingTime -1000"));
    EXPECT_LT(State()->GetRemainingGameTimeSeconds(), 0.0f) << "no bound";
    TickFrames(1);
    // The tick pulls the negative clock back to exactly zero and makes the player lose in the same
    // step.
    EXPECT_EQ(State()->GetRemainingGameTimeSeconds(), 0.0f);
    EXPECT_EQ(PlayerInGameState(), "Lost");
    EXPECT_EQ(U8(Controller()->GetLooseReasonText()), "Time is up");
}

TEST_F(CheatMatchTest, GodModeWithstandsDamageUntilItIsSwitchedOff)
{
    AVQMatchTestCraft* Craft = PlayWithCraft();
    // A fixed health makes the sums below exact: 100 - 40 = 60, and then 60 - 60 = 0.
    Craft->CurrentHealth = 100.0f;
    Run(TEXT("GodMode true"));
    // TakeDamage returns the damage that was really taken, so 0 means that the hit was refused and
    // not merely survived.
    EXPECT_EQ(Craft->TakeDamage(1.0e6f, FDamageEvent(), nullptr, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(Craft->CurrentHealth, 100.0f);
    EXPECT_FALSE(Craft->IsPendingKillPending());

    Run(TEXT("GodMode false"));
    EXPECT_EQ(Craft->TakeDamage(40.0f, FDamageEvent(), nullptr, nullptr), 40.0f);
    EXPECT_FLOAT_EQ(Craft->CurrentHealth, 60.0f);
    Craft->TakeDamage(60.0f, FDamageEvent(), nullptr, nullptr);
    EXPECT_TRUE(Craft->IsPendingKillPending()) << "destroyable again";
    // No tick has run since the last hit, so losing the craft loses the game within the damage
    // call itself.
    EXPECT_EQ(PlayerInGameState(), "Lost");
}

// ---- Over the network ----

class CheatNetworkTest : public FVQMatchTest
{
protected:
    void TearDown() override
    {
        // The harness was built on the fixture's Loop, so it goes before the base class cleans up.
        // Reset on an empty pointer does nothing, which covers a test that failed before the
        // harness was made.
        Net.Reset();
        FVQMatchTest::TearDown();
    }

    void StartNetMatch()
    {
        ASSERT_EQ(Boot(), 0);
        Net = MakeUnique<FNetTestHarness>(Loop);
        FString Error;
        ASSERT_TRUE(Net->StartServer(MatchMap, Error)) << U8(Error);
        ASSERT_TRUE(Net->AddClient(Error, TEXT("?Name=Client0"))) << U8(Error);
        // The accessors below depend on this step: ServerSide() reads the first client connection
        // and its owning actor, which exist only once the client has joined.
        ASSERT_TRUE(Net->StepUntilClientsJoined());
    }

    // The server's copy of the client's controller, found through the connection. Index 0 is
    // enough because StartNetMatch adds a single client. The host plays locally without a client
    // connection and is reached through Host().
    AVQPlayerController* ServerSide() const
    {
        return Cast<AVQPlayerController>(Net->Server().NetDriver()->ClientConnections[0]->OwningActor);
    }
    AVQPlayerController* ClientSide() const { return Cast<AVQPlayerController>(Net->Client(0).PlayerController()); }
    AVQPlayerController* Host() const { return Cast<AVQPlayerController>(Net->Server().PlayerController()); }
    AVQGameState* ServerState() const { return Net->Server().World()->GetGameState<AVQGameState>(); }

    TUniquePtr<FNetTestHarness> Net;
};

TEST_F(CheatNetworkTest, AClientsCheatsNeverReachTheServer)
{
    StartNetMatch();
    ASSERT_NE(ServerSide(), nullptr);
    ASSERT_NE(ClientSide(), nullptr);
    // The server's values are noted before any command runs on the client, for the comparison at
    // the end.
    const float ServerTime = ServerState()->GetRemainingGameTimeSeconds();
    const FName ServerMatch = ServerState()->GetInGameState();
    const FName ServerPlayer = ServerSide()->GetInGamePlayerState();

    // The client's world has no authority game mode: no cheats unless forced, and then they act locally only.
    EXPECT_EQ(ClientSide()->CheatManager, nullptr);
    EXPECT_EQ(U8(ClientSide()->ConsoleCommand(TEXT("WinMap"), false)), "Command not recognized: WinMap");
    // Cheats are forced on so that the test goes past the first barrier, the missing cheat
    // manager, and shows that the commands themselves cannot change the server.
    ClientSide()->EnableCheats();
    ASSERT_NE(ClientSide()->CheatManager, nullptr);
    for (const TCHAR* Line : {TEXT("WinMap"), TEXT("LoseMap"), TEXT("AddRemainingTime 500")})
    {
        EXPECT_EQ(U8(ClientSide()->ConsoleCommand(Line, false)), "");
    }
    EXPECT_TRUE(ClientSide()->PendingInGamePlayerState.IsNone()) << "no win or loss on a client";
    EXPECT_TRUE(ClientSide()->GetLooseReasonText().IsEmpty());
    // Several steps give a message from the client time to arrive and take effect. Without them
    // the checks below would pass even if the commands were sent on.
    for (int32 Frame = 0; Frame < 5; ++Frame)
    {
        Net->Step();
    }

    // The exact comparison also needs the server's clock to stand still during the five steps. If
    // the match counted down here, this line would fail with no cheat involved.
    EXPECT_EQ(ServerState()->GetRemainingGameTimeSeconds(), ServerTime);
    EXPECT_EQ(ServerState()->GetInGameState(), ServerMatch);
    EXPECT_EQ(ServerSide()->GetInGamePlayerState(), ServerPlayer);
    EXPECT_TRUE(ServerSide()->PendingInGamePlayerState.IsNone());
}

TEST_F(CheatNetworkTest, TheHostsOwnCheatsTakeFullEffect)
{
    StartNetMatch();
    ASSERT_NE(Host(), nullptr);
    ASSERT_NE(Host()->CheatManager, nullptr) << "the in-game mode allows cheats on a listen server";
    const float Time = ServerState()->GetRemainingGameTimeSeconds();
    Host()->ConsoleCommand(TEXT("AddRemainingTime 10"), false);
    EXPECT_FLOAT_EQ(ServerState()->GetRemainingGameTimeSeconds(), Time + 10.0f);
    Host()->ConsoleCommand(TEXT("LoseMap"), false);
    // Read without a step in between, so the loss is set within the command. The joined client's
    // controller lives in the same world, and the next check shows that the cheat reaches just the
    // controller it belongs to.
    EXPECT_EQ(Host()->GetInGamePlayerState(), VQInGamePlayerState::Lost);
    EXPECT_NE(ServerSide()->GetInGamePlayerState(), VQInGamePlayerState::Lost) << "only the host's own player";
}

// ---- The title screen's progress cheat ----

class MenuCheatTest : public FVQMatchTest
{
protected:
    void SetUp() override
    {
        FVQMatchTest::SetUp();
        // The title screen under its own game mode, whose menu controller makes the menu cheats.
        Maps.AddMap(MenuMap, nullptr, AVQGameMode_Menu::StaticClass());
        // The map and its game mode have to be registered before Boot, or the title world would
        // start without the menu controller that the cast below depends on.
        ASSERT_EQ(Boot(), 0);
        TickFrames(1);
        Player = World()->GetFirstPlayerController();
        ASSERT_NE(Player, nullptr);
        Player->EnableCheats();
        ASSERT_NE(Cast<UVQCheatManager_Menu>(Player->CheatManager), nullptr);
    }

    std::string Run(const TCHAR* Line) const { return U8(Player->ConsoleCommand(Line, false)); }

    // Builds the whole text of a progress file with one collection in it. Comparing against the
    // full text means that a second entry, such as one for a differently spelled name, makes the
    // test fail.
    static std::string ProgressFile(const char* Name, int32 Index)
    {
        return std::string(R"({"version":1,"highestmapindices":[{"mapcollectionname":")") + Name
            + R"(","highestmapindex":)" + std::to_string(Index) + "}]}";
    }

    APlayerController* Player = nullptr;
};

TEST_F(MenuCheatTest, SetProgressStoresTheIndexOfTheNamedCollectionEvenWhenLower)
{
    EXPECT_EQ(Run(TEXT("SetProgress Alpha 3")), "");
    EXPECT_EQ(ReadUserFile("progress.json"), ProgressFile("Alpha", 3));
    EXPECT_EQ(Run(TEXT("SetProgress alpha 1")), "") << "names compare without case";
    // The index went down from 3 to 1, so the command overwrites and does not keep the higher
    // value. There is still one entry, under the name "Alpha" and not as it was typed.
    EXPECT_EQ(ReadUserFile("progress.json"), ProgressFile("Alpha", 1));
    // Asks the running manager as well, so its state in memory is checked along with the file.
    EXPECT_EQ(Game()->GetPersistentProgressManager()->GetHighestMapIndex(
                  UBP_CheatTestCollectionAlpha_C::StaticClass()->GetDefaultObject<UVQMapCollection>()),
              1);
}

TEST_F(MenuCheatTest, SetProgressChangesNothingForAnUnknownOrAbstractCollection)
{
    // The console takes the quotes off: the name is stored as plain Beta.
    EXPECT_EQ(Run(TEXT("SetProgress \"Beta\" 4")), "");
    const std::string Before = ReadUserFile("progress.json");
    // Makes sure that there is real content to compare with. Otherwise two missing files would
    // also count as unchanged.
    EXPECT_EQ(Before, ProgressFile("Beta", 4));
    // A name that cannot be used still gives empty output, so the player gets no hint from the
    // console; the unchanged file is the evidence.
    EXPECT_EQ(Run(TEXT("SetProgress Nowhere 7")), "");
    EXPECT_EQ(Run(TEXT("SetProgress Ghost 2")), "");
    EXPECT_EQ(ReadUserFile("progress.json"), Before);
}
