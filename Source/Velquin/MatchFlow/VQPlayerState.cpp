/*
 * Registers the team number and the in-game state for replication; when a team number arrives, the
 * notify calls OnTeamChanged on the world's in-game pawns that carry that number.
 */
#include "MatchFlow/VQPlayerState.h"

#include "Craft/VQInGamePawnTemplate.h"
#include "EngineUtils.h"
#include "UObject/CoreNet.h"

void AVQPlayerState::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQPlayerState, TeamNum);
    DOREPLIFETIME(AVQPlayerState, CurrentInGamePlayerState);
}

void AVQPlayerState::OnRep_TeamNum()
{
    for (TActorIterator<AVQInGamePawnTemplate> It(GetWorld()); It; ++It)
    {
        if (It->GetTeamNum() == TeamNum)
        {
            It->OnTeamChanged();
        }
    }
}
