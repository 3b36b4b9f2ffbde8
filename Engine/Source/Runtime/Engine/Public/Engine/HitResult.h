#pragma once

// What a trace, a sweep or a blocking contact hit: where, with which normal, which actor and component.

#include "CoreMinimal.h"
#include "UObject/NoExportTypes.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "HitResult.generated.h"

class AActor;
class UPrimitiveComponent;

USTRUCT(BlueprintType)
struct FHitResult
{
    GENERATED_BODY()

    // Everything zero, false or none, except Time, which is 1 (nothing was hit along the way).
    FHitResult();
    // Location and ImpactPoint from HitLoc, Normal and ImpactNormal from HitNorm; everything else zero, false or
    // none (Time included).
    FHitResult(AActor* InActor, UPrimitiveComponent* InComponent, const FVector& HitLoc, const FVector& HitNorm);

    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;

    // The same hit seen from the other side: Normal and ImpactNormal point the other way; everything else is kept
    // (the caller names the other side's actor and component, which a hit does not know).
    static FHitResult GetReversedHit(const FHitResult& Hit);

    UPROPERTY()
    uint8 bBlockingHit : 1;

    UPROPERTY()
    uint8 bStartPenetrating : 1;

    UPROPERTY()
    int32 FaceIndex = 0;

    // How far along the trace the hit lies, from 0 (start) to 1 (end).
    UPROPERTY()
    float Time = 1.0f;

    UPROPERTY()
    float Distance = 0.0f;

    UPROPERTY()
    FVector Location = FVector::ZeroVector;

    UPROPERTY()
    FVector ImpactPoint = FVector::ZeroVector;

    UPROPERTY()
    FVector Normal = FVector::ZeroVector;

    UPROPERTY()
    FVector ImpactNormal = FVector::ZeroVector;

    UPROPERTY()
    FVector TraceStart = FVector::ZeroVector;

    UPROPERTY()
    FVector TraceEnd = FVector::ZeroVector;

    UPROPERTY()
    float PenetrationDepth = 0.0f;

    UPROPERTY()
    int32 Item = 0;

    UPROPERTY()
    FName BoneName;

    UPROPERTY()
    TWeakObjectPtr<AActor> Actor;

    UPROPERTY()
    TWeakObjectPtr<UPrimitiveComponent> Component;
};
