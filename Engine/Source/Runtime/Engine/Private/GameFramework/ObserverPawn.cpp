/*
 * Sets up the spectator pawn: both constructors run one helper that turns off damage, replication
 * and collision, and needs the collision component to exist by then.
 */
#include "GameFramework/ObserverPawn.h"

#include "Components/SphereComponent.h"

namespace
{
void MakeSpectator(ASpectatorPawn& Pawn)
{
    Pawn.bCanBeDamaged = false;
    Pawn.bReplicates = false;
    // A watcher passes through everything.
    Pawn.CollisionComponent->SetCollisionProfileName(FName(TEXT("NoCollision")));
}
}

ASpectatorPawn::ASpectatorPawn()
{
    MakeSpectator(*this);
}

ASpectatorPawn::ASpectatorPawn(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    MakeSpectator(*this);
}
