#pragma once

// What an overlap test found, and what a component overlaps.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class UPrimitiveComponent;

// One component found by an overlap test.
struct FOverlapResult
{
    TWeakObjectPtr<AActor> Actor;
    TWeakObjectPtr<UPrimitiveComponent> Component;
    int32 ItemIndex = INDEX_NONE;
    // The component blocks the query (rather than only overlapping it).
    bool bBlockingHit = false;

    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
};

// One component that a primitive overlaps, as kept by the primitive.
struct FOverlapInfo
{
    FOverlapInfo() = default;
    explicit FOverlapInfo(UPrimitiveComponent* InComponent, int32 InBodyIndex = INDEX_NONE);

    bool bFromSweep = false;
    // The other component (in OverlapInfo.Component) and where it was met.
    FHitResult OverlapInfo;

    UPrimitiveComponent* GetComponent() const;
    bool operator==(const FOverlapInfo& Other) const
    {
        return OverlapInfo.Component == Other.OverlapInfo.Component && OverlapInfo.Item == Other.OverlapInfo.Item;
    }
};
