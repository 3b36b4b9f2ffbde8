/*
 * Registers the shared cargo total for replication, in addition to the base game state's
 * properties.
 */
#include "MatchFlow/VQGameState_CollectCargo.h"

#include "UObject/CoreNet.h"

void AVQGameState_CollectCargo::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQGameState_CollectCargo, TotalCargoThatHasBeenCollected);
}
