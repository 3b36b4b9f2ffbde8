/*
 * Keeps the list of landed pawns and tells the event hub about landings and lift-offs. Both
 * handlers update LandedPawns before they broadcast, so a listener that asks IsPawnLanded gets the
 * new answer.
 */
#include "LevelObjects/VQPlatformTemplate.h"

#include "Components/PrimitiveComponent.h"
#include "Craft/VQLandablePawnTemplate.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQInGameEvents.h"
#include "MatchFlow/VQInGameMode.h"

AVQPlatformTemplate::AVQPlatformTemplate()
{
    PrimaryActorTick.bCanEverTick = true;
    SetReplicates(true);
}

UPrimitiveComponent* AVQPlatformTemplate::GetBody() const
{
    return Cast<UPrimitiveComponent>(GetRootComponent());
}

bool AVQPlatformTemplate::IsPawnLanded(const AVQLandablePawnTemplate* Pawn) const
{
    return LandedPawns.Contains(Pawn);
}

void AVQPlatformTemplate::OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn)
{
    // A repeated landing adds no second entry, though it is still broadcast.
    LandedPawns.AddUnique(pawn);
    if (UVQInGameEvents* Events = UVQBlueprintCommonHelper::GetInGameEvents(this))
    {
        Events->OnPawnLandedOnPlatform.Broadcast(pawn, this);
    }
}

void AVQPlatformTemplate::OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn)
{
    // Remove closes the gap and keeps the landing order of the rest; a pawn that is not listed
    // changes nothing but is still broadcast.
    LandedPawns.Remove(pawn);
    if (UVQInGameEvents* Events = UVQBlueprintCommonHelper::GetInGameEvents(this))
    {
        Events->OnPawnLiftedOffFromPlatform.Broadcast(pawn, this);
    }
}

const AVQInGameMode* AVQPlatformTemplate::GetInGameMode() const
{
    const UWorld* World = GetWorld();
    return World != nullptr ? World->GetAuthGameMode<AVQInGameMode>() : nullptr;
}
