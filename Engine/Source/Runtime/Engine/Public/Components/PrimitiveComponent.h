#pragma once

// UPrimitiveComponent: a scene component with a shape in the world: its bounds, its collision settings
// (profile, enabled mode, object type, responses), its materials, its hit and overlap events and its physics
// switches. The physics layer gives these settings their effect; here they are the component's data.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/CollisionTypes.h"
#include "Engine/HitResult.h"
#include "Math/BoxSphereBounds.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class UMaterialInterface;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;
struct FCollisionResponseTemplate;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent*, HitComponent,
                                              AActor*, OtherActor, UPrimitiveComponent*, OtherComp,
                                              FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*,
                                             OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*,
                                             OtherComp, int32, OtherBodyIndex, bool, bFromSweep,
                                             const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent*,
                                              OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*,
                                              OtherComp, int32, OtherBodyIndex);

UCLASS(Abstract, BlueprintType)
class UPrimitiveComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    UPrimitiveComponent();
    explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer);

    // ---- Bounds ----

    // The world bounds of the shape, kept up to date with the component's transform.
    FBoxSphereBounds Bounds;

    // The bounds of the shape under LocalToWorld. A primitive without a shape of its own is a point at the
    // transform's location.
    virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;
    // Recomputes Bounds from the component's world transform.
    void UpdateBounds();

    // ---- Collision settings ----

    // Applies the named profile's mode, object type and responses. A name that no profile has is kept as
    // the profile name and changes nothing else (a warning is logged). A named profile is applied again when
    // the component registers.
    UFUNCTION(BlueprintCallable)
    void SetCollisionProfileName(FName InCollisionProfileName);
    UFUNCTION(BlueprintPure)
    FName GetCollisionProfileName() const { return CollisionProfileName; }

    // The setters below rename the profile to "Custom" when they change a value.
    void SetCollisionEnabled(ECollisionEnabled::Type NewType);
    ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
    bool IsCollisionEnabled() const { return CollisionEnabled != ECollisionEnabled::NoCollision; }
    bool IsQueryCollisionEnabled() const;
    bool IsPhysicsCollisionEnabled() const;

    void SetCollisionObjectType(ECollisionChannel Channel);
    ECollisionChannel GetCollisionObjectType() const { return ObjectType; }

    void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
    void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
    void SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses);
    ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const;
    const FCollisionResponseContainer& GetCollisionResponseToChannels() const { return CollisionResponses; }

    // ---- Events ----

    // Overlap events are raised for this component only when set (on both components of a pair).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bGenerateOverlapEvents : 1;

    UFUNCTION(BlueprintCallable)
    void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
    UFUNCTION(BlueprintPure)
    bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

    // A simulated body raises hit events for its blocking contacts only when set.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bNotifyRigidBodyCollision : 1;

    UFUNCTION(BlueprintCallable)
    void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision);

    UPROPERTY(BlueprintAssignable)
    FComponentHitSignature OnComponentHit;

    UPROPERTY(BlueprintAssignable)
    FComponentBeginOverlapSignature OnComponentBeginOverlap;

    UPROPERTY(BlueprintAssignable)
    FComponentEndOverlapSignature OnComponentEndOverlap;

    // ---- Physics switches ----

    UFUNCTION(BlueprintCallable)
    virtual void SetSimulatePhysics(bool bSimulate);
    UFUNCTION(BlueprintPure)
    bool IsSimulatingPhysics(FName BoneName = NAME_None) const override;

    UFUNCTION(BlueprintCallable)
    virtual void SetEnableGravity(bool bGravityEnabled);
    UFUNCTION(BlueprintPure)
    virtual bool IsGravityEnabled() const;

    // ---- Materials ----

    // The number of material elements; each can be read and replaced.
    UFUNCTION(BlueprintPure)
    virtual int32 GetNumMaterials() const;
    UFUNCTION(BlueprintPure)
    virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
    UFUNCTION(BlueprintCallable)
    virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);

    // SourceMaterial (when given) goes into the element first. Then: an element that already holds a dynamic
    // instance answers it; an element holding another material gets a new dynamic instance of it, which is
    // answered; an empty element answers null.
    UFUNCTION(BlueprintCallable)
    UMaterialInstanceDynamic* CreateDynamicMaterialInstance(int32 ElementIndex,
                                                            UMaterialInterface* SourceMaterial = nullptr,
                                                            FName OptionalName = NAME_None);
    UFUNCTION(BlueprintCallable)
    UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamic(int32 ElementIndex);
    UFUNCTION(BlueprintCallable)
    UMaterialInstanceDynamic* CreateAndSetMaterialInstanceDynamicFromMaterial(int32 ElementIndex,
                                                                              UMaterialInterface* Parent);

protected:
    void OnRegister() override;
    void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

    UPROPERTY(EditAnywhere)
    FName CollisionProfileName;

    UPROPERTY(EditAnywhere)
    TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::QueryAndPhysics;

    UPROPERTY(EditAnywhere)
    TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;

    UPROPERTY(EditAnywhere)
    FCollisionResponseContainer CollisionResponses;

    UPROPERTY(EditAnywhere)
    uint8 bSimulatePhysics : 1;

    UPROPERTY(EditAnywhere)
    uint8 bEnableGravity : 1;

private:
    // The profile name becomes "Custom" (the settings no longer are those of a named profile).
    void InvalidateCollisionProfileName();
    void ApplyProfile(const FCollisionResponseTemplate& Profile);
};
