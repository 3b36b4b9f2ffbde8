/*
 * Runs a match as a state machine on top of the base game mode. StartPlay, Tick and player
 * arrivals ask whether the match may start or end, and state changes go through SetMatchState,
 * which stores the state, runs its handler and then tells the game state. The player counters kept
 * by PostLogin and Logout feed the start test, so they must be current before it is asked.
 */
#include "GameFramework/GameMode.h"

#include "Engine/World.h"
#include "GameFramework/GameState.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

namespace MatchState
{
const FName EnteringMap(TEXT("EnteringMap"));
const FName WaitingToStart(TEXT("WaitingToStart"));
const FName InProgress(TEXT("InProgress"));
const FName WaitingPostMatch(TEXT("WaitingPostMatch"));
const FName LeavingMap(TEXT("LeavingMap"));
const FName Aborted(TEXT("Aborted"));
}

AGameMode::AGameMode()
    : bDelayedStart(false), MatchState(MatchState::EnteringMap)
{
    // Replaces the class set by the base constructor: SetMatchState passes the state on only to an
    // AGameState.
    GameStateClass = AGameState::StaticClass();
    PrimaryActorTick.bCanEverTick = true;
}

AGameMode::AGameMode(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bDelayedStart(false), MatchState(MatchState::EnteringMap)
{
    GameStateClass = AGameState::StaticClass();
    PrimaryActorTick.bCanEverTick = true;
}

bool AGameMode::IsMatchInProgress() const
{
    return MatchState == MatchState::InProgress;
}

bool AGameMode::HasMatchStarted() const
{
    // Stays true once the match is over, left or aborted, which is why StartMatch cannot start a
    // finished match again.
    return MatchState != MatchState::EnteringMap && MatchState != MatchState::WaitingToStart;
}

bool AGameMode::HasMatchEnded() const
{
    // True only in the post-match state; leaving the map or aborting does not count as ended here.
    return MatchState == MatchState::WaitingPostMatch;
}

bool AGameMode::ReadyToStartMatch_Implementation()
{
    // Holds back the automatic start only. A direct call to StartMatch does not ask this method
    // and still works.
    if (bDelayedStart)
    {
        return false;
    }
    // Bots count, spectators and travelling players do not: 0 players and 1 bot give 1 > 0, so the
    // match may start.
    return MatchState == MatchState::WaitingToStart && NumPlayers + NumBots > 0;
}

bool AGameMode::ReadyToEndMatch_Implementation()
{
    // By default a match never ends by itself; it runs until EndMatch is called or an override
    // returns true.
    return false;
}

void AGameMode::StartMatch()
{
    if (HasMatchStarted())
    {
        return;
    }
    SetMatchState(MatchState::InProgress);
}

void AGameMode::EndMatch()
{
    // Ending a match that is not running does nothing, so a waiting match cannot jump to the
    // post-match state.
    if (IsMatchInProgress())
    {
        SetMatchState(MatchState::WaitingPostMatch);
    }
}

void AGameMode::StartToLeaveMap()
{
    SetMatchState(MatchState::LeavingMap);
}

void AGameMode::AbortMatch()
{
    SetMatchState(MatchState::Aborted);
}

void AGameMode::StartPlay()
{
    // This mode begins play through its match states, not the base's way.
    if (MatchState == MatchState::EnteringMap)
    {
        SetMatchState(MatchState::WaitingToStart);
    }
    if (MatchState == MatchState::WaitingToStart && ReadyToStartMatch())
    {
        StartMatch();
    }
}

void AGameMode::PostLogin(APlayerController* NewPlayer)
{
    // Counted before the base call, which leads to HandleStartingNewPlayer and its start test.
    // With the first loaded player NumPlayers goes from 0 to 1 and the match can start within this
    // very login; counted afterwards, it would wait for a later tick.
    if (MustSpectate(NewPlayer))
    {
        ++NumSpectators;
    }
    else if (NewPlayer->HasClientLoadedCurrentWorld())
    {
        ++NumPlayers;
    }
    else
    {
        ++NumTravellingPlayers;
    }
    Super::PostLogin(NewPlayer);
}

void AGameMode::Logout(AController* Exiting)
{
    if (APlayerController* PlayerController = Cast<APlayerController>(Exiting))
    {
        if (MustSpectate(PlayerController))
        {
            // The clamp keeps the counters from going negative, which would hide real players from
            // the start test.
            NumSpectators = FMath::Max(NumSpectators - 1, 0);
        }
        else if (PlayerController->HasClientLoadedCurrentWorld())
        {
            NumPlayers = FMath::Max(NumPlayers - 1, 0);
        }
        else
        {
            NumTravellingPlayers = FMath::Max(NumTravellingPlayers - 1, 0);
        }
    }
    Super::Logout(Exiting);
}

int32 AGameMode::GetNumPlayers()
{
    return NumPlayers + NumBots;
}

int32 AGameMode::GetNumSpectators()
{
    return NumSpectators;
}

void AGameMode::HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer)
{
    // Returns before the start test too, so a spectator's arrival does not start the match.
    if (bStartPlayersAsSpectators || MustSpectate(NewPlayer))
    {
        return;
    }
    // A late joiner gets a pawn here. If the match starts below instead, HandleMatchHasStarted
    // spawns this player along with the others.
    if (IsMatchInProgress() && PlayerCanRestart(NewPlayer))
    {
        RestartPlayer(NewPlayer);
    }
    else if (MatchState == MatchState::WaitingToStart && ReadyToStartMatch())
    {
        // Starts at once rather than at the next tick.
        StartMatch();
    }
}

bool AGameMode::PlayerCanRestart_Implementation(APlayerController* Player)
{
    return IsMatchInProgress() && Super::PlayerCanRestart_Implementation(Player);
}

void AGameMode::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (MatchState == MatchState::WaitingToStart && ReadyToStartMatch())
    {
        UE_LOG(LogGameMode, Log, TEXT("%s is ready to start the match"), *GetName());
        StartMatch();
    }
    // Tested separately rather than as an else, so a match started just above can also end in the
    // same tick.
    if (MatchState == MatchState::InProgress && ReadyToEndMatch())
    {
        EndMatch();
    }
}

void AGameMode::SetMatchState(FName NewState)
{
    // Setting the current state again is ignored, so a handler runs once per change.
    if (MatchState == NewState)
    {
        return;
    }
    UE_LOG(LogGameMode, Log, TEXT("Match state: %s"), *NewState.ToString());
    // Stored before the handlers run: HandleMatchHasStarted restarts players through
    // PlayerCanRestart, which refuses unless the state is already InProgress.
    MatchState = NewState;
    OnMatchStateSet();
    if (AGameState* MatchGameState = Cast<AGameState>(GameState))
    {
        MatchGameState->SetMatchState(NewState);
    }
}

void AGameMode::OnMatchStateSet()
{
    if (MatchState == MatchState::WaitingToStart)
    {
        HandleMatchIsWaitingToStart();
    }
    else if (MatchState == MatchState::InProgress)
    {
        HandleMatchHasStarted();
    }
    else if (MatchState == MatchState::WaitingPostMatch)
    {
        HandleMatchHasEnded();
    }
    else if (MatchState == MatchState::LeavingMap)
    {
        HandleLeavingMap();
    }
    else if (MatchState == MatchState::Aborted)
    {
        HandleMatchAborted();
    }
}

void AGameMode::HandleMatchIsWaitingToStart()
{
    // Actors begin play now unless the match is about to start (which begins play itself).
    if (!ReadyToStartMatch())
    {
        if (AWorldSettings* Settings = GetWorldSettings())
        {
            Settings->NotifyBeginPlay();
        }
    }
}

void AGameMode::HandleMatchHasStarted()
{
    UWorld* World = GetWorld();
    if (World != nullptr)
    {
        // Players who waited without a pawn get one now, before play begins; those who already
        // have a pawn keep it.
        for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
        {
            APlayerController* PlayerController = It->Get();
            if (PlayerController != nullptr && PlayerController->GetPawn() == nullptr
                && PlayerCanRestart(PlayerController))
            {
                RestartPlayer(PlayerController);
            }
        }
    }
    if (AWorldSettings* Settings = GetWorldSettings())
    {
        Settings->NotifyBeginPlay();
        Settings->NotifyMatchStarted();
    }
}
