/*
 * Gives the hourglass a box volume, sets how much time it adds, and leaves collection to the
 * shared pickup code.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Pickups/BP_Pickup_TimeExtension.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"

ABP_Pickup_TimeExtension_C::ABP_Pickup_TimeExtension_C()
{
    Volume = VQLevelObjectContent::AddBox(*this, TEXT("Volume"), FVector(40.0f, 100.0f, 40.0f),
                                          VQLevelObjectContent::VolumeProfile);
    GameTimeToAdd = 15.0f;
}

void ABP_Pickup_TimeExtension_C::NotifyActorBeginOverlap(AActor* OtherActor)
{
    Super::NotifyActorBeginOverlap(OtherActor);
    // Runs once per entry: a pawn refused here is not asked again until it begins a new overlap.
    VQLevelObjectContent::PickUpOnOverlap(*this, OtherActor);
}
