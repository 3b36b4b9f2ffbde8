/*
 * Sets up a team actor that replicates to every connection at a low rate and, on a client, enters
 * itself in the game state once its number arrives.
 */
#include "MatchFlow/VQTeamState.h"

#include "Engine/World.h"
#include "MatchFlow/VQGameState.h"
#include "UObject/CoreNet.h"

AVQTeamState::AVQTeamState()
{
    SetReplicates(true);
    bAlwaysRelevant = true;
    NetUpdateFrequency = 1.0f;
}

void AVQTeamState::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQTeamState, TeamName);
    DOREPLIFETIME(AVQTeamState, TeamColor);
    DOREPLIFETIME(AVQTeamState, TeamNum);
}

void AVQTeamState::OnRep_TeamNum()
{
    // The game state is null on a client until it has been received, hence the check before its
    // authority is asked.
    AVQGameState* GameState = GetWorld() != nullptr ? GetWorld()->GetGameState<AVQGameState>() : nullptr;
    if (GameState != nullptr && !GameState->HasAuthority())
    {
        GameState->AddTeamState(this);
    }
}
