/*
 * Replicates the clock, pause flag and match state, and keeps a table of teams indexed by team
 * number. The "No team" state is spawned before play begins and stays outside that table, which
 * takes no negative numbers.
 */
#include "MatchFlow/VQGameState.h"

#include "Craft/VQInGamePawnTemplate.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "MatchFlow/VQMapGoals.h"
#include "MatchFlow/VQTeamState.h"
#include "UObject/CoreNet.h"

void AVQGameState::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQGameState, RemainingGameTimeSeconds);
    DOREPLIFETIME(AVQGameState, IsPaused);
    DOREPLIFETIME(AVQGameState, CurrentInGameState);
}

void AVQGameState::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    NoTeamState = GetWorld()->SpawnActor<AVQTeamState>();
    if (NoTeamState != nullptr)
    {
        NoTeamState->TeamNum = -1;
        NoTeamState->TeamName = TEXT("No team");
        NoTeamState->TeamColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void AVQGameState::BeginPlay()
{
    // Without map goals the default of 60 seconds stays; with several, the last one visited wins.
    for (TActorIterator<AVQMapGoals> It(GetWorld()); It; ++It)
    {
        RemainingGameTimeSeconds = It->TotalGameTimeSeconds;
    }
    Super::BeginPlay();
    if (GetNetMode() != NM_Client)
    {
        return;
    }
    for (TActorIterator<AVQTeamState> It(GetWorld()); It && !HasAuthority(); ++It)
    {
        if (It->TeamNum != -1)
        {
            AddTeamState(*It);
        }
    }
}

void AVQGameState::AddTeamState(AVQTeamState* TeamState)
{
    if (TeamState == nullptr || TeamState->TeamNum < 0)
    {
        return;
    }
    const int32 Number = TeamState->TeamNum;
    if (TeamStates.Num() <= Number)
    {
        // Teams can enter in any order. Team 2 entering an empty table makes three entries, with 0
        // and 1 null until those teams enter, so readers must expect null entries.
        TeamStates.SetNumZeroed(Number + 1);
    }
    // The entry is stored before the pawns are notified, so the table is already current during
    // OnTeamChanged. A repeated number replaces the earlier entry.
    TeamStates[Number] = TeamState;
    for (TActorIterator<AVQInGamePawnTemplate> It(GetWorld()); It; ++It)
    {
        if (It->GetTeamNum() == Number)
        {
            It->OnTeamChanged();
        }
    }
}
