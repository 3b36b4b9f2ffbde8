/*
 * Merges the bounds of an actor's registered primitive components into one box, optionally leaving
 * out those without collision; with no match the box stays invalid.
 */
#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

FBox AActor::GetComponentsBoundingBox(bool bNonColliding) const
{
    FBox Box(ForceInit);
    for (UActorComponent* Component : OwnedComponents)
    {
        const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
        if (Primitive != nullptr && Primitive->IsRegistered()
            && (bNonColliding || Primitive->IsCollisionEnabled()))
        {
            Box += Primitive->Bounds.GetBox();
        }
    }
    return Box;
}
