#pragma once

// Velocity of a simulated body at a point, for scripts and the craft's hit handling.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintPhysicsHelper.generated.h"

class UPrimitiveComponent;

UCLASS()
class UVQBlueprintPhysicsHelper : public UObject
{
    GENERATED_BODY()

public:
    // The velocity of the component's body at the world point (linear plus the angular part there) while it
    // simulates physics; zero otherwise.
    UFUNCTION(BlueprintCallable)
    static FVector GetComponentVelocityAtPoint(UPrimitiveComponent* component, const FVector& point);
};
