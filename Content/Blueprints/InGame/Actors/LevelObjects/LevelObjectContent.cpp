/*
 * Builds the boxes of the level objects and leads from an overlapping actor to its player or to a
 * pickup. Each lookup is a chain of casts that ends in null or false when one fails, so callers
 * can pass on whatever actor they were given.
 */
#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"

#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "Craft/VQVelquinTemplate.h"
#include "LevelObjects/VQPickupTemplate.h"
#include "MatchFlow/VQPlayerController.h"

UBoxComponent* VQLevelObjectContent::AddBox(AActor& Owner, const TCHAR* Name, const FVector& Extent, FName Profile)
{
    UBoxComponent* Box = Owner.CreateDefaultSubobject<UBoxComponent>(FName(Name));
    Box->SetBoxExtent(Extent, false);
    Box->SetCollisionProfileName(Profile);
    // The pickups' begin-overlap calls and the exit's overlap query both depend on this flag.
    Box->SetGenerateOverlapEvents(true);
    if (Owner.GetRootComponent() == nullptr)
    {
        Owner.SetRootComponent(Box);
    }
    else
    {
        Box->SetupAttachment(Owner.GetRootComponent());
    }
    return Box;
}

AVQPlayerController* VQLevelObjectContent::PlayerControllerOf(AActor* Other)
{
    const AVQVelquinTemplate* Craft = Cast<AVQVelquinTemplate>(Other);
    // A craft with no controller, or with one of another kind, gives null as well.
    return Craft != nullptr ? Cast<AVQPlayerController>(Craft->GetController()) : nullptr;
}

bool VQLevelObjectContent::IsLocalPlayersCraft(AActor* Other)
{
    const AVQPlayerController* Player = PlayerControllerOf(Other);
    // A server also holds the controllers of remote players, so having a controller is not enough
    // to be local.
    return Player != nullptr && Player->IsLocalController();
}

void VQLevelObjectContent::PickUpOnOverlap(AVQPickupTemplate& Pickup, AActor* Other)
{
    // Accepts the wider in-game pawn type, not just crafts; CanPickUp then decides before anything
    // is collected.
    AVQInGamePawnTemplate* Pawn = Cast<AVQInGamePawnTemplate>(Other);
    if (Pawn != nullptr && Pickup.CanPickUp(Pawn))
    {
        Pickup.PickedUp(Pawn);
    }
}
