/*
 * Gives the key a box volume and hands each actor that begins to overlap it to the shared pickup
 * code.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Pickups/BP_Pickup_DoorKey.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"

ABP_Pickup_DoorKey_C::ABP_Pickup_DoorKey_C()
{
    // These are half-sizes, so the box measures 80 by 200 by 80.
    Volume = VQLevelObjectContent::AddBox(*this, TEXT("Volume"), FVector(40.0f, 100.0f, 40.0f),
                                          VQLevelObjectContent::VolumeProfile);
}

void ABP_Pickup_DoorKey_C::NotifyActorBeginOverlap(AActor* OtherActor)
{
    Super::NotifyActorBeginOverlap(OtherActor);
    VQLevelObjectContent::PickUpOnOverlap(*this, OtherActor);
}
