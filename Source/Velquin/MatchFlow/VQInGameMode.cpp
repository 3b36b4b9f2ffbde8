/*
 * Carries a match from login to the final record. Spawning a craft, pausing and running out of
 * time leave requests in pending fields, and Tick applies the match's own request through the end
 * and begin hooks before it counts the clock down. Those hooks do the work tied to a change of
 * state: hiding pop-ups, freezing or releasing crafts, recording winners. A player usually passes
 * through the spawn routine twice, first for a spectator pawn and then for a craft.
 */
#include "MatchFlow/VQInGameMode.h"

#include "Craft/VQInGamePawnFactorySingleton.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "Foundation/VQBlueprintArchHelper.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQGameInstance.h"
#include "Foundation/VQInGameEvents.h"
#include "Foundation/VQNames.h"
#include "GameFramework/ObserverPawn.h"
#include "LevelObjects/VQPlayerSpawnPlatformTemplate.h"
#include "LevelObjects/VQPopupMessageTemplate.h"
#include "Maps/VQMapManagerSingleton.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"
#include "MatchFlow/VQPlayerStateSubController.h"
#include "Persistence/VQPersistentProgressManager.h"
#include "Persistence/VQPersistentScoreManager.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
// The controllers of the world in list order, taken before handlers that may change the list run.
TArray<APlayerController*> SnapshotPlayerControllers(const UWorld* World)
{
    TArray<APlayerController*> Controllers;
    for (auto It = World->GetPlayerControllerIterator(); It; ++It)
    {
        // The iterator yields weak pointers, so a controller already destroyed comes back as null
        // and is left out.
        if (APlayerController* Controller = It->Get())
        {
            Controllers.Add(Controller);
        }
    }
    return Controllers;
}
}

AVQInGameMode::AVQInGameMode()
    : InGameEventsClass(UVQInGameEvents::StaticClass())
{
    GameStateClass = AVQGameState::StaticClass();
    PlayerStateClass = AVQPlayerState::StaticClass();
    // Class finders work only inside a constructor; being static, this one looks the Blueprint up
    // once. If the asset is not found, the native controller class takes its place.
    static const ConstructorHelpers::FClassFinder<APlayerController> ContentController(
        *GetLoadableBlueprintClassPath(TEXT("/Game/Blueprints/InGame/PlayerControllers/BP_DefaultPlayerController")));
    PlayerControllerClass =
        ContentController.Succeeded() ? *ContentController.Class : AVQPlayerController::StaticClass();
    MinRespawnDelay = 1.0f;
}

void AVQInGameMode::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
    Super::InitGame(MapName, Options, ErrorMessage);
    // The property accepts any UObject class, so the type is checked here. The parent's InitGame
    // has already spawned a dynamic level's items by now, which means InGameEvents is still null
    // while they are being made.
    UClass* EventsClass = InGameEventsClass;
    if (EventsClass != nullptr && EventsClass->IsChildOf(UVQInGameEvents::StaticClass()))
    {
        InGameEvents = NewObject<UVQInGameEvents>(GetOuter(), EventsClass);
    }
}

void AVQInGameMode::PostLogin(APlayerController* NewPlayer)
{
    AVQPlayerController* InGameController = Cast<AVQPlayerController>(NewPlayer);
    // A controller without a local player on this machine belongs to a remote client.
    if (InGameController != nullptr && UVQBlueprintArchHelper::GetLocalPlayerFromController(NewPlayer) == nullptr)
    {
        InGameController->Client_ServerRequestsPlayerState();
    }
    Super::PostLogin(NewPlayer);
}

// Replaces the engine's own conditions for a restart; whether the player gets a spectator pawn or
// a craft is decided later, in SpawnDefaultPawnFor.
bool AVQInGameMode::PlayerCanRestart_Implementation(APlayerController* /*Player*/)
{
    return true;
}

AActor* AVQInGameMode::ChoosePlayerStart_Implementation(AController* Player)
{
    // The iterator tests false when the world holds no platform, and only then does the engine
    // choose.
    TActorIterator<AVQPlayerSpawnPlatformTemplate> FirstPlatform(GetWorld());
    if (FirstPlatform)
    {
        return *FirstPlatform;
    }
    return Super::ChoosePlayerStart_Implementation(Player);
}

void AVQInGameMode::InitStartSpot_Implementation(AActor* StartSpot, AController* NewPlayer)
{
    if (AVQPlayerSpawnPlatformTemplate* Platform = Cast<AVQPlayerSpawnPlatformTemplate>(StartSpot))
    {
        Platform->PlayerSpawned(NewPlayer);
    }
}

APawn* AVQInGameMode::SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot)
{
    // Only the yaw is kept, so a tilted start spot does not tilt the pawn: pitch 10, yaw 90, roll
    // 5 becomes 0, 90, 0.
    const FRotator Rotation(0.0f, StartSpot->GetActorRotation().Yaw, 0.0f);
    AVQPlayerSpawnPlatformTemplate* Platform = Cast<AVQPlayerSpawnPlatformTemplate>(StartSpot);
    const FVector Location = Platform != nullptr ? Platform->GetPlayerStartLocation() : StartSpot->GetActorLocation();
    return SpawnDefaultPawnFor(NewPlayer, Location, Rotation);
}

// Picks the pawn from the player's current state. A controller of another class, or one without
// the game's player state, skips the spectator step and goes straight to the craft. The result is
// null when the factory is missing or returns no craft, and then neither state request is made.
APawn* AVQInGameMode::SpawnDefaultPawnFor(AController* NewPlayer, const FVector& Location, const FRotator& Rotation)
{
    AVQPlayerController* InGameController = Cast<AVQPlayerController>(NewPlayer);
    const AVQPlayerState* State =
        InGameController != nullptr ? Cast<AVQPlayerState>(InGameController->PlayerState) : nullptr;
    if (State != nullptr && State->CurrentInGamePlayerState != VQInGamePlayerState::WaitingToSpawn)
    {
        // This is a request, not the change itself: until CurrentInGamePlayerState reads
        // WaitingToSpawn, a further call hands out another spectator pawn.
        InGameController->PendingInGamePlayerState = VQInGamePlayerState::WaitingToSpawn;
        return GetWorld()->SpawnActor<ASpectatorPawn>(ASpectatorPawn::StaticClass(), Location, Rotation);
    }

    UClass* CraftClass = nullptr;
    if (InGameController != nullptr && InGameController->GetStateSubController() != nullptr)
    {
        // The sub-controller's class wins even when it is null; DefaultPawnClass is considered
        // only when there is no sub-controller.
        CraftClass = InGameController->GetStateSubController()->VelquinClass;
    }
    else if (*DefaultPawnClass != nullptr && DefaultPawnClass->IsChildOf(APawn::StaticClass()))
    {
        CraftClass = DefaultPawnClass;
    }
    const UVQGameInstance* Game = Cast<UVQGameInstance>(GetGameInstance());
    UVQInGamePawnFactorySingleton* Factory = Game != nullptr ? Game->GetInGamePawnFactorySingleton() : nullptr;
    AVQVelquinTemplate* Craft =
        Factory != nullptr ? Factory->SpawnInGamePawn(GetWorld(), CraftClass, Location, Rotation) : nullptr;
    if (Craft == nullptr)
    {
        return nullptr;
    }
    // Completes the deferred spawn at the transform the craft already has. It comes before the
    // broadcast, so listeners receive a fully constructed craft.
    Craft->FinishSpawning(Craft->GetActorTransform());
    // The first craft ends the warm-up. The next Tick applies the request and starts the clock; a
    // respawn during Playing leaves the match state alone.
    if (GetInGameState() == VQInGameState::Warmup)
    {
        PendingInGameState = VQInGameState::Playing;
    }
    if (InGameController != nullptr)
    {
        InGameController->PendingInGamePlayerState = VQInGamePlayerState::Playing;
    }
    if (InGameEvents != nullptr)
    {
        InGameEvents->OnPlayerVelquinSpawned.Broadcast(Craft);
    }
    return Craft;
}

bool AVQInGameMode::SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate)
{
    const FName State = GetInGameState();
    if (State != VQInGameState::Playing && State != VQInGameState::Warmup)
    {
        return false;
    }
    return Super::SetPause(PC, CanUnpauseDelegate);
}

void AVQInGameMode::Tick(float DeltaSeconds)
{
    // Applied before the clock, so a match that has just become Playing loses time in this same
    // tick, and one that has just left it does not.
    MoveToPendingInGameState();
    AVQGameState* State = Cast<AVQGameState>(GameState);
    if (GetInGameState() != VQInGameState::Playing || State == nullptr)
    {
        return;
    }
    float Remaining = State->GetRemainingGameTimeSeconds() - DeltaSeconds;
    // The negated test also catches NaN, which fails every comparison. With 0.010 s left and a
    // frame of 0.016 s the result is -0.006, which is stored as 0 and ends the match.
    if (!(Remaining >= 0.0f))
    {
        Remaining = 0.0f;
    }
    // Stored before the time-out runs, so whatever reacts to the loss already reads 0.
    State->SetRemainingGameTimeSeconds(Remaining);
    if (Remaining > 0.0f)
    {
        return;
    }
    RunOutOfTime();
}

void AVQInGameMode::RunOutOfTime()
{
    // Only requested here: the players below are set to lost while the match is still Playing, and
    // the end and begin hooks run on a later tick.
    PendingInGameState = VQInGameState::Ended;
    for (APlayerController* Controller : SnapshotPlayerControllers(GetWorld()))
    {
        if (AVQPlayerController* InGameController = Cast<AVQPlayerController>(Controller))
        {
            InGameController->SetInGamePlayerStateToLost(NSLOCTEXT("", "Time is up", "Time is up"));
        }
    }
}

int32 AVQInGameMode::GetPlayerTotalScore(AVQPlayerController* /*PlayerController*/)
{
    return 0;
}

void AVQInGameMode::EndCurrentInGameState_Implementation(FName currentState, FName nextState)
{
    // The parent has set the game state to None and told the listeners when this returns, so the
    // test below must use the parameters and not GetInGameState.
    Super::EndCurrentInGameState_Implementation(currentState, nextState);
    if (currentState == VQInGameState::Playing && nextState == VQInGameState::Ended)
    {
        HideShownPopupMessages();
    }
}

// Acts on pairs of states, not on the new state alone. Entering Pause from Warmup freezes nothing,
// and a match that reaches Ended from anything but Playing records no winners.
void AVQInGameMode::BeginNewInGameState_Implementation(FName newState, FName prevState)
{
    Super::BeginNewInGameState_Implementation(newState, prevState);
    if (newState == VQInGameState::Pause && prevState == VQInGameState::Playing)
    {
        SetCraftsFrozen(true);
    }
    else if (newState == VQInGameState::Playing && prevState == VQInGameState::Pause)
    {
        SetCraftsFrozen(false);
    }
    else if (newState == VQInGameState::Ended && prevState == VQInGameState::Playing)
    {
        RecordLocalWinners();
    }
}

void AVQInGameMode::SetCraftsFrozen(bool bFrozen)
{
    for (TActorIterator<AVQVelquinTemplate> It(GetWorld()); It; ++It)
    {
        It->IsUnmovableAndIndestructibleAndIgnoringInput = bFrozen;
        if (It->HasAuthority())
        {
            // The engine runs a rep-notify only where a replicated value arrives, so the authority
            // calls it by hand to get the same effect.
            It->OnRep_IsUnmovableAndIndestructibleAndIgnoringInput();
        }
    }
}

void AVQInGameMode::HideShownPopupMessages()
{
    // Taken first: the hidden events run scripts that may spawn or destroy markers.
    TArray<TWeakObjectPtr<AVQPopupMessageTemplate>> Shown;
    for (TActorIterator<AVQPopupMessageTemplate> It(GetWorld()); It; ++It)
    {
        if (It->GetIsMessageShown())
        {
            Shown.Add(*It);
        }
    }
    for (const TWeakObjectPtr<AVQPopupMessageTemplate>& Marker : Shown)
    {
        // A marker destroyed by the hidden event of an earlier one is stale by now and is skipped.
        if (Marker.IsValid())
        {
            Marker->HideMessage();
        }
    }
}

// Covers only winners who play on this machine: a listen server records its host but not the
// remote clients, and a dedicated server records nobody.
void AVQInGameMode::RecordLocalWinners()
{
    UVQGameInstance* Game = Cast<UVQGameInstance>(GetGameInstance());
    if (Game == nullptr)
    {
        return;
    }
    const FVQMapInfo MapInfo = Game->GetMapManagerSingleton()->GetCurrentMapInfo(GetWorld());
    for (APlayerController* Controller : SnapshotPlayerControllers(GetWorld()))
    {
        AVQPlayerController* InGameController = Cast<AVQPlayerController>(Controller);
        const AVQPlayerState* State =
            InGameController != nullptr ? Cast<AVQPlayerState>(InGameController->PlayerState) : nullptr;
        // The null test must come first: State is null whenever InGameController is, which keeps
        // the later operands from dereferencing it.
        if (State == nullptr || Cast<ULocalPlayer>(InGameController->Player) == nullptr ||
            State->CurrentInGamePlayerState != VQInGamePlayerState::Won)
        {
            continue;
        }
        Game->GetPersistentScoreManager()->UpdateHighestScore(MapInfo, GetPlayerTotalScore(InGameController));
        // Passes the index after the map just won: winning the map at index 2 reports 3.
        Game->GetPersistentProgressManager()->UpdateHighestMapIndex(Game->CurrentMapCollection,
                                                                    Game->CurrentMapCollectionMapIndex + 1);
    }
}
