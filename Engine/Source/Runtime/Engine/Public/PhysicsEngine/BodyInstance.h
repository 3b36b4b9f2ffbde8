#pragma once

// FBodyInstance: the physics body settings of a primitive component (mass, damping, angular speed cap) and
// the way to its body in the world's physics scene. The settings stick whether or not the body exists yet;
// the body takes them when it is made and whenever they change.

#include "CoreMinimal.h"
#include "UObject/NoExportTypes.h"
#include "BodyInstance.generated.h"

class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct FBodyInstance
{
    GENERATED_BODY()

    // Used instead of the mass computed from the shapes (density 1 g/cm^3 over the shapes' area and a
    // depth of one metre) when bOverrideMass is set.
    UPROPERTY(EditAnywhere)
    float MassInKgOverride = 100.0f;

    UPROPERTY(EditAnywhere)
    uint8 bOverrideMass : 1;

    // Per-second velocity damping (Box2D's law: v /= 1 + h * damping per step of h seconds).
    UPROPERTY(EditAnywhere)
    float LinearDamping = 0.01f;

    UPROPERTY(EditAnywhere)
    float AngularDamping = 0.0f;

    // The largest angular speed (degrees per second) when bUseMaxAngularVelocity is set.
    UPROPERTY(EditAnywhere)
    float MaxAngularVelocity = 3600.0f;

    UPROPERTY(EditAnywhere)
    uint8 bUseMaxAngularVelocity : 1;

    // Box2D surface values of the body's shapes.
    UPROPERTY(EditAnywhere)
    float Friction = 0.7f;

    UPROPERTY(EditAnywhere)
    float Restitution = 0.3f;

    FBodyInstance();

    // The component this instance belongs to (set as it registers).
    UPrimitiveComponent* OwnerComponent = nullptr;

    // True when the component has a body in its world's physics scene (its own or one it is welded into).
    bool IsValidBodyInstance() const;
    // True when the body this instance drives is simulated.
    bool IsInstanceSimulatingPhysics() const;

    // Velocities in engine units (cm/s, degrees/s); zero without a body.
    FVector GetUnrealWorldVelocity() const;
    FVector GetUnrealWorldAngularVelocityInDegrees() const;
    // The linear velocity of the body's material at a world point: linear velocity plus the angular part.
    FVector GetUnrealWorldVelocityAtPoint(const FVector& Point) const;

    // The mass of the body in kg (0 without a simulated body).
    float GetBodyMass() const;
};
