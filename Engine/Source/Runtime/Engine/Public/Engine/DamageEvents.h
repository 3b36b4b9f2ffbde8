#pragma once

// Damage events: what TakeDamage is told about a hit besides the amount. The plain event names only the damage
// type class; a point event adds where the hit landed and the shot's direction; a radial event adds the blast's
// origin, its radii and the components it reached. The run-time type (GetTypeID/IsOfType) tells them apart
// behind a reference to the base. A copy through a script event or a remote call keeps only the base part.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/DamageType.h"
#include "Templates/SubclassOf.h"
#include "UObject/NoExportTypes.h"
#include "DamageEvents.generated.h"

class AActor;

USTRUCT(BlueprintType)
struct FDamageEvent
{
    GENERATED_BODY()

    FDamageEvent() = default;
    explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass)
        : DamageTypeClass(InDamageTypeClass)
    {
    }
    FDamageEvent(const FDamageEvent&) = default;
    FDamageEvent& operator=(const FDamageEvent&) = default;
    virtual ~FDamageEvent() = default;

    // The damage type; none means the engine's plain UDamageType.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TSubclassOf<UDamageType> DamageTypeClass;

    static constexpr int32 ClassID = 0;

    virtual int32 GetTypeID() const { return ClassID; }
    virtual bool IsOfType(int32 InID) const { return InID == ClassID; }

    // The class default object of the damage type (the plain type's when none is named).
    const UDamageType* GetDamageTypeDefault() const;

    // The hit and impulse direction that best describe this event for HitActor: the actor hit at its location
    // (its root component as the component), pushed away from HitInstigator (no direction without one).
    virtual void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo,
                                FVector& OutImpulseDir) const;
};

// Damage from one hit at one point: a shot, a projectile, a collision.
USTRUCT(BlueprintType)
struct FPointDamageEvent : public FDamageEvent
{
    GENERATED_BODY()

    FPointDamageEvent() = default;
    FPointDamageEvent(float InDamage, const FHitResult& InHitInfo, const FVector& InShotDirection,
                      TSubclassOf<UDamageType> InDamageTypeClass)
        : FDamageEvent(InDamageTypeClass),
          Damage(InDamage),
          ShotDirection(InShotDirection),
          HitInfo(InHitInfo)
    {
    }

    // The amount the causer meant to deal (TakeDamage's amount is what counts).
    UPROPERTY(EditAnywhere)
    float Damage = 0.0f;

    // The direction the shot travelled.
    UPROPERTY(EditAnywhere)
    FVector ShotDirection = FVector::ZeroVector;

    UPROPERTY(EditAnywhere)
    FHitResult HitInfo;

    static constexpr int32 ClassID = 1;

    int32 GetTypeID() const override { return ClassID; }
    bool IsOfType(int32 InID) const override { return InID == ClassID || FDamageEvent::IsOfType(InID); }

    // The hit as recorded, and the shot's direction.
    void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo,
                        FVector& OutImpulseDir) const override;
};

// The shape of a blast: full damage within the inner radius, falling to the minimum at the outer radius.
USTRUCT(BlueprintType)
struct FRadialDamageParams
{
    GENERATED_BODY()

    FRadialDamageParams() = default;
    // Full damage everywhere within InRadius.
    FRadialDamageParams(float InBaseDamage, float InRadius)
        : BaseDamage(InBaseDamage),
          OuterRadius(InRadius)
    {
    }
    FRadialDamageParams(float InBaseDamage, float InMinimumDamage, float InInnerRadius, float InOuterRadius,
                        float InDamageFalloff)
        : BaseDamage(InBaseDamage),
          MinimumDamage(InMinimumDamage),
          InnerRadius(InInnerRadius),
          OuterRadius(InOuterRadius),
          DamageFalloff(InDamageFalloff)
    {
    }

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float BaseDamage = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float MinimumDamage = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float InnerRadius = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OuterRadius = 0.0f;

    // The exponent of the falloff between the radii (1 linear, 0 none).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float DamageFalloff = 1.0f;

    // The share of BaseDamage (0 to 1) at this distance from the origin: 1 within the inner radius (or
    // without falloff), 0 at and beyond the outer radius, ((Outer - D) / (Outer - Inner)) ^ DamageFalloff
    // between. A negative radius counts as 0, an outer radius below the inner one as the inner one.
    float GetDamageScale(float DistanceFromEpicenter) const;

    float GetMaxRadius() const { return FMath::Max(InnerRadius, OuterRadius); }
};

// Damage from a blast that reached the victim's components.
USTRUCT(BlueprintType)
struct FRadialDamageEvent : public FDamageEvent
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    FRadialDamageParams Params;

    UPROPERTY(EditAnywhere)
    FVector Origin = FVector::ZeroVector;

    // One hit per component of the victim that the blast reached (with a clear line from the origin).
    UPROPERTY(EditAnywhere)
    TArray<FHitResult> ComponentHits;

    static constexpr int32 ClassID = 2;

    int32 GetTypeID() const override { return ClassID; }
    bool IsOfType(int32 InID) const override { return InID == ClassID || FDamageEvent::IsOfType(InID); }

    // The first component hit, pushed away from the origin; without component hits, as the plain event
    // but pushed away from the origin.
    void GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo,
                        FVector& OutImpulseDir) const override;
};
