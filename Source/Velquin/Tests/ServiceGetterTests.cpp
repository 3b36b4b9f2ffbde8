// The service getters and the local-player lookups of the script libraries.

#include "AIController.h"
#include "Engine/LocalPlayer.h"
#include "Foundation/VQBlueprintArchHelper.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQConfigurationSingleton.h"
#include "Foundation/VQLocalPlayer.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "MatchFlow/VQInGameMode.h"
#include "VQGameTest.h"
#include "VQTestItems.h"

// Boots a game and compares what the static lookups answer with what the running game instance,
// world and local players hold. SetUp only registers maps, so a test can still choose its StartMap
// before Boot opens the first world. A later change of map is requested through
// GotoPlayingState_Url and carried out in the frames ticked after it, so the tests tick and then
// assert CurrentMap before looking anything up. The lookups take a world, an actor or a controller
// as their starting point, and null is tried as well.
class ServiceGetterTest : public FVQGameTest
{
protected:
    void SetUp() override
    {
        FVQGameTest::SetUp();
        // The class is the map's game mode. This map supplies the AVQInGameMode that GetGameMode
        // accepts.
        Maps.AddMap(TEXT("/Game/Maps/Match"), nullptr, AVQInGameMode::StaticClass());
        // A map whose first player controller plays for no local player (as a remote player's would).
        Maps.AddMap(
            TEXT("/Game/Maps/RemoteFirst"),
            [this](UWorld& MapWorld) { RemoteController = MapWorld.SpawnActor<APlayerController>(); }, nullptr);
    }

    // Filled by the callback of the RemoteFirst map when that map's world is set up, and null
    // until then. Tests that use it have to load that map first.
    APlayerController* RemoteController = nullptr;
};

TEST_F(ServiceGetterTest, TheSingletonGettersAnswerTheGameInstancesSingletons)
{
    ASSERT_EQ(Boot(), 0);
    const UWorld* MenuWorld = World();
    EXPECT_TRUE(UVQBlueprintArchHelper::ExistSingletons(MenuWorld));
    // Pointers are compared, so a getter that made a new object of the right class would fail.
    EXPECT_EQ(UVQBlueprintArchHelper::GetGamePlaneSingleton(MenuWorld), Game()->GetGamePlaneSingleton());
    EXPECT_EQ(UVQBlueprintArchHelper::GetInGamePawnFactorySingleton(MenuWorld),
              Game()->GetInGamePawnFactorySingleton());
    EXPECT_EQ(UVQBlueprintArchHelper::GetMapManagerSingleton(MenuWorld), Game()->GetMapManagerSingleton());
    EXPECT_EQ(UVQBlueprintArchHelper::GetInGameLogicSingleton_CollectCargo(MenuWorld),
              Game()->GetInGameLogicSingleton_CollectCargo());
    EXPECT_EQ(UVQBlueprintArchHelper::GetInputManagerSingleton(MenuWorld), Game()->GetInputManagerSingleton());
    EXPECT_EQ(UVQBlueprintArchHelper::GetConfigurationSingleton(MenuWorld), Game()->GetConfigurationSingleton());
    // A null world is a valid argument: it means no singletons, and the getter answers null.
    EXPECT_FALSE(UVQBlueprintArchHelper::ExistSingletons(nullptr));
    EXPECT_EQ(UVQBlueprintArchHelper::GetConfigurationSingleton(nullptr), nullptr);
}

TEST_F(ServiceGetterTest, GetGameModeAnswersOnlyAnInGameMode)
{
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    // The menu world does have a game mode. The null expected next is therefore due to its class
    // and not to a missing mode.
    ASSERT_NE(World()->GetAuthGameMode(), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetGameMode(World()), nullptr);
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/Match"));
    TickFrames(2);
    ASSERT_EQ(CurrentMap(), "/Game/Maps/Match");
    EXPECT_EQ(UVQBlueprintArchHelper::GetGameMode(World()), World()->GetAuthGameMode());
    EXPECT_EQ(UVQBlueprintArchHelper::GetGameMode(nullptr), nullptr);
}

TEST_F(ServiceGetterTest, TheLocalPlayerIsFoundWhateverItsControllersPlaceInTheWorldsList)
{
    // Boot opens the map named here, so it has to be set beforehand.
    StartMap = "/Game/Maps/RemoteFirst";
    ASSERT_EQ(Boot(), 0);
    ASSERT_NE(RemoteController, nullptr);
    // This is the condition the test rests on: the first controller in the world has no local
    // player. A lookup that stopped at the first controller would answer null below.
    ASSERT_EQ(World()->GetFirstPlayerController(), RemoteController);
    ULocalPlayer* Local = Game()->GetFirstGamePlayer();
    ASSERT_NE(Local->PlayerController, nullptr);
    // The world settings serve as the context object because they are an actor that every world
    // has.
    AActor* Context = World()->GetWorldSettings();

    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromWorld(World()), Local);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayer(Context), Local);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayerController(Context), Local->PlayerController);
    // Compared with the controller's own answer, so the check holds whether or not a pawn is
    // possessed.
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayerPawn(Context), Local->PlayerController->GetPawn());

    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromController(Local->PlayerController), Local);
    // Being a player controller is not enough, since this one has no local player attached. The
    // next calls try controllers of other kinds and null, and each of them answers null too.
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromController(RemoteController), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromController(World()->SpawnActor<AAIController>()), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromController(
                  World()->SpawnActor<AVQTestNonPlayerController>()),
              nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromController(nullptr), nullptr);
}

TEST_F(ServiceGetterTest, WithoutLocalPlayersTheLookupsAnswerNull)
{
    ASSERT_EQ(Boot(), 0);
    // The player is removed before the map change, so the new world has no local player to make a
    // controller for. The controller spawned by the map's callback must not be taken for one.
    Game()->RemoveLocalPlayer(Game()->GetFirstGamePlayer());
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/RemoteFirst"));
    TickFrames(3);
    ASSERT_EQ(CurrentMap(), "/Game/Maps/RemoteFirst");
    AActor* Context = World()->GetWorldSettings();
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromWorld(World()), nullptr);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayer(Context), nullptr);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayerController(Context), nullptr);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayerPawn(Context), nullptr);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayer(nullptr), nullptr);
}

TEST_F(ServiceGetterTest, GetWorldFromBlueprintAnswersTheObjectsWorld)
{
    ASSERT_EQ(Boot(), 0);
    EXPECT_EQ(UVQBlueprintArchHelper::GetWorldFromBlueprint(World()->GetWorldSettings()), World());
    // An object created without an outer goes into the transient package, which belongs to no
    // world.
    EXPECT_EQ(UVQBlueprintArchHelper::GetWorldFromBlueprint(NewObject<UVQConfigurationSingleton>()), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetWorldFromBlueprint(nullptr), nullptr);
}

// The engine's own game instance and local player: no singletons, and no game local player.
class PlainGameInstanceTest : public FEngineTest
{
};

// This fixture boots with the engine's own classes, so the world is valid and only the game's
// instance class is absent. Each getter has to check the instance's class and answer null on a
// mismatch.
TEST_F(PlainGameInstanceTest, WithTheEnginesGameInstanceThereAreNoSingletons)
{
    ASSERT_EQ(Boot(), 0);
    const UWorld* PlainWorld = World();
    EXPECT_FALSE(UVQBlueprintArchHelper::ExistSingletons(PlainWorld));
    EXPECT_EQ(UVQBlueprintArchHelper::GetGamePlaneSingleton(PlainWorld), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetInGamePawnFactorySingleton(PlainWorld), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetMapManagerSingleton(PlainWorld), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetInGameLogicSingleton_CollectCargo(PlainWorld), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetInputManagerSingleton(PlainWorld), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetConfigurationSingleton(PlainWorld), nullptr);
    // The engine's local player is a local player, but not the game's.
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromWorld(World()), nullptr);
    // The two helpers differ here: this one accepts any local player, while
    // GetLocalPlayerFromWorld answers null for one that is not of the game's class.
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayer(World()->GetWorldSettings()),
              GameInstance()->GetFirstGamePlayer());
}

TEST_F(ServiceGetterTest, WithTwoLocalPlayersTheFirstControllerInTheWorldsOrderWins)
{
    ASSERT_EQ(Boot(), 0);
    FString Error;
    // The new player takes controller id 1, next to the first player's 0. On failure the reason is
    // returned in Error, which the assertion prints.
    ULocalPlayer* Second = Game()->CreateLocalPlayer(1, Error);
    ASSERT_NE(Second, nullptr) << U8(Error);
    // The map is changed once both players exist, so the new world gives each of them a
    // controller.
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/A"));
    TickFrames(3);
    ASSERT_EQ(CurrentMap(), "/Game/Maps/A");
    ULocalPlayer* First = Game()->GetFirstGamePlayer();
    ASSERT_NE(First->PlayerController, nullptr);
    ASSERT_NE(Second->PlayerController, nullptr);
    AActor* Context = World()->GetWorldSettings();
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayer(Context), First);
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromWorld(World()), First);

    // Without the first player's controller, the second one's is the first in the list.
    First->PlayerController->Destroy();
    // The first local player still belongs to the game instance; only its controller is gone.
    // Answering Second shows that the lookup walks the world's controllers and not the instance's
    // list of players.
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayer(Context), Second);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetLocalPlayerController(Context), Second->PlayerController);
    EXPECT_EQ(UVQBlueprintArchHelper::GetLocalPlayerFromWorld(World()), Second);
}
