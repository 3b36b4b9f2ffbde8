/*
 * Sets up the game state, lets players in and gives them pawns. Login spawns and prepares a
 * controller, and PostLogin, called after it, takes the player through HandleStartingNewPlayer to
 * RestartPlayer, which finds a start spot, spawns a pawn and possesses it. The spot saved on the
 * controller at login steers later restarts. Pausing is separate: a list of delegates decides when
 * a pause may be lifted.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/ObserverPawn.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

namespace
{
// Shared by both constructors. Derived constructors run afterwards and can replace any of these
// classes, as AGameMode does with the game state class.
void SetClassDefaults(AGameModeBase& GameMode)
{
    GameMode.GameStateClass = AGameStateBase::StaticClass();
    GameMode.PlayerControllerClass = APlayerController::StaticClass();
    GameMode.PlayerStateClass = APlayerState::StaticClass();
    GameMode.DefaultPawnClass = ADefaultPawn::StaticClass();
    GameMode.SpectatorClass = ASpectatorPawn::StaticClass();
    GameMode.ReplaySpectatorPlayerControllerClass = APlayerController::StaticClass();
    GameMode.DefaultPlayerName = FText::FromString(TEXT("Player"));
}
}

AGameModeBase::AGameModeBase()
    : bStartPlayersAsSpectators(false), bPauseable(true)
{
    SetClassDefaults(*this);
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bStartPlayersAsSpectators(false), bPauseable(true)
{
    SetClassDefaults(*this);
}

// ---- The match ----

void AGameModeBase::InitGame(const FString&, const FString& Options, FString&)
{
    OptionsString = Options;
}

void AGameModeBase::PreInitializeComponents()
{
    Super::PreInitializeComponents();
    UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return;
    }
    // A class cleared by configuration or a subclass falls back to the base game state, so the
    // spawn below has a class to work with.
    if (GameStateClass.Get() == nullptr)
    {
        GameStateClass = AGameStateBase::StaticClass();
    }
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Instigator = GetInstigator();
    // Transient, so the spawned game state is not saved with the map.
    SpawnInfo.ObjectFlags |= RF_Transient;
    GameState = World->SpawnActor<AGameStateBase>(GameStateClass.Get(), SpawnInfo);
    World->SetGameState(GameState);
    if (GameState != nullptr)
    {
        // Set only after the spawn returns, so code that runs while the game state is being
        // spawned cannot rely on this pointer yet.
        GameState->AuthorityGameMode = this;
    }
    // Called even if the spawn failed, so overrides must allow for a null GameState as the base
    // version does.
    InitGameState();
}

void AGameModeBase::InitGameState()
{
    if (GameState != nullptr)
    {
        GameState->GameModeClass = GetClass();
        GameState->SpectatorClass = SpectatorClass;
    }
}

void AGameModeBase::StartPlay()
{
    // The game state sends the same two notifications and also sets the flag that tells clients
    // play has begun. The direct route below serves a mode without a game state.
    if (GameState != nullptr)
    {
        GameState->HandleBeginPlay();
        return;
    }
    if (AWorldSettings* Settings = GetWorldSettings())
    {
        Settings->NotifyBeginPlay();
        Settings->NotifyMatchStarted();
    }
}

bool AGameModeBase::HasMatchStarted() const
{
    return GameState != nullptr && GameState->HasMatchStarted();
}

bool AGameModeBase::HasMatchEnded() const
{
    return GameState != nullptr && GameState->HasMatchEnded();
}

int32 AGameModeBase::GetNumPlayers()
{
    int32 Count = 0;
    if (const UWorld* World = GetWorld())
    {
        for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
        {
            const APlayerState* State = (*It)->PlayerState;
            // The conditional applies to the whole test, so each controller adds 1 or 0. A
            // controller without a player state is counted neither here nor among the spectators.
            Count += State != nullptr && !State->IsOnlyASpectator() ? 1 : 0;
        }
    }
    return Count;
}

int32 AGameModeBase::GetNumSpectators()
{
    int32 Count = 0;
    if (const UWorld* World = GetWorld())
    {
        for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
        {
            const APlayerState* State = (*It)->PlayerState;
            Count += State != nullptr && State->IsOnlyASpectator() ? 1 : 0;
        }
    }
    return Count;
}

// ---- Login ----

void AGameModeBase::PreLogin(const FString&, const FString&, const FUniqueNetIdRepl&, FString&)
{
}

// Success is a non-null controller with an empty ErrorMessage. On failure the result is null, the
// message says why, and no half-prepared controller is left in the world.
APlayerController* AGameModeBase::Login(UPlayer*, ENetRole InRemoteRole, const FString& Portal,
                                        const FString& Options, const FUniqueNetIdRepl& UniqueId,
                                        FString& ErrorMessage)
{
    APlayerController* NewPlayerController = SpawnPlayerController(InRemoteRole, Options);
    if (NewPlayerController == nullptr)
    {
        ErrorMessage = TEXT("Failed to spawn player controller");
        return nullptr;
    }
    ErrorMessage = InitNewPlayer(NewPlayerController, UniqueId, Options, Portal);
    // The text decides, so an override of InitNewPlayer rejects a player simply by returning a
    // message.
    if (!ErrorMessage.IsEmpty())
    {
        NewPlayerController->Destroy();
        return nullptr;
    }
    return NewPlayerController;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
    // Runs before the player is started, so whatever an override sets up here is in place when the
    // pawn is spawned.
    GenericPlayerInitialization(NewPlayer);
    HandleStartingNewPlayer(NewPlayer);
}

void AGameModeBase::Logout(AController*)
{
}

APlayerController* AGameModeBase::SpawnPlayerController(ENetRole InRemoteRole, const FString&)
{
    UWorld* World = GetWorld();
    if (World == nullptr || PlayerControllerClass.Get() == nullptr)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Instigator = GetInstigator();
    SpawnInfo.ObjectFlags |= RF_Transient;
    // Construction is deferred so that the local flag can be set first. FinishSpawningActor must
    // then follow on every path that has a controller, or the actor stays unfinished.
    SpawnInfo.bDeferConstruction = true;
    APlayerController* NewPlayerController =
        World->SpawnActor<APlayerController>(PlayerControllerClass.Get(), FTransform::Identity, SpawnInfo);
    if (NewPlayerController != nullptr)
    {
        // A local player's controller knows it is local before it is initialised.
        if (InRemoteRole == ROLE_SimulatedProxy)
        {
            NewPlayerController->SetAsLocalPlayerController();
        }
        UGameplayStatics::FinishSpawningActor(NewPlayerController, FTransform::Identity);
    }
    return NewPlayerController;
}

FString AGameModeBase::InitNewPlayer(APlayerController* NewPlayerController, const FUniqueNetIdRepl&,
                                     const FString& Options, const FString& Portal)
{
    // The caller must pass a controller; Login has already dealt with a failed spawn.
    check(NewPlayerController != nullptr);
    FString ErrorMessage;
    if (NewPlayerController->PlayerState != nullptr)
    {
        // Numbers are used up only by controllers with a player state. This must come before the
        // default name below, which contains the number.
        NewPlayerController->PlayerState->SetPlayerId(NextPlayerId++);
    }
    // FindPlayerStart falls back to the world settings, so a map without player starts still
    // passes; only a null result is an error. The remaining steps run even then, and Login
    // destroys the controller afterwards.
    if (AActor* const StartSpot = FindPlayerStart(NewPlayerController, Portal))
    {
        FRotator InitialRotation = StartSpot->GetActorRotation();
        InitialRotation.Roll = 0.0f;
        NewPlayerController->SetInitialLocationAndRotation(StartSpot->GetActorLocation(), InitialRotation);
        // Remembered for later restarts: ShouldSpawnAtStartSpot accepts a valid saved spot, so a
        // player who came in through a named portal keeps returning to it.
        NewPlayerController->StartSpot = StartSpot;
    }
    else
    {
        ErrorMessage = TEXT("Failed to find PlayerStart");
    }
    // Only the exact value 1 asks for spectating; SpectatorOnly=true does not match.
    if (UGameplayStatics::ParseOption(Options, TEXT("SpectatorOnly")) == TEXT("1") || MustSpectate(NewPlayerController))
    {
        NewPlayerController->StartSpectatingOnly();
    }
    // Names are cut to 20 characters, so one of 25 loses its last 5.
    FString InName = UGameplayStatics::ParseOption(Options, TEXT("Name")).Left(20);
    if (InName.IsEmpty() && NewPlayerController->PlayerState != nullptr)
    {
        // With the default name Player and id 7 the player becomes Player7.
        InName = FString::Printf(TEXT("%s%d"), *DefaultPlayerName.ToString(),
                                 NewPlayerController->PlayerState->GetPlayerId());
    }
    ChangeName(NewPlayerController, InName, false);
    return ErrorMessage;
}

void AGameModeBase::GenericPlayerInitialization(AController*)
{
}

void AGameModeBase::ChangeName(AController* Controller, const FString& NewName, bool)
{
    // An empty name is ignored, so the old one stays. InitNewPlayer relies on this when it has
    // neither a requested name nor a player state.
    if (Controller != nullptr && Controller->PlayerState != nullptr && !NewName.IsEmpty())
    {
        Controller->PlayerState->SetPlayerName(NewName);
    }
}

void AGameModeBase::HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer)
{
    // A player refused here stays without a pawn until something else calls RestartPlayer.
    if (!bStartPlayersAsSpectators && !MustSpectate(NewPlayer) && PlayerCanRestart(NewPlayer))
    {
        RestartPlayer(NewPlayer);
    }
}

bool AGameModeBase::MustSpectate_Implementation(APlayerController* NewPlayerController) const
{
    // A null controller is not a spectator. RestartPlayerAtPlayerStart depends on this, since its
    // cast gives null for controllers that are not player controllers, and those must still get
    // pawns.
    return NewPlayerController != nullptr && NewPlayerController->PlayerState != nullptr
        && NewPlayerController->PlayerState->IsOnlyASpectator();
}

// ---- Restarting players ----

bool AGameModeBase::PlayerCanRestart_Implementation(APlayerController* Player)
{
    return Player != nullptr && !Player->IsPendingKillPending() && Player->CanRestartPlayer();
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
    if (NewPlayer == nullptr || NewPlayer->IsPendingKillPending())
    {
        return;
    }
    AActor* StartSpot = FindPlayerStart(NewPlayer);
    // FindPlayerStart can be overridden and may return null; the spot saved at login is then the
    // last resort.
    if (StartSpot == nullptr && NewPlayer->StartSpot.IsValid())
    {
        UE_LOG(LogGameMode, Warning, TEXT("RestartPlayer: no player start found, using the last start spot"));
        StartSpot = NewPlayer->StartSpot.Get();
    }
    // The spot may still be null here; the callee logs that and stops.
    RestartPlayerAtPlayerStart(NewPlayer, StartSpot);
}

void AGameModeBase::RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot)
{
    if (NewPlayer == nullptr || NewPlayer->IsPendingKillPending())
    {
        return;
    }
    if (StartSpot == nullptr)
    {
        UE_LOG(LogGameMode, Warning, TEXT("RestartPlayerAtPlayerStart: no start spot for %s"), *NewPlayer->GetName());
        return;
    }
    // Checked again here because this method can be called directly, without the tests in
    // HandleStartingNewPlayer.
    if (MustSpectate(Cast<APlayerController>(NewPlayer)))
    {
        return;
    }
    FRotator SpawnRotation = StartSpot->GetActorRotation();
    if (NewPlayer->GetPawn() != nullptr)
    {
        // A controller that has a pawn keeps it.
        SpawnRotation = NewPlayer->GetPawn()->GetActorRotation();
    }
    else if (GetDefaultPawnClassForController(NewPlayer) != nullptr)
    {
        APawn* NewPawn = SpawnDefaultPawnFor(NewPlayer, StartSpot);
        if (IsValid(NewPawn))
        {
            NewPlayer->SetPawn(NewPawn);
        }
    }
    // Catches both ways to end up without a pawn: no pawn class for this controller, or a spawn
    // that failed.
    if (!IsValid(NewPlayer->GetPawn()))
    {
        FailedToRestartPlayer(NewPlayer);
        return;
    }
    // Lets an override prepare the spot once a pawn is certain but before it is possessed.
    InitStartSpot(StartSpot, NewPlayer);
    FinishRestartPlayer(NewPlayer, SpawnRotation);
}

void AGameModeBase::FailedToRestartPlayer(AController* NewPlayer)
{
    UE_LOG(LogGameMode, Warning, TEXT("%s could not be given a pawn"),
           NewPlayer != nullptr ? *NewPlayer->GetName() : TEXT("A player"));
}

void AGameModeBase::FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation)
{
    // Also runs for a pawn the controller already had, so a restart possesses it again.
    NewPlayer->Possess(NewPlayer->GetPawn());
    // Possession may destroy the pawn.
    if (!IsValid(NewPlayer->GetPawn()))
    {
        FailedToRestartPlayer(NewPlayer);
        return;
    }
    // Applied after possession so that this is the rotation that stands. Pitch is kept and roll
    // dropped: a spot with pitch 10, yaw 90 and roll 5 gives a view of pitch 10, yaw 90.
    FRotator NewControllerRotation = StartRotation;
    NewControllerRotation.Roll = 0.0f;
    NewPlayer->SetControlRotation(NewControllerRotation);
    SetPlayerDefaults(NewPlayer->GetPawn());
}

AActor* AGameModeBase::FindPlayerStart_Implementation(AController* Player, const FString& IncomingName)
{
    UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return nullptr;
    }
    // A matching tag wins over the saved spot, so a portal name given at login is honoured. A name
    // that matches no start is not an error; the search goes on below.
    if (!IncomingName.IsEmpty())
    {
        const FName IncomingTag(*IncomingName);
        for (TActorIterator<APlayerStart> It(World); It; ++It)
        {
            if (It->PlayerStartTag == IncomingTag)
            {
                return *It;
            }
        }
    }
    // Tested before Player is used: the default check also rejects a null controller, which then
    // gets a start from ChoosePlayerStart.
    if (ShouldSpawnAtStartSpot(Player))
    {
        if (AActor* PlayerStartSpot = Player->StartSpot.Get())
        {
            return PlayerStartSpot;
        }
    }
    AActor* BestStart = ChoosePlayerStart(Player);
    if (BestStart == nullptr)
    {
        // No player start: the origin, where the world settings are.
        BestStart = World->GetWorldSettings();
    }
    return BestStart;
}

AActor* AGameModeBase::ChoosePlayerStart_Implementation(AController*)
{
    UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return nullptr;
    }
    TActorIterator<APlayerStart> It(World);
    // Takes the first start the iterator yields, without weighing the others; override this to
    // spread players out. Null means the map has none.
    return It ? *It : nullptr;
}

bool AGameModeBase::ShouldSpawnAtStartSpot_Implementation(AController* Player)
{
    return Player != nullptr && Player->StartSpot.IsValid();
}

APawn* AGameModeBase::SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot)
{
    // No pitch or roll.
    FRotator StartRotation = FRotator::ZeroRotator;
    // Only yaw is copied, so a tilted start spot does not tilt the pawn: pitch 10, yaw 90 becomes
    // pitch 0, yaw 90. StartSpot must not be null.
    StartRotation.Yaw = StartSpot->GetActorRotation().Yaw;
    return SpawnDefaultPawnAtTransform(NewPlayer, FTransform(StartRotation, StartSpot->GetActorLocation()));
}

APawn* AGameModeBase::SpawnDefaultPawnAtTransform_Implementation(AController* NewPlayer,
                                                                 const FTransform& SpawnTransform)
{
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Instigator = GetInstigator();
    SpawnInfo.ObjectFlags |= RF_Transient;
    // Asked per controller, so an override can give different players different pawns.
    UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
    APawn* ResultPawn = GetWorld()->SpawnActor<APawn>(PawnClass, SpawnTransform, SpawnInfo);
    UE_CLOG(ResultPawn == nullptr, LogGameMode, Warning, TEXT("Could not spawn a pawn of class %s"),
            PawnClass != nullptr ? *PawnClass->GetName() : TEXT("none"));
    return ResultPawn;
}

void AGameModeBase::InitStartSpot_Implementation(AActor*, AController*)
{
}

UClass* AGameModeBase::GetDefaultPawnClassForController_Implementation(AController*)
{
    return DefaultPawnClass.Get();
}

// ---- Pause and cheats ----

bool AGameModeBase::SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate)
{
    // A refused request leaves no trace: nothing joins the list and the pause state stays as it
    // was.
    if (!AllowPausing(PC))
    {
        return false;
    }
    // Each accepted request adds its own delegate, even during a pause, and ClearPause needs the
    // consent of them all.
    Pausers.Add(CanUnpauseDelegate);
    // The first pauser holds the pause (the game mode itself for a pauser without a player state, so that an
    // accepted pause always pauses).
    AWorldSettings* Settings = GetWorldSettings();
    if (Settings != nullptr && Settings->GetPauserPlayerState<AInfo>() == nullptr)
    {
        AInfo* PauserState = PC != nullptr ? static_cast<AInfo*>(PC->PlayerState) : nullptr;
        Settings->SetPauserPlayerState(PauserState != nullptr ? PauserState : this);
    }
    return true;
}

// Returns true only if no pauser objects any more. Those that agree are removed even when another
// refuses, so they are not asked again on the next call.
bool AGameModeBase::ClearPause()
{
    // A pauser that gives no answer agrees.
    for (int32 Index = Pausers.Num() - 1; Index >= 0; --Index)
    {
        // Walking backwards keeps the removal from skipping entries: with three pausers, removing
        // index 1 moves index 2 down to 1, which has already been visited. IsBound comes first
        // because an unbound delegate must not be executed.
        if (!Pausers[Index].IsBound() || Pausers[Index].Execute())
        {
            Pausers.RemoveAt(Index);
        }
    }
    if (Pausers.Num() > 0)
    {
        return false;
    }
    if (AWorldSettings* Settings = GetWorldSettings())
    {
        Settings->SetPauserPlayerState(nullptr);
    }
    return true;
}

bool AGameModeBase::AllowPausing(APlayerController*)
{
    // A standalone game can pause even with bPauseable off; the flag matters only in network
    // games.
    return bPauseable || GetNetMode() == NM_Standalone;
}

bool AGameModeBase::AllowCheats(APlayerController*)
{
    return GetNetMode() == NM_Standalone;
}
