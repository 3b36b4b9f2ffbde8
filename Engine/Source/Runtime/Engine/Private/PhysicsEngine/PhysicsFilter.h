#pragma once

// How a collision query treats each component it meets: ignore it, report it as a touch or as a block.

#include "CoreMinimal.h"
#include "Engine/CollisionQueryParams.h"

class UPrimitiveComponent;

struct FPhysicsQueryFilter
{
    // Blocks where the component's response to Channel (and the query's response to the component's object
    // type) is Block, touches where the weaker of the two is Overlap.
    static FPhysicsQueryFilter ByChannel(ECollisionChannel Channel, const FCollisionQueryParams& Params,
                                         const FCollisionResponseParams& ResponseParams);
    // Every component of a listed object type is a block.
    static FPhysicsQueryFilter ByObjectType(const FCollisionObjectQueryParams& ObjectParams,
                                            const FCollisionQueryParams& Params);
    // As the component's own shapes meet others: the weaker of the two components' responses to each other.
    static FPhysicsQueryFilter ForComponent(const UPrimitiveComponent& Component, const FCollisionQueryParams& Params);

    // Ignore for components without query collision and for ignored ones.
    ECollisionResponse Classify(const UPrimitiveComponent& Other) const;

private:
    enum class EMode : uint8
    {
        Channel,
        ObjectType,
        Component,
    };

    EMode Mode = EMode::Channel;
    ECollisionChannel Channel = ECC_WorldStatic;
    FCollisionResponseContainer QueryResponses;
    int32 ObjectTypes = 0;
    const UPrimitiveComponent* QueryComponent = nullptr;
    const FCollisionQueryParams* Params = nullptr;
};

// True when two components block each other in the physics simulation.
bool ComponentsBlockInSimulation(const UPrimitiveComponent& A, const UPrimitiveComponent& B);
// True when two components raise overlap events with each other: both generate them, both have query
// collision, neither ignores the other and they do not both block.
bool ComponentsCanOverlap(const UPrimitiveComponent& A, const UPrimitiveComponent& B);
