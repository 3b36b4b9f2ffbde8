#pragma once

// What the level objects of the content share: their box bodies, the player behind an overlapping craft, and
// the pickups' volumes.

#include "CoreMinimal.h"

class AActor;
class AVQPickupTemplate;
class AVQPlayerController;
class UBoxComponent;

namespace VQLevelObjectContent
{
// The collision profiles of the content's bodies: solid parts block everything, volumes overlap what moves.
inline const FName SolidProfile = FName(TEXT("BlockAll"));
inline const FName VolumeProfile = FName(TEXT("OverlapAllDynamic"));

// Makes the box default subobject Name of Owner (call it from Owner's constructor) with the half-size and
// the collision profile; it becomes the root when Owner has none yet, else it is attached to the root.
UBoxComponent* AddBox(AActor& Owner, const TCHAR* Name, const FVector& Extent, FName Profile);

// The in-game player controller that flies Other when Other is a craft; null for anything else.
AVQPlayerController* PlayerControllerOf(AActor* Other);
// Whether Other is the craft of a player who plays on this machine (markers show only to that player).
bool IsLocalPlayersCraft(AActor* Other);

// What a pickup's volume does with what flew into it: an in-game pawn that may collect the pickup collects it.
void PickUpOnOverlap(AVQPickupTemplate& Pickup, AActor* Other);
}
