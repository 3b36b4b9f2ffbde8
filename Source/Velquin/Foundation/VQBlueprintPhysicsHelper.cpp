/*
 * Reads point velocity from a component's physics body, with zero as the answer whenever there is
 * none to read.
 */
#include "Foundation/VQBlueprintPhysicsHelper.h"

#include "Components/PrimitiveComponent.h"
#include "PhysicsEngine/BodyInstance.h"

FVector UVQBlueprintPhysicsHelper::GetComponentVelocityAtPoint(UPrimitiveComponent* component, const FVector& point)
{
    if (component == nullptr || !component->IsSimulatingPhysics())
    {
        return FVector::ZeroVector;
    }
    // Passing true asks for the welded body, the one that actually moves when the component is
    // welded to a parent.
    const FBodyInstance* Body = component->GetBodyInstance(NAME_None, true);
    return Body != nullptr ? Body->GetUnrealWorldVelocityAtPoint(point) : FVector::ZeroVector;
}
