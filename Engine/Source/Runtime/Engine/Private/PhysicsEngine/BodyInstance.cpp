/*
 * Answers questions about a physics body by passing them on to OwnerComponent. Without an owner
 * the velocities are zero vectors and the mass is 0. Those getters need only the owner, while
 * IsValidBodyInstance, and with it the simulation test, also wants the owner to have a physics
 * scene.
 */
#include "PhysicsEngine/BodyInstance.h"

#include "Components/PrimitiveComponent.h"

FBodyInstance::FBodyInstance() : bOverrideMass(false), bUseMaxAngularVelocity(false)
{
}

bool FBodyInstance::IsValidBodyInstance() const
{
    return OwnerComponent != nullptr && OwnerComponent->GetPhysicsScene() != nullptr;
}

bool FBodyInstance::IsInstanceSimulatingPhysics() const
{
    // The validity test comes first because it also guards the owner pointer used after it.
    return IsValidBodyInstance() && OwnerComponent->IsSimulatingPhysics();
}

FVector FBodyInstance::GetUnrealWorldVelocity() const
{
    return OwnerComponent != nullptr ? OwnerComponent->GetPhysicsLinearVelocity() : FVector::ZeroVector;
}

FVector FBodyInstance::GetUnrealWorldAngularVelocityInDegrees() const
{
    return OwnerComponent != nullptr ? OwnerComponent->GetPhysicsAngularVelocity() : FVector::ZeroVector;
}

FVector FBodyInstance::GetUnrealWorldVelocityAtPoint(const FVector& Point) const
{
    return OwnerComponent != nullptr ? OwnerComponent->GetPhysicsLinearVelocityAtPoint(Point) : FVector::ZeroVector;
}

float FBodyInstance::GetBodyMass() const
{
    return OwnerComponent != nullptr ? OwnerComponent->GetMass() : 0.0f;
}
