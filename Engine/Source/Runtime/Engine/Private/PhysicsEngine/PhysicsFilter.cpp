/*
 * Decides whether a component is ignored, touched or blocked, both for scene queries and for pairs
 * of components. A query starts from one of the three factories, which fixes the mode and stores
 * what that mode needs, and Classify then judges each candidate. The pair checks share the rule of
 * component queries: the lower of the two responses wins.
 */
#include "PhysicsEngine/PhysicsFilter.h"

#include "Components/PrimitiveComponent.h"

namespace
{
// Relies on the enum order ECR_Ignore < ECR_Overlap < ECR_Block, so Overlap against Block gives
// Overlap and Ignore beats both.
ECollisionResponse Weaker(ECollisionResponse A, ECollisionResponse B)
{
    return A < B ? A : B;
}

// The weaker of the two components' responses to each other's object type.
ECollisionResponse MutualResponse(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
{
    return Weaker(A.GetCollisionResponseToChannel(B.GetCollisionObjectType()),
                  B.GetCollisionResponseToChannel(A.GetCollisionObjectType()));
}
}

FPhysicsQueryFilter FPhysicsQueryFilter::ByChannel(ECollisionChannel Channel, const FCollisionQueryParams& Params,
                                                   const FCollisionResponseParams& ResponseParams)
{
    FPhysicsQueryFilter Filter;
    Filter.Mode = EMode::Channel;
    Filter.Channel = Channel;
    Filter.QueryResponses = ResponseParams.CollisionResponse;
    // Only the address is kept, so Params must outlive the filter; the responses above are copied.
    Filter.Params = &Params;
    return Filter;
}

FPhysicsQueryFilter FPhysicsQueryFilter::ByObjectType(const FCollisionObjectQueryParams& ObjectParams,
                                                      const FCollisionQueryParams& Params)
{
    FPhysicsQueryFilter Filter;
    Filter.Mode = EMode::ObjectType;
    Filter.ObjectTypes = ObjectParams.ObjectTypesToQuery;
    Filter.Params = &Params;
    return Filter;
}

FPhysicsQueryFilter FPhysicsQueryFilter::ForComponent(const UPrimitiveComponent& Component,
                                                      const FCollisionQueryParams& Params)
{
    FPhysicsQueryFilter Filter;
    Filter.Mode = EMode::Component;
    Filter.QueryComponent = &Component;
    Filter.Params = &Params;
    return Filter;
}

ECollisionResponse FPhysicsQueryFilter::Classify(const UPrimitiveComponent& Other) const
{
    // Checked before the mode, so an ignored component stays ignored even when its channel or
    // object type would block.
    if (!Other.IsQueryCollisionEnabled() || (Params != nullptr && Params->IsIgnored(&Other)))
    {
        return ECR_Ignore;
    }
    switch (Mode)
    {
    case EMode::Channel:
        return Weaker(Other.GetCollisionResponseToChannel(Channel),
                      QueryResponses.GetResponse(Other.GetCollisionObjectType()));
    case EMode::ObjectType:
        // The mask holds a bit per object type. The component's own responses play no part, so a
        // match is never a mere touch.
        return (ObjectTypes & FCollisionObjectQueryParams::GetCollisionChannelBit(Other.GetCollisionObjectType())) != 0
            ? ECR_Block
            : ECR_Ignore;
    case EMode::Component:
        if (&Other == QueryComponent || !QueryComponent->IsQueryCollisionEnabled())
        {
            return ECR_Ignore;
        }
        return MutualResponse(*QueryComponent, Other);
    }
    return ECR_Ignore;
}

bool ComponentsBlockInSimulation(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
{
    return A.IsPhysicsCollisionEnabled() && B.IsPhysicsCollisionEnabled() && MutualResponse(A, B) == ECR_Block;
}

bool ComponentsCanOverlap(const UPrimitiveComponent& A, const UPrimitiveComponent& B)
{
    // Exactly Overlap is needed, so no pair passes both this test and ComponentsBlockInSimulation.
    return A.GetGenerateOverlapEvents() && B.GetGenerateOverlapEvents() && A.IsQueryCollisionEnabled()
        && B.IsQueryCollisionEnabled() && MutualResponse(A, B) == ECR_Overlap;
}
