#pragma once

// UPrimitiveComponent: a scene component with a shape in the world: its bounds, its collision settings
// (profile, enabled mode, object type, responses), its materials, its hit and overlap events and its physics
// switches. The physics layer gives these settings their effect; here they are the component's data.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/CollisionTypes.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"
#include "Math/BoxSphereBounds.h"
#include "PhysicsEngine/BodyInstance.h"
#include "Templates/SubclassOf.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class UMaterialInterface;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;
struct FCollisionResponseTemplate;
struct FCollisionGeometry;
class FPhysScene;

// How a radial impulse falls off with distance from its origin.
UENUM(BlueprintType)
enum ERadialImpulseFalloff
{
    RIF_Constant,
    RIF_Linear,
    RIF_MAX,
};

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
    // True when the component's body (its own, or the one it is welded into) is simulated; before the body
    // exists, the setting.
    UFUNCTION(BlueprintPure)
    bool IsSimulatingPhysics(FName BoneName = NAME_None) const override;
    // The component's own simulate setting.
    bool WantsToSimulatePhysics() const { return bSimulatePhysics; }

    UFUNCTION(BlueprintCallable)
    virtual void SetEnableGravity(bool bGravityEnabled);
    UFUNCTION(BlueprintPure)
    virtual bool IsGravityEnabled() const;

    // ---- Physics body ----

    // The body settings; the body itself lives in the world's physics scene.
    UPROPERTY(EditAnywhere)
    FBodyInstance BodyInstance;

    // The physics scene of the component's world while the component is registered, else null.
    FPhysScene* GetPhysicsScene() const;

    // This component's body instance or, with bGetWelded, that of the simulated body it is welded into.
    FBodyInstance* GetBodyInstance(FName BoneName = NAME_None, bool bGetWelded = true) const;

    UFUNCTION(BlueprintCallable)
    void SetMassOverrideInKg(FName BoneName = NAME_None, float MassInKg = 1.0f, bool bOverrideMass = true);
    // The body's mass in kg; 0 without a simulated body.
    UFUNCTION(BlueprintPure)
    float GetMass() const;
    UFUNCTION(BlueprintCallable)
    void SetLinearDamping(float InDamping);
    UFUNCTION(BlueprintPure)
    float GetLinearDamping() const { return BodyInstance.LinearDamping; }
    UFUNCTION(BlueprintCallable)
    void SetAngularDamping(float InDamping);
    UFUNCTION(BlueprintPure)
    float GetAngularDamping() const { return BodyInstance.AngularDamping; }
    // Caps the angular speed (degrees per second).
    UFUNCTION(BlueprintCallable)
    void SetPhysicsMaxAngularVelocity(float NewMaxAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);

    // Impulses (kg cm/s, or cm/s with bVelChange) and forces (kg cm/s^2, or cm/s^2 with bAccelChange) act
    // on simulated bodies only, in the next physics step, as the engine applies them: the velocity read right
    // after an impulse is still the old one. An impulse is spread evenly over that frame's sub-steps (so an
    // impulse of force x frame time each tick acts as that steady force); a force acts in each of them.
    UFUNCTION(BlueprintCallable)
    void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);
    UFUNCTION(BlueprintCallable)
    void AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName = NAME_None);
    UFUNCTION(BlueprintCallable)
    void AddForce(FVector Force, FName BoneName = NAME_None, bool bAccelChange = false);
    UFUNCTION(BlueprintCallable)
    void AddForceAtLocation(FVector Force, FVector Location, FName BoneName = NAME_None);
    // Only the part about the Y axis (the play plane's normal) acts.
    UFUNCTION(BlueprintCallable)
    void AddTorque(FVector Torque, FName BoneName = NAME_None, bool bAccelChange = false);
    // An impulse away from Origin, of Strength at the origin, none beyond Radius (RIF_Linear: falling off to
    // zero at Radius), applied at the body's centre of mass.
    UFUNCTION(BlueprintCallable)
    void AddRadialImpulse(FVector Origin, float Radius, float Strength, TEnumAsByte<ERadialImpulseFalloff> Falloff,
                          bool bVelChange = false);

    // Velocities in cm/s; angular ones in degrees per second as a vector along the rotation axis (a turn
    // in the play plane is about -Y for rising pitch).
    UFUNCTION(BlueprintCallable)
    void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
    UFUNCTION(BlueprintPure)
    FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None) const;
    UFUNCTION(BlueprintPure)
    FVector GetPhysicsLinearVelocityAtPoint(FVector Point, FName BoneName = NAME_None) const;
    UFUNCTION(BlueprintCallable)
    void SetPhysicsAngularVelocity(FVector NewAngVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
    UFUNCTION(BlueprintPure)
    FVector GetPhysicsAngularVelocity(FName BoneName = NAME_None) const;

    // The primitive's collision shapes in world space under WorldTransform (none for a primitive without a
    // shape of its own). The physics layer builds its bodies and answers its queries from these.
    virtual void GetCollisionGeometry(const FTransform& WorldTransform, FCollisionGeometry& OutGeometry) const;
    // The shape changed (size, mesh): the physics layer rebuilds the body and, when asked, the overlaps.
    void RecreatePhysicsState(bool bUpdateOverlaps = true);

    // ---- Overlaps (kept up to date by the physics layer) ----

    const TArray<FOverlapInfo>& GetOverlapInfos() const { return OverlappingComponents; }
    UFUNCTION(BlueprintPure)
    bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
    UFUNCTION(BlueprintPure)
    bool IsOverlappingActor(const AActor* Other) const;
    void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;
    void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, TSubclassOf<AActor> ClassFilter = nullptr) const;
    // Brings the overlaps of what moved up to date now, raising the begin and end events.
    void UpdateOverlaps() override;
    // Ends every overlap of this component (events raised when bDoNotifies).
    void ClearComponentOverlaps(bool bDoNotifies);

    // For the physics layer: the overlap list (no events), and this component's own overlap event.
    void AddOverlapInfo(UPrimitiveComponent* OtherComp);
    // Null removes every entry whose component is gone.
    void RemoveOverlapInfo(UPrimitiveComponent* OtherComp);
    void DispatchOverlapEvent(UPrimitiveComponent* OtherComp, bool bBegin);

    // A blocking hit of this component (Hit names the other actor and component, also while they are being
    // destroyed): the owner's NotifyHit, then OnActorHit and OnComponentHit, each while the owner is not being
    // destroyed. A swept move that stops at a block tells the mover (bSelfMoved) and then the component it hit
    // (the reversed hit, naming the mover), unless the mover's handlers destroyed what it hit.
    void DispatchBlockingHit(const FHitResult& Hit, const FVector& NormalImpulse, bool bSelfMoved);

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
    void OnUnregister() override;
    void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;
    void OnChildAttached(USceneComponent* ChildComponent) override;
    void OnChildDetached(USceneComponent* ChildComponent) override;
    // A sweep stops at the first blocking shape; every move updates the overlaps.
    bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                           EMoveComponentFlags MoveFlags, ETeleportType Teleport) override;

    // What this component overlaps now.
    TArray<FOverlapInfo> OverlappingComponents;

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
    // The collision settings changed: the physics layer follows.
    void OnCollisionChanged();
    void CreatePhysicsState();
    // After the mover heard of Blocking: the component it hit hears the reversed hit.
    void DispatchSweptIntoHit(const FHitResult& Blocking);
};
