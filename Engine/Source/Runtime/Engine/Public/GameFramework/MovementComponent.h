#pragma once

// UMovementComponent: moves its updated component (the owner's root unless told otherwise) by code, with
// swept moves that stop at blocking shapes and slide along them, and an optional plane the movement is kept
// in (the play plane: normal Y).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "MovementComponent.generated.h"

class UPrimitiveComponent;
class USceneComponent;

// Which plane a movement component keeps to: a custom normal, one of the world axes as normal, or the
// physics settings' choice.
UENUM(BlueprintType)
enum class EPlaneConstraintAxisSetting : uint8
{
    Custom,
    X,
    Y,
    Z,
    UseGlobalPhysicsSetting,
};

UCLASS(Abstract)
class UMovementComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UMovementComponent();
    explicit UMovementComponent(const FObjectInitializer& ObjectInitializer);

    // ---- Updated component ----

    UFUNCTION(BlueprintCallable)
    virtual void SetUpdatedComponent(USceneComponent* NewUpdatedComponent);

    UPROPERTY()
    USceneComponent* UpdatedComponent = nullptr;

    // The updated component when it is a primitive.
    UPROPERTY()
    UPrimitiveComponent* UpdatedPrimitive = nullptr;

    // The owner's root becomes the updated component as this component registers, when none is set.
    UPROPERTY(EditDefaultsOnly)
    uint8 bAutoRegisterUpdatedComponent : 1;

    // ---- Velocity ----

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector Velocity = FVector::ZeroVector;

    // Gives the updated component the movement's velocity (what GetVelocity reads).
    virtual void UpdateComponentVelocity();
    // No velocity, at once.
    UFUNCTION(BlueprintCallable)
    virtual void StopMovementImmediately();
    virtual float GetMaxSpeed() const { return 0.0f; }
    bool IsExceedingMaxSpeed(float MaxSpeed) const;
    // The world's gravity along Z (cm/s^2).
    float GetGravityZ() const;

    // ---- Moves ----

    // Moves the updated component (the delta kept in the plane when constrained); false without one.
    bool MoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
                              ETeleportType Teleport = ETeleportType::None);
    bool MoveUpdatedComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                              FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None);
    bool SafeMoveUpdatedComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult& OutHit,
                                  ETeleportType Teleport = ETeleportType::None);
    // After a blocking hit: moves the rest of Delta (times Time) along the surface. Answers the part of the
    // move made.
    virtual float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit,
                                    bool bHandleImpact = false);
    virtual FVector ComputeSlideVector(const FVector& Delta, float Time, const FVector& Normal,
                                       const FHitResult& Hit) const;
    // A blocking hit on the way.
    virtual void HandleImpact(const FHitResult& Hit, float TimeSlice = 0.0f,
                              const FVector& MoveDelta = FVector::ZeroVector);

    // ---- Plane constraint ----

    UPROPERTY(EditAnywhere)
    uint8 bConstrainToPlane : 1;

    // The updated component is put onto the plane as this component initialises.
    UPROPERTY(EditAnywhere)
    uint8 bSnapToPlaneAtStart : 1;

    UFUNCTION(BlueprintCallable)
    void SetPlaneConstraintEnabled(bool bEnabled) { bConstrainToPlane = bEnabled; }
    UFUNCTION(BlueprintCallable)
    void SetPlaneConstraintAxisSetting(EPlaneConstraintAxisSetting NewAxisSetting);
    UFUNCTION(BlueprintPure)
    EPlaneConstraintAxisSetting GetPlaneConstraintAxisSetting() const { return PlaneConstraintAxisSetting; }
    // A custom normal (normalised); the axis setting becomes Custom.
    UFUNCTION(BlueprintCallable)
    void SetPlaneConstraintNormal(FVector PlaneNormal);
    UFUNCTION(BlueprintCallable)
    void SetPlaneConstraintOrigin(FVector PlaneOrigin) { PlaneConstraintOrigin = PlaneOrigin; }
    // The normal the axis setting gives (the custom one for Custom: zero unless set, which keeps nothing).
    FVector GetPlaneConstraintNormal() const;
    const FVector& GetPlaneConstraintOrigin() const { return PlaneConstraintOrigin; }

    // With the constraint on: the direction without its part along the normal, the location moved onto the
    // plane through the origin. Unchanged otherwise.
    FVector ConstrainDirectionToPlane(FVector Direction) const;
    FVector ConstrainLocationToPlane(FVector Location) const;
    FVector ConstrainNormalToPlane(FVector Normal) const;
    // Moves the updated component onto the plane (with the constraint on).
    UFUNCTION(BlueprintCallable)
    void SnapUpdatedComponentToPlane();

    void InitializeComponent() override;

protected:
    void OnRegister() override;

    UPROPERTY(EditAnywhere)
    EPlaneConstraintAxisSetting PlaneConstraintAxisSetting = EPlaneConstraintAxisSetting::Custom;

    UPROPERTY(EditAnywhere)
    FVector PlaneConstraintNormal = FVector::ZeroVector;

    UPROPERTY(EditAnywhere)
    FVector PlaneConstraintOrigin = FVector::ZeroVector;
};
