// AActor's hits and overlaps: the notifications the physics layer raises and the overlap questions.

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

void AActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                       FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
    ReceiveHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
}

void AActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
    ReceiveActorBeginOverlap(OtherActor);
}

void AActor::NotifyActorEndOverlap(AActor* OtherActor)
{
    ReceiveActorEndOverlap(OtherActor);
}

// Merges the overlaps of the owned primitive components into one list. Whatever the caller had in
// the array is dropped first, even if nothing overlaps.
void AActor::GetOverlappingActors(TArray<AActor*>& OverlappingActors, TSubclassOf<AActor> ClassFilter) const
{
    OverlappingActors.Reset();
    TArray<AActor*> ComponentActors;
    for (UActorComponent* Owned : GetComponents())
    {
        if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Owned))
        {
            // An actor that touches two of these components is reported in two passes; AddUnique
            // below keeps it once.
            Primitive->GetOverlappingActors(ComponentActors, ClassFilter);
            for (AActor* Other : ComponentActors)
            {
                // Components of the same actor can overlap each other, which would otherwise list
                // the actor as overlapping itself.
                if (Other != this)
                {
                    OverlappingActors.AddUnique(Other);
                }
            }
        }
    }
}

// No self filter here, unlike GetOverlappingActors: a component of this very actor is listed when
// a sibling reports overlapping it.
void AActor::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OverlappingComponents) const
{
    OverlappingComponents.Reset();
    TArray<UPrimitiveComponent*> ComponentOverlaps;
    for (UActorComponent* Owned : GetComponents())
    {
        if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Owned))
        {
            Primitive->GetOverlappingComponents(ComponentOverlaps);
            for (UPrimitiveComponent* Other : ComponentOverlaps)
            {
                OverlappingComponents.AddUnique(Other);
            }
        }
    }
}

// Stops at the first primitive component that reports the overlap, so no list is built.
bool AActor::IsOverlappingActor(const AActor* Other) const
{
    for (UActorComponent* Owned : GetComponents())
    {
        const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Owned);
        if (Primitive != nullptr && Primitive->IsOverlappingActor(Other))
        {
            return true;
        }
    }
    return false;
}

// Starts from the root component; an actor without one does nothing.
void AActor::UpdateOverlaps()
{
    if (RootComponent != nullptr)
    {
        RootComponent->UpdateOverlaps();
    }
}
