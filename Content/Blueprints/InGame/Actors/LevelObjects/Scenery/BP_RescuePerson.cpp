/*
 * Rescues the person when a player's craft overlaps the volume, and hides the actor instead of
 * destroying it.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Scenery/BP_RescuePerson.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Components/BoxComponent.h"

ABP_RescuePerson_C::ABP_RescuePerson_C()
{
    Volume = VQLevelObjectContent::AddBox(*this, TEXT("Volume"), FVector(120.0f, 100.0f, 80.0f),
                                          VQLevelObjectContent::VolumeProfile);
}

void ABP_RescuePerson_C::NotifyActorBeginOverlap(AActor* OtherActor)
{
    Super::NotifyActorBeginOverlap(OtherActor);
    // Once IsRescued is set, later craft do nothing; nor does an actor without a player
    // controller.
    if (!IsRescued && VQLevelObjectContent::PlayerControllerOf(OtherActor) != nullptr)
    {
        Rescue();
    }
}

void ABP_RescuePerson_C::Rescue_Implementation()
{
    IsRescued = true;
    SetActorHiddenInGame(true);
    // Hiding an actor does not stop its overlaps, so they are switched off separately.
    Volume->SetGenerateOverlapEvents(false);
}
