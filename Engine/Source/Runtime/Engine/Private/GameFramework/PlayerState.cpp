/*
 * Holds the replicated facts about one player and keeps them listed in the game state.
 * PostInitializeComponents adds the object to the game state and Destroyed removes it, on server
 * and clients alike. Only the authority derives bIsABot and StartTime; clients receive them by
 * replication.
 */
#include "GameFramework/PlayerState.h"

#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameState.h"
#include "GameFramework/PlayerController.h"
#include "UObject/CoreNet.h"

APlayerState::APlayerState()
    : bIsSpectator(false), bOnlySpectator(false), bIsABot(false)
{
    bReplicates = true;
    bAlwaysRelevant = true;
    // About one update per second at most, so a changed score can reach clients with that delay.
    NetUpdateFrequency = 1.0f;
}

APlayerState::APlayerState(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bIsSpectator(false), bOnlySpectator(false), bIsABot(false)
{
    bReplicates = true;
    bAlwaysRelevant = true;
    NetUpdateFrequency = 1.0f;
}

void APlayerState::SetPlayerName(const FString& S)
{
    PlayerName = S;
}

APawn* APlayerState::GetPawn() const
{
    // The pawn is reached through the owner, so the result is null when the owner is missing or is
    // not a controller.
    const AController* OwningController = GetOwner<AController>();
    return OwningController != nullptr ? OwningController->GetPawn() : nullptr;
}

void APlayerState::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    UWorld* World = GetWorld();
    AGameStateBase* GameState = World != nullptr ? World->GetGameState() : nullptr;
    if (GameState != nullptr)
    {
        GameState->AddPlayerState(this);
    }
    if (!HasAuthority())
    {
        return;
    }
    if (const AController* OwningController = GetOwner<AController>())
    {
        bIsABot = !OwningController->IsPlayerController();
    }
    // ElapsedTime belongs to AGameState, so with a plain AGameStateBase StartTime keeps its
    // default. A player joining at 90 gets 90.
    if (const AGameState* MatchGameState = Cast<AGameState>(GameState))
    {
        StartTime = MatchGameState->ElapsedTime;
    }
}

void APlayerState::Destroyed()
{
    if (UWorld* World = GetWorld())
    {
        if (AGameStateBase* GameState = World->GetGameState())
        {
            GameState->RemovePlayerState(this);
        }
    }
    Super::Destroyed();
}

void APlayerState::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(APlayerState, Score);
    DOREPLIFETIME(APlayerState, PlayerId);
    DOREPLIFETIME(APlayerState, PlayerName);
    DOREPLIFETIME(APlayerState, bIsSpectator);
    DOREPLIFETIME(APlayerState, bOnlySpectator);
    DOREPLIFETIME(APlayerState, bIsABot);
    // Set once at start-up, so it is sent only with the initial replication.
    DOREPLIFETIME_CONDITION(APlayerState, StartTime, COND_InitialOnly);
}
