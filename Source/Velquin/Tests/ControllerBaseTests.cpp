// The game's controller base and its branches: the audio listener that follows the possessed pawn, the
// console commands typed through the controller's console (which controllers have them, the movie-capture
// switch, the HUD commands and the craft switch, also from a network client), the title-screen controller with
// its main menu and cheats, and the demo spectator.

#include "Blueprint/UserWidget.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Foundation/VQConfigurationSingleton.h"
#include "GameFramework/ObserverPawn.h"
#include "MatchFlow/VQCheatManager_InGame.h"
#include "MatchFlow/VQCheatManager_Menu.h"
#include "MatchFlow/VQDemoRecViewer.h"
#include "MatchFlow/VQGameMode_Menu.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerControllerConsoleCommands.h"
#include "MatchFlow/VQPlayerController_Menu.h"
#include "MatchFlow/VQPlayerStateSubController.h"
#include "Slate/ViewportWidgetLayer.h"
#include "Templates/UniquePtr.h"
#include "Tests/NetTestHarness.h"
#include "UI/VQInGameWidget.h"
#include "VQCtrlBaseTestItems.h"
#include "VQMatchTest.h"
#include "VQTestWorld.h"

#include <ostream>
#include <string>

namespace
{
// Shared by the bare-world test, where the expected answer depends on the controller class, and by
// the title-screen test, where each name must be unknown. The names are sent without arguments, so
// a command that takes one has to cope with its absence.
const TCHAR* const GameCommands[] = {
    TEXT("HideUI"), TEXT("ShowUI"), TEXT("TakeMapScreenshotForMenu"), TEXT("MovieCaptureMode"), TEXT("SwitchVelquin"),
};

// One row per controller class. A new branch of the base needs a row here to run through the
// listener and command tests.
struct FControllerCase
{
    const char* Name;
    // A pointer to StaticClass instead of its result: the table is built during static
    // initialisation, and the class is only asked for when a test's SetUp runs.
    UClass* (*Class)();
    // The five game commands are there (the console layer and below).
    bool bHasGameCommands;
};

const FControllerCase ControllerCases[] = {
    {"Base", &AVQPlayerControllerBase::StaticClass, false},
    {"ConsoleLayer", &AVQPlayerControllerConsoleCommands::StaticClass, true},
    {"InGame", &AVQPlayerController::StaticClass, true},
    {"Menu", &AVQPlayerController_Menu::StaticClass, false},
    {"DemoSpectator", &AVQDemoRecSpectator::StaticClass, false},
};

// Becomes the suffix of the test name, where the test framework accepts only letters, digits and
// underscores, so the Name fields must keep to those.
std::string CaseName(const ::testing::TestParamInfo<FControllerCase>& Info)
{
    return Info.param.Name;
}

// Found by the test framework through the argument's namespace, so it has to stay in the same one
// as FControllerCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FControllerCase& Case, std::ostream* Stream)
{
    *Stream << Case.Name;
}

std::string U8Line(const FString& Text)
{
    return FStringConv::ToUtf8(Text);
}

// One controller of each class in a bare world (standalone: it has authority).
class ControllerKindTest : public FVQTestWorld, public ::testing::WithParamInterface<FControllerCase>
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because Spawn needs its world.
        FVQTestWorld::SetUp();
        Controller = Spawn<AVQPlayerControllerBase>(GetParam().Class());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use
        // Controller without checking it.
        ASSERT_NE(Controller, nullptr);
    }

    // Where the player hears from and which way it faces.
    struct FListener
    {
        FVector Location;
        FVector Front;
    };

    // Reads the position through the controller's public getter, as a sound system would. The
    // right vector is required by the call but is not compared.
    FListener Listener() const
    {
        FListener Result;
        FVector Right;
        Controller->GetAudioListenerPosition(Result.Location, Result.Front, Right);
        return Result;
    }

    // The listener sits on the component, facing its way.
    void ExpectListenerOn(const USceneComponent* Component) const
    {
        const FListener Heard = Listener();
        const FVector Location = Component->GetComponentLocation();
        // The unit forward vector of the rotation; a pitch of 30 degrees with no yaw gives about
        // (0.866, 0, 0.5).
        const FVector Front = Component->GetComponentRotation().Vector();
        // Compared axis by axis with a small tolerance, as the attached transform passes through
        // float rotation maths, and so that a failure names the axis.
        for (int32 Axis = 0; Axis < 3; ++Axis)
        {
            EXPECT_NEAR(Heard.Location[Axis], Location[Axis], 1.0e-3f) << "axis " << Axis;
            EXPECT_NEAR(Heard.Front[Axis], Front[Axis], 1.0e-3f) << "axis " << Axis;
        }
    }

    AVQPlayerControllerBase* Controller = nullptr;
};
}

// ---- The audio listener ----

TEST_P(ControllerKindTest, PossessionMovesTheAudioListenerToThePawnsRootEveryTime)
{
    EXPECT_FALSE(Controller->HasAudioListenerOverride());
    // Possessing nothing is allowed and must not switch the override on, as there is no root
    // component to follow.
    Controller->Possess(nullptr);
    EXPECT_FALSE(Controller->HasAudioListenerOverride()) << "no pawn, no listener override";

    // Two pawns of different classes, places and pitches: a listener left behind on the first pawn
    // would be caught in the second round.
    ASpectatorPawn* Spectator =
        World->SpawnActor<ASpectatorPawn>(FVector(100.0f, 0.0f, 50.0f), FRotator(30.0f, 0.0f, 0.0f));
    AVQMatchTestCraft* Craft =
        World->SpawnActor<AVQMatchTestCraft>(FVector(-200.0f, 0.0f, 400.0f), FRotator(-15.0f, 0.0f, 0.0f));
    ASSERT_NE(Spectator, nullptr);
    ASSERT_NE(Craft, nullptr);

    for (APawn* Pawn : {static_cast<APawn*>(Spectator), static_cast<APawn*>(Craft)})
    {
        SCOPED_TRACE(U8Line(Pawn->GetName()));
        Controller->Possess(Pawn);
        EXPECT_EQ(Controller->GetPawn(), Pawn);
        // Asserted before the position is compared, since without an override the getter's answer
        // would say nothing about the attachment.
        ASSERT_TRUE(Controller->HasAudioListenerOverride());
        ExpectListenerOn(Pawn->GetRootComponent());

        // The listener is attached: it goes where the pawn goes, without an offset.
        Pawn->SetActorLocation(Pawn->GetActorLocation() + FVector(35.0f, 0.0f, -10.0f));
        // No Possess call lies between the move and this check. The spectator goes from (100, 0,
        // 50) to (135, 0, 40), and a listener set once to a fixed position would still report the
        // old place.
        ExpectListenerOn(Pawn->GetRootComponent());
    }
}

TEST_P(ControllerKindTest, TheListenerMovesEvenWhereTheEngineRefusesThePossession)
{
    AVQMatchTestCraft* Craft =
        World->SpawnActor<AVQMatchTestCraft>(FVector(10.0f, 0.0f, 20.0f), FRotator(20.0f, 0.0f, 0.0f));
    ASSERT_NE(Craft, nullptr);
    // A network client's copy of the controller has no authority.
    Controller->SetRole(ROLE_AutonomousProxy);
    Controller->Possess(Craft);
    // Both sides of the link stay empty, so the listener cannot be waiting for the possession to
    // succeed: it follows the pawn that was passed in, not the result of GetPawn().
    EXPECT_EQ(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Craft->GetController(), nullptr);
    ASSERT_TRUE(Controller->HasAudioListenerOverride());
    ExpectListenerOn(Craft->GetRootComponent());
}

// ---- Which controllers have the game's console commands ----

TEST_P(ControllerKindTest, OnlyTheConsoleLayerAndBelowHaveTheGameCommands)
{
    EXPECT_EQ(Controller->GetWorldFromBlueprint(), World);
    const UFunction* WorldGetter = Controller->FindFunction(FName(TEXT("GetWorldFromBlueprint")));
    ASSERT_NE(WorldGetter, nullptr);
    // HasAllFunctionFlags needs both bits: callable from script, and pure.
    EXPECT_TRUE(WorldGetter->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure));

    for (const TCHAR* Command : GameCommands)
    {
        SCOPED_TRACE(U8Line(Command));
        const UFunction* Function = Controller->FindFunction(FName(Command));
        // A command counts as present only if the function exists and carries the Exec flag, so a
        // plain function of the same name on another branch would not fail the case.
        EXPECT_EQ(Function != nullptr && Function->HasAnyFunctionFlags(FUNC_Exec), GetParam().bHasGameCommands);
        // In a bare world each of them runs without effect (no HUD, no game instance, no server).
        const std::string Printed = U8Line(Controller->ConsoleCommand(Command, false));
        // An empty answer means the command was found, not that it did something. An unknown one
        // comes back as "Command not recognized: HideUI".
        EXPECT_EQ(Printed, GetParam().bHasGameCommands ? "" : "Command not recognized: " + U8Line(Command));
    }
}

// Runs each of the three tests above once for each of the five rows, fifteen in all.
INSTANTIATE_TEST_SUITE_P(Controllers, ControllerKindTest, ::testing::ValuesIn(ControllerCases), CaseName);

TEST(ControllerBaseClassTest, TheBranchesStandOnTheBaseAndTheSpectatorAddsNothing)
{
    for (UClass* Branch : {AVQPlayerControllerConsoleCommands::StaticClass(), AVQPlayerController_Menu::StaticClass(),
                           AVQDemoRecSpectator::StaticClass()})
    {
        // Compares the direct parent, so a class slipped in between would fail. The in-game
        // controller is only required to be somewhere below the console layer.
        EXPECT_EQ(Branch->GetSuperClass(), AVQPlayerControllerBase::StaticClass()) << U8Line(Branch->GetName());
    }
    EXPECT_TRUE(AVQPlayerController::StaticClass()->IsChildOf(AVQPlayerControllerConsoleCommands::StaticClass()));
    // Only functions declared by the class itself are listed, so those inherited from the base do
    // not break this.
    EXPECT_TRUE(AVQDemoRecSpectator::StaticClass()->GetOwnFunctions().IsEmpty());
    EXPECT_TRUE(AVQPlayerController_Menu::StaticClass()->GetOwnFunctions().IsEmpty()) << "no script or console entry";
}

// ---- Movie-capture mode ----

namespace
{
// The steps at which the path from controller to configuration can end: no game instance, one of
// the engine's own class, the game's without a configuration, and the complete one.
enum class EGameInstanceKind
{
    None,
    Engine,
    GameWithoutConfiguration,
    Game,
};

struct FMovieCaptureCase
{
    const char* Name;
    EGameInstanceKind Kind;
};

// Adds nothing to the bare world but the parameter that TEST_P needs.
class MovieCaptureWorldTest : public FVQTestWorld, public ::testing::WithParamInterface<FMovieCaptureCase>
{
};
}

TEST_P(MovieCaptureWorldTest, TheSwitchReachesOnlyTheGamesConfiguration)
{
    UVQGameInstance* Game = NewObject<UVQGameInstance>();
    // Fetched before the switch below because one case clears the game's pointer. Holding on to
    // the object lets the test see that nothing wrote to it.
    UVQConfigurationSingleton* Configuration = Game->GetConfigurationSingleton();
    ASSERT_NE(Configuration, nullptr);
    switch (GetParam().Kind)
    {
    case EGameInstanceKind::None:
        break;
    case EGameInstanceKind::Engine:
        World->SetGameInstance(NewObject<UGameInstance>());
        break;
    case EGameInstanceKind::GameWithoutConfiguration:
        // The game instance is of the right class here, so a check of the class alone would not be
        // enough; the command must also cope with a null configuration.
        Game->ConfigurationSingleton = nullptr;
        World->SetGameInstance(Game);
        break;
    case EGameInstanceKind::Game:
        World->SetGameInstance(Game);
        break;
    }
    AVQPlayerControllerConsoleCommands* Controller = Spawn<AVQPlayerControllerConsoleCommands>();
    // The answer is empty in all four cases, as a missing link in the chain is passed over
    // silently.
    EXPECT_EQ(U8Line(Controller->ConsoleCommand(TEXT("MovieCaptureMode true"), false)), "");
    // The flag starts out false, so it may be true only in the complete case.
    EXPECT_EQ(Configuration->GetIsMovieCaptureModeEnabled(), GetParam().Kind == EGameInstanceKind::Game);
}

INSTANTIATE_TEST_SUITE_P(GameInstances, MovieCaptureWorldTest,
                         ::testing::Values(FMovieCaptureCase{"NoGameInstance", EGameInstanceKind::None},
                                           FMovieCaptureCase{"EngineGameInstance", EGameInstanceKind::Engine},
                                           FMovieCaptureCase{"GameWithoutConfiguration",
                                                             EGameInstanceKind::GameWithoutConfiguration},
                                           FMovieCaptureCase{"Game", EGameInstanceKind::Game}),
                         [](const ::testing::TestParamInfo<FMovieCaptureCase>& Info)
                         { return std::string(Info.param.Name); });

namespace
{
class ConsoleCommandMatchTest : public FVQMatchTest
{
protected:
    // Returns what the console printed, which is an empty string for a command that ran without a
    // message.
    std::string Run(APlayerController* Target, const TCHAR* Line) const
    {
        return U8(Target->ConsoleCommand(Line, false));
    }

    // Goes through the game instance instead of a controller, so it can be read before and after a
    // change of map.
    bool MovieCapture() const { return Game()->GetConfigurationSingleton()->GetIsMovieCaptureModeEnabled(); }
};
}

TEST_F(ConsoleCommandMatchTest, MovieCaptureModeReadsTheConsolesFlagWords)
{
    // The rows run in order on one flag, and each finds the state left by the row before. Every
    // expected value differs from its predecessor, so a command that did nothing would fail. The
    // last row follows "YES" for that reason: the missing argument has to switch the flag off.
    const struct
    {
        const TCHAR* Line;
        bool bEnabledAfter;
    } Cases[] = {
        {TEXT("MovieCaptureMode true"), true},   {TEXT("MovieCaptureMode false"), false},
        {TEXT("moviecapturemode 1"), true},      {TEXT("MovieCaptureMode 0"), false},
        {TEXT("MovieCaptureMode On"), true},     {TEXT("MovieCaptureMode off"), false},
        {TEXT("MovieCaptureMode YES"), true},
        // A missing flag reads as false.
        {TEXT("MovieCaptureMode"), false},
    };
    PlayMap();
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(U8(FString(Case.Line)));
        EXPECT_EQ(Run(Controller(), Case.Line), "");
        EXPECT_EQ(MovieCapture(), Case.bEnabledAfter);
    }

    // A word that is no flag runs nothing: the console says so and the flag stays.
    Run(Controller(), TEXT("MovieCaptureMode true"));
    // The flag was set to true first. If "maybe" were read as false, the check below would notice,
    // whereas starting from false it would not.
    EXPECT_NE(Run(Controller(), TEXT("MovieCaptureMode maybe")), "");
    EXPECT_TRUE(MovieCapture());
}

TEST_F(ConsoleCommandMatchTest, TheMovieCaptureFlagOutlivesTheMap)
{
    PlayMap();
    EXPECT_EQ(Run(Controller(), TEXT("MovieCaptureMode true")), "");
    ASSERT_TRUE(MovieCapture());

    // Leaves the match for a different map, which replaces the world and its controllers but not
    // the game instance holding the flag.
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/A"));
    // The travel gets two frames to finish before the map name is asserted.
    TickFrames(2);
    ASSERT_EQ(CurrentMap(), "/Game/Maps/A");
    EXPECT_TRUE(MovieCapture());

    // Back in a match, a controller of the new map switches it off; another controller of the console layer
    // (as the level editor's) reaches the same flag.
    Game()->GotoPlayingState_Url(MatchMap);
    TickFrames(2);
    ASSERT_EQ(CurrentMap(), U8(FString(MatchMap)));
    EXPECT_TRUE(MovieCapture());
    // Controller() is asked anew after the travel instead of being kept in a variable, because the
    // earlier one belonged to the old map's world.
    EXPECT_EQ(Run(Controller(), TEXT("MovieCaptureMode false")), "");
    EXPECT_FALSE(MovieCapture());
    APlayerController* ConsoleLayer = World()->SpawnActor<AVQPlayerControllerConsoleCommands>();
    EXPECT_EQ(Run(ConsoleLayer, TEXT("MovieCaptureMode true")), "");
    EXPECT_TRUE(MovieCapture());
}

// ---- The HUD commands and the craft switch ----

TEST_F(ConsoleCommandMatchTest, HideAndShowFromTheConsoleReachTheInGameControllersHud)
{
    PlayMap();
    UVQInGameWidget* Hud = Controller()->GetInGameWidget();
    ASSERT_NE(Hud, nullptr);
    EXPECT_EQ(Run(Controller(), TEXT("HideUI")), "");
    EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::Hidden);
    // Hidden only, not taken out of the viewport, so the same widget can be shown again.
    EXPECT_TRUE(Hud->IsInViewport());
    // Sent while the HUD is hidden, so that a command which showed it again would be noticed.
    EXPECT_EQ(Run(Controller(), TEXT("TakeMapScreenshotForMenu")), "");
    EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::Hidden) << "the screenshot command does nothing";
    EXPECT_EQ(Run(Controller(), TEXT("showui")), "");
    EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::Visible);

    // The console layer's own bodies (the level editor keeps them) leave the player's HUD alone.
    APlayerController* ConsoleLayer = World()->SpawnActor<AVQPlayerControllerConsoleCommands>();
    // The HUD is visible at this point, so a hide that reached it would show. The empty answer
    // tells that the command exists on this class too.
    EXPECT_EQ(Run(ConsoleLayer, TEXT("HideUI")), "");
    EXPECT_EQ(Hud->GetVisibility(), ESlateVisibility::Visible);
}

TEST_F(ConsoleCommandMatchTest, SwitchVelquinAsksTheServerOnlyFromTheInGameController)
{
    PlayMap();
    UVQPlayerStateSubController* States = Controller()->GetStateSubController();
    // Fixes the starting craft, so that the later comparisons prove a change or the lack of one.
    ASSERT_EQ(*States->VelquinClass, ABP_UFOVelquin_C::StaticClass());

    APlayerController* ConsoleLayer = World()->SpawnActor<AVQPlayerControllerConsoleCommands>();
    // Accepted without a message but without effect, so only VelquinClass can tell this call from
    // the one that works.
    EXPECT_EQ(Run(ConsoleLayer, TEXT("SwitchVelquin Fast")), "");
    EXPECT_EQ(*States->VelquinClass, ABP_UFOVelquin_C::StaticClass());

    EXPECT_EQ(Run(Controller(), TEXT("SwitchVelquin Fast")), "");
    // Checked without a frame in between: with server and player in one process, the request is
    // carried out within the command.
    EXPECT_EQ(*States->VelquinClass, ABP_Fast_C::StaticClass());
    // The name takes the rest of the line; the server's own checks refuse a path.
    EXPECT_EQ(Run(Controller(), TEXT("SwitchVelquin ../Player/UFOVelquin")), "");
    // Had the path been followed, it would have led back to the starting craft UFOVelquin. Still
    // having ABP_Fast_C therefore tells a refusal from a success.
    EXPECT_EQ(*States->VelquinClass, ABP_Fast_C::StaticClass());
}

TEST_F(ConsoleCommandMatchTest, TheInGameControllerHasNoMenuCheatsAndTheMenuCheatsLiveOnlyInTheMenuController)
{
    PlayMap();
    ASSERT_NE(Cast<UVQCheatManager_InGame>(Controller()->CheatManager), nullptr);
    // The menu controller accepts the same command, so it is the controller's cheat manager that
    // decides whether the name is known.
    EXPECT_EQ(Run(Controller(), TEXT("SetProgress Alpha 1")), "Command not recognized: SetProgress Alpha 1");
    // The outer object decides whether the cheats can be made: creation gives null under the
    // in-game controller and under a plain engine one, and an object only under the menu
    // controller.
    EXPECT_EQ(NewObject<UVQCheatManager_Menu>(Controller()), nullptr);
    EXPECT_EQ(NewObject<UVQCheatManager_Menu>(World()->SpawnActor<APlayerController>()), nullptr);
    EXPECT_NE(NewObject<UVQCheatManager_Menu>(World()->SpawnActor<AVQPlayerController_Menu>()), nullptr);
}

// ---- Over the network ----

namespace
{
// Runs a listen server and one client in the same process, each with its own world.
class ControllerNetworkTest : public FVQMatchTest
{
protected:
    static constexpr const TCHAR* TitleMap = TEXT("/Game/Maps/CtrlTitle");

    void SetUp() override
    {
        FVQMatchTest::SetUp();
        Maps.AddMap(TitleMap, nullptr, AVQCtrlBaseTestMenuGameMode::StaticClass());
    }

    void TearDown() override
    {
        // The harness was built on the base fixture's Loop, so it has to go before the base tears
        // down.
        Net.Reset();
        FVQMatchTest::TearDown();
    }

    // The order is fixed: the engine must be booted before the harness uses its loop, the server
    // must run before a client can connect, and the controllers can be compared only once the
    // client has joined.
    void StartNet(const TCHAR* Map)
    {
        ASSERT_EQ(Boot(), 0);
        Net = MakeUnique<FNetTestHarness>(Loop);
        FString Error;
        ASSERT_TRUE(Net->StartServer(Map, Error)) << U8(Error);
        ASSERT_TRUE(Net->AddClient(Error, TEXT("?Name=Client0"))) << U8(Error);
        ASSERT_TRUE(Net->StepUntilClientsJoined());
    }

    // The server's copy of the client's controller.
    APlayerController* ServerSideOfClient() const
    {
        // There is one client, so its connection is entry 0, and the connection's owning actor is
        // that player's controller in the server's world.
        return Cast<APlayerController>(Net->Server().NetDriver()->ClientConnections[0]->OwningActor);
    }

    TUniquePtr<FNetTestHarness> Net;
};
}

TEST_F(ControllerNetworkTest, AClientsCraftSwitchReachesItsControllerOnTheServer)
{
    StartNet(MatchMap);
    // Two objects for one player: this one in the client's world, the next in the server's. The
    // command is typed on the first and its effect is read on the second.
    AVQPlayerController* ClientSide = Cast<AVQPlayerController>(Net->Client(0).PlayerController());
    AVQPlayerController* ServerSide = Cast<AVQPlayerController>(ServerSideOfClient());
    ASSERT_NE(ClientSide, nullptr);
    ASSERT_NE(ServerSide, nullptr);
    ASSERT_EQ(*ServerSide->GetStateSubController()->VelquinClass, ABP_UFOVelquin_C::StaticClass());

    EXPECT_EQ(U8(ClientSide->ConsoleCommand(TEXT("SwitchVelquin Fast"), false)), "");
    UVQPlayerStateSubController* ServerStates = ServerSide->GetStateSubController();
    // The request has to cross the network, so the harness is stepped until it arrives instead of
    // being checked at once.
    EXPECT_TRUE(Net->StepUntil([ServerStates] { return *ServerStates->VelquinClass == ABP_Fast_C::StaticClass(); }));
    AVQPlayerController* Host = Cast<AVQPlayerController>(Net->Server().PlayerController());
    ASSERT_NE(Host, nullptr);
    // The host has a controller of the same class in the same world, so a switch applied to every
    // player would be seen here.
    EXPECT_EQ(*Host->GetStateSubController()->VelquinClass, ABP_UFOVelquin_C::StaticClass()) << "only the caller's";
}

TEST_F(ControllerNetworkTest, OnlyLocalMenuControllersShowTheMainMenu)
{
    StartNet(TitleMap);
    AVQPlayerController_Menu* Host = Cast<AVQPlayerController_Menu>(Net->Server().PlayerController());
    AVQPlayerController_Menu* ServerSide = Cast<AVQPlayerController_Menu>(ServerSideOfClient());
    AVQPlayerController_Menu* ClientSide = Cast<AVQPlayerController_Menu>(Net->Client(0).PlayerController());
    ASSERT_NE(Host, nullptr);
    ASSERT_NE(ServerSide, nullptr);
    ASSERT_NE(ClientSide, nullptr);

    // The controller exists on the server and is of the menu class, but no player sits at it
    // there, so it must not build a widget.
    EXPECT_EQ(ServerSide->GetMainMenuWidget(), nullptr) << "the server's copy of a remote player's controller";
    for (AVQPlayerController_Menu* Local : {Host, ClientSide})
    {
        SCOPED_TRACE(U8(Local->GetWorld()->GetName()));
        // The machines of the network harness have no game viewport to show it on; creation is what counts.
        UUserWidget* Menu = Local->GetMainMenuWidget();
        ASSERT_NE(Menu, nullptr);
        EXPECT_EQ(Menu->GetOwningPlayer(), Local);
    }
    // Each machine makes its own widget; nothing is shared between the two worlds.
    EXPECT_NE(Host->GetMainMenuWidget(), ClientSide->GetMainMenuWidget());
}

// ---- The title-screen controller ----

namespace
{
class MenuControllerTest : public FVQMatchTest
{
protected:
    static constexpr const TCHAR* TitleMap = TEXT("/Game/Maps/CtrlTitle");

    void SetUp() override
    {
        FVQMatchTest::SetUp();
        // The engine starts on the main menu under the game's menu mode; the title map's mode shows the test
        // menu.
        Maps.AddMap(MenuMap, nullptr, AVQGameMode_Menu::StaticClass());
        Maps.AddMap(TitleMap, nullptr, AVQCtrlBaseTestMenuGameMode::StaticClass());
    }

    // Leaves the game on the main menu map, where AVQGameMode_Menu picks the controller. Tests
    // that need the test menu travel on to TitleMap.
    void BootOnMainMenu()
    {
        ASSERT_EQ(Boot(), 0);
        TickFrames(1);
        ASSERT_EQ(CurrentMap(), U8(FString(MenuMap)));
    }

    AVQPlayerController_Menu* Player() const
    {
        // Null if the first player has another controller class, so callers assert the result
        // before using it.
        return Cast<AVQPlayerController_Menu>(World()->GetFirstPlayerController());
    }

    TArray<UUserWidget*> ViewportWidgets() const
    {
        const UViewportWidgetLayer* Layer =
            UViewportWidgetLayer::Find(UViewportWidgetLayer::GetViewportOfWorld(World()));
        // A world whose viewport has no widget layer yet counts as showing nothing, so callers can
        // compare the number with 0.
        return Layer != nullptr ? Layer->GetWidgets() : TArray<UUserWidget*>();
    }

    // Makes a further widget of the menu's own class, so only the order value decides where it
    // stands.
    UUserWidget* AddWidget(int32 ZOrder) const
    {
        UUserWidget* Widget = CreateWidget<UVQCtrlBaseTestMenuWidget>(World());
        Widget->AddToViewport(ZOrder);
        return Widget;
    }
};
}

TEST_F(MenuControllerTest, TheMenuModeGivesTheMenuControllerWithCursorAndMenuCheats)
{
    // Read from the class defaults before Boot(), so these values come from the constructors and
    // not from a game mode or map.
    const AVQPlayerController_Menu* Defaults = GetDefault<AVQPlayerController_Menu>();
    EXPECT_TRUE(Defaults->bShowMouseCursor);
    EXPECT_TRUE(Defaults->bEnableClickEvents);
    EXPECT_EQ(Defaults->DefaultMouseCursor, EMouseCursor::Default);
    EXPECT_EQ(Defaults->CheatClass.Get(), UVQCheatManager_Menu::StaticClass());
    EXPECT_EQ(GetDefault<AVQGameMode_Menu>()->PlayerControllerClass.Get(), AVQPlayerController_Menu::StaticClass());

    BootOnMainMenu();
    AVQPlayerController_Menu* Menu = Player();
    ASSERT_NE(Menu, nullptr);
    EXPECT_EQ(Menu->GetClass(), AVQPlayerController_Menu::StaticClass());
    // The menu mode allows cheats: the engine made the menu's own.
    ASSERT_NE(Cast<UVQCheatManager_Menu>(Menu->CheatManager), nullptr);
    // The controller is the outer of its cheats, which the menu cheat class requires.
    EXPECT_EQ(Menu->CheatManager->GetOuter(), Menu);

    // On the title screen the game's console commands and the match cheats do not exist.
    for (const TCHAR* Command : GameCommands)
    {
        EXPECT_EQ(U8(Menu->ConsoleCommand(Command, false)), "Command not recognized: " + U8(FString(Command)));
    }
    EXPECT_EQ(U8(Menu->ConsoleCommand(TEXT("WinMap"), false)), "Command not recognized: WinMap");
    // SetProgress is known here, unlike WinMap, and an unknown map name gives no message either.
    EXPECT_EQ(U8(Menu->ConsoleCommand(TEXT("SetProgress Nowhere 2"), false)), "");
}

TEST_F(MenuControllerTest, TheLocalMenuControllerShowsOneMenuForTheFirstPlayerAtZOrderZero)
{
    PlayMap(TitleMap);
    AVQPlayerController_Menu* Menu = Player();
    ASSERT_NE(Menu, nullptr);
    UUserWidget* MainMenu = Menu->GetMainMenuWidget();
    ASSERT_NE(MainMenu, nullptr);
    EXPECT_EQ(MainMenu->GetClass(), UVQCtrlBaseTestMenuWidget::StaticClass());
    EXPECT_TRUE(MainMenu->IsInViewport());
    EXPECT_EQ(MainMenu->GetOwningPlayer(), World()->GetFirstPlayerController());

    // Widgets of orders -1, 0 and 1 added later stand behind, after and in front of the menu.
    UUserWidget* Behind = AddWidget(-1);
    UUserWidget* Level = AddWidget(0);
    UUserWidget* Front = AddWidget(1);
    // Lower orders stand further back, and equal orders keep the sequence in which they were
    // added: -1, then the menu with 0, then the later 0, then 1.
    EXPECT_EQ(ViewportWidgets(), (TArray<UUserWidget*>{Behind, MainMenu, Level, Front}));

    // Once made, the menu is never made again, even after it left the viewport.
    Menu->AddMainMenuWidgetToViewport();
    EXPECT_EQ(Menu->GetMainMenuWidget(), MainMenu);
    MainMenu->RemoveFromViewport();
    // The kept widget, not its place in the viewport, decides whether there is anything to do. A
    // second call therefore neither makes a new menu nor puts the removed one back.
    Menu->AddMainMenuWidgetToViewport();
    EXPECT_EQ(Menu->GetMainMenuWidget(), MainMenu);
    EXPECT_FALSE(MainMenu->IsInViewport());
}

TEST_F(MenuControllerTest, WithoutACreatableClassNoMenuIsMade)
{
    BootOnMainMenu();
    AVQPlayerController_Menu* Menu = Player();
    ASSERT_NE(Menu, nullptr);
    // The creatable class has to stay last: once a menu exists it is kept, and a refused class
    // after it would still find a widget.
    const struct
    {
        const char* Name;
        UClass* WidgetClass;
        bool bMade;
    } Cases[] = {
        {"none", nullptr, false},
        {"abstract", UUserWidget::StaticClass(), false},
        {"creatable", UVQCtrlBaseTestMenuWidget::StaticClass(), true},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Menu->MainMenuWidgetClass = Case.WidgetClass;
        Menu->AddMainMenuWidgetToViewport();
        EXPECT_EQ(Menu->GetMainMenuWidget() != nullptr, Case.bMade);
        // Looks at the viewport as well as the getter, as a menu could be made without being
        // shown.
        EXPECT_EQ(ViewportWidgets().Num(), Case.bMade ? 1 : 0);
    }
}
