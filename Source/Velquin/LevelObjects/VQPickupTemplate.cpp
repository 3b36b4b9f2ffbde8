/*
 * Holds the collection steps that the pickup kinds share. StartPickUp broadcasts the event and
 * answers whether to apply the effect; the base PickedUp drops that answer, so a plain pickup is
 * not destroyed here.
 */
#include "LevelObjects/VQPickupTemplate.h"

#include "Craft/VQVelquinTemplate.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQInGameEvents.h"
#include "MatchFlow/VQPlayerController.h"

AVQPickupTemplate::AVQPickupTemplate()
{
    PrimaryActorTick.bCanEverTick = true;
    SetReplicates(true);
}

void AVQPickupTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
}

bool AVQPickupTemplate::CanPickUp_Implementation(AVQInGamePawnTemplate* pawn)
{
    return Cast<AVQVelquinTemplate>(pawn) != nullptr;
}

void AVQPickupTemplate::PickedUp_Implementation(AVQInGamePawnTemplate* pawn)
{
    StartPickUp(pawn);
}

bool AVQPickupTemplate::StartPickUp(AVQInGamePawnTemplate* pawn)
{
    // A destroyed actor is marked at once, so a repeated call stops before the broadcast.
    if (IsPendingKillPending())
    {
        return false;
    }
    UVQInGameEvents* Events = UVQBlueprintCommonHelper::GetInGameEvents(this);
    AController* Controller = pawn != nullptr ? pawn->GetController() : nullptr;
    if (Events != nullptr && Controller != nullptr)
    {
        if (AVQPlayerController* PlayerController = Cast<AVQPlayerController>(Controller))
        {
            Events->OnPickupPickedUp.Broadcast(PlayerController, this);
        }
    }
    // The answer does not depend on the broadcast: a pawn without a controller still gets true on
    // the server.
    return HasAuthority();
}
