/*
 * Carries the match state from the server to the clients and counts the seconds played. The
 * server's game mode calls SetMatchState, and replication brings the value to clients; on both
 * sides OnRep_MatchState picks the handlers. The handlers check authority, because on the server
 * the game mode itself begins play.
 */
#include "GameFramework/GameState.h"

#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/CoreNet.h"

AGameState::AGameState()
    : MatchState(MatchState::EnteringMap), PreviousMatchState(MatchState::EnteringMap)
{
}

AGameState::AGameState(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), MatchState(MatchState::EnteringMap), PreviousMatchState(MatchState::EnteringMap)
{
}

void AGameState::SetMatchState(FName NewState)
{
    if (!HasAuthority())
    {
        return;
    }
    MatchState = NewState;
    // The server runs the replication handler itself.
    OnRep_MatchState();
}

void AGameState::OnRep_MatchState()
{
    // Also runs when the first state seen is a later one. A client joining mid-match goes straight
    // from EnteringMap to InProgress: it runs the waiting handler, then, as the next test is not
    // an else, the started handler.
    if (MatchState == MatchState::WaitingToStart || PreviousMatchState == MatchState::EnteringMap)
    {
        HandleMatchIsWaitingToStart();
    }
    if (MatchState == MatchState::InProgress)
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
    // Updated last, because the first test above needs the state before this change.
    PreviousMatchState = MatchState;
}

bool AGameState::HasMatchStarted() const
{
    return MatchState != MatchState::EnteringMap && MatchState != MatchState::WaitingToStart;
}

bool AGameState::HasMatchEnded() const
{
    return MatchState == MatchState::WaitingPostMatch;
}

bool AGameState::IsMatchInProgress() const
{
    return MatchState == MatchState::InProgress;
}

void AGameState::HandleMatchIsWaitingToStart()
{
    // Clients begin play with the state; the server's game mode decides when it begins.
    if (!HasAuthority())
    {
        if (AWorldSettings* Settings = GetWorldSettings())
        {
            Settings->NotifyBeginPlay();
        }
    }
}

void AGameState::HandleMatchHasStarted()
{
    if (HasAuthority())
    {
        // The game mode begins play and starts the match there.
        bReplicatedHasBegunPlay = true;
        return;
    }
    if (AWorldSettings* Settings = GetWorldSettings())
    {
        Settings->NotifyBeginPlay();
        Settings->NotifyMatchStarted();
    }
}

void AGameState::DefaultTimer()
{
    // The timer keeps firing in every state, but time spent waiting or after the match is not
    // counted.
    if (IsMatchInProgress())
    {
        ++ElapsedTime;
    }
}

void AGameState::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    if (GetWorld() != nullptr)
    {
        // Loops once a second on server and clients alike, so each keeps its own count.
        GetWorldTimerManager().SetTimer(TimerHandle_DefaultTimer, this, &AGameState::DefaultTimer, 1.0f, true);
    }
}

void AGameState::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AGameState, MatchState);
    // Sent only with the initial replication; from then on the client's own timer advances the
    // count, which saves an update every second.
    DOREPLIFETIME_CONDITION(AGameState, ElapsedTime, COND_InitialOnly);
}
