#pragma once

// USceneComponent: a component with a place in the world. Its transform is relative to its attach parent
// (or to a named socket of it); the world transform is relative * parent, except for the parts marked
// absolute, which are world values. Moving a component moves everything attached below it.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "SceneComponent.generated.h"

struct FHitResult;

// Options of a component move.
enum EMoveComponentFlags
{
    MOVECOMP_NoFlags = 0x0000,
    MOVECOMP_IgnoreBases = 0x0001,
    // The move does not update a simulated body (the body is moving the component).
    MOVECOMP_SkipPhysicsMove = 0x0002,
    MOVECOMP_NeverIgnoreBlockingOverlaps = 0x0004,
    MOVECOMP_DisableBlockingOverlapDispatch = 0x0008,
};

UCLASS(BlueprintType)
class USceneComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    USceneComponent();
    explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

    // ---- Relative transform ----

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FVector RelativeLocation = FVector::ZeroVector;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FRotator RelativeRotation = FRotator::ZeroRotator;

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FVector RelativeScale3D = FVector::OneVector;

    // The parts of the relative transform that are world values, whatever the parent.
    UPROPERTY(EditAnywhere)
    uint8 bAbsoluteLocation : 1;
    UPROPERTY(EditAnywhere)
    uint8 bAbsoluteRotation : 1;
    UPROPERTY(EditAnywhere)
    uint8 bAbsoluteScale : 1;

    // Velocity for those that read it (movement and physics set it).
    UPROPERTY()
    FVector ComponentVelocity = FVector::ZeroVector;

    const FVector& GetRelativeLocation() const { return RelativeLocation; }
    const FRotator& GetRelativeRotation() const { return RelativeRotation; }
    const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
    FTransform GetRelativeTransform() const;

    // Moves are kinematic. With bSweep (and an unchanged scale) the move goes through MoveComponent: a primitive
    // with collision stops at the first blocking shape and reports it in OutSweepHitResult; a plain scene
    // component has no shape, so its move is made whole and reports no hit.
    void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                        FHitResult* OutSweepHitResult = nullptr,
                                        ETeleportType Teleport = ETeleportType::None);
    void SetRelativeScale3D(FVector NewScale3D);
    void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false,
                              FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void ResetRelativeTransform();
    void SetAbsolute(bool bNewAbsoluteLocation = false, bool bNewAbsoluteRotation = false,
                     bool bNewAbsoluteScale = false);

    void AddRelativeLocation(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    void AddRelativeRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                             ETeleportType Teleport = ETeleportType::None);
    // Offsets and rotations in the component's own (relative) frame.
    void AddLocalOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                        ETeleportType Teleport = ETeleportType::None);
    void AddLocalRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void AddLocalRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);

    // ---- World transform ----

    void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void SetWorldScale3D(FVector NewScale);
    void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false,
                           FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
                                     FHitResult* OutSweepHitResult = nullptr,
                                     ETeleportType Teleport = ETeleportType::None);
    void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
                                     FHitResult* OutSweepHitResult = nullptr,
                                     ETeleportType Teleport = ETeleportType::None);
    void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                        ETeleportType Teleport = ETeleportType::None);
    void AddWorldRotation(FRotator DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void AddWorldRotation(const FQuat& DeltaRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
                          ETeleportType Teleport = ETeleportType::None);
    void AddWorldTransform(const FTransform& DeltaTransform, bool bSweep = false,
                           FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

    const FTransform& GetComponentTransform() const { return ComponentToWorld; }
    const FTransform& GetComponentToWorld() const { return ComponentToWorld; }
    FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
    FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
    FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
    FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
    FVector GetForwardVector() const { return ComponentToWorld.GetUnitAxis(EAxis::X); }
    FVector GetRightVector() const { return ComponentToWorld.GetUnitAxis(EAxis::Y); }
    FVector GetUpVector() const { return ComponentToWorld.GetUnitAxis(EAxis::Z); }
    virtual FVector GetComponentVelocity() const { return ComponentVelocity; }

    // Moves the component by Delta (world space) to the world rotation NewRotation. With bSweep the move
    // stops at the first blocking shape in the way (reported in OutHit); answers whether it moved at all.
    bool MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
                       EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);
    bool MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep, FHitResult* OutHit = nullptr,
                       EMoveComponentFlags MoveFlags = MOVECOMP_NoFlags, ETeleportType Teleport = ETeleportType::None);

    // After a move: primitives bring their overlaps up to date; a plain scene component asks its children.
    virtual void UpdateOverlaps();

    // Recomputes the world transform from the parent and the relative transform, then that of the children.
    void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
                                ETeleportType Teleport = ETeleportType::None);

    // ---- Attachment ----

    // In a constructor: the parent (and socket) this component is attached to, keeping its relative transform.
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    // False (nothing changed) for a null parent, this component or one of its descendants.
    bool AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
                           FName InSocketName = NAME_None);
    bool AttachTo(USceneComponent* InParent, FName InSocketName = NAME_None,
                  EAttachLocation::Type AttachType = EAttachLocation::KeepRelativeOffset,
                  bool bWeldSimulatedBodies = false);
    virtual void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);

    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    AActor* GetAttachParentActor() const;
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
    // The direct children, or every descendant (depth first).
    void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
    int32 GetNumChildrenComponents() const { return AttachChildren.Num(); }
    USceneComponent* GetChildComponent(int32 ChildIndex) const;
    // The parents from the nearest up.
    void GetParentComponents(TArray<USceneComponent*>& Parents) const;
    // True when TestComp is a parent of this component, at any depth.
    bool IsAttachedTo(const USceneComponent* TestComp) const;
    USceneComponent* GetAttachmentRoot() const;
    AActor* GetAttachmentRootActor() const;

    // ---- Sockets ----

    // Names a socket of this component, at a transform relative to it.
    void AddSocket(FName InSocketName, const FTransform& RelativeTransform);
    bool RemoveSocket(FName InSocketName);
    // The socket's transform in the given space; for a name that is not a socket, the component's own.
    virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
    virtual bool DoesSocketExist(FName InSocketName) const;
    virtual bool HasAnySockets() const;
    virtual void GetAllSocketNames(TArray<FName>& OutSocketNames) const;
    FVector GetSocketLocation(FName InSocketName) const;
    FRotator GetSocketRotation(FName InSocketName) const;
    FQuat GetSocketQuaternion(FName InSocketName) const;

    // ---- Visibility and mobility ----

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void ToggleVisibility(bool bPropagateToChildren = false);
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    // Visible and not hidden in game.
    virtual bool IsVisible() const;
    bool GetVisibleFlag() const { return bVisible; }

    UPROPERTY(EditAnywhere)
    uint8 bVisible : 1;

    UPROPERTY(EditAnywhere)
    uint8 bHiddenInGame : 1;

    UPROPERTY(EditAnywhere)
    TEnumAsByte<EComponentMobility::Type> Mobility;

    void SetMobility(EComponentMobility::Type NewMobility);
    // Overridden by components that own a physics body.
    virtual bool IsSimulatingPhysics(FName BoneName = NAME_None) const;

    void DestroyComponent(bool bPromoteChildren = false) override;

protected:
    // The world transform changed (the physics layer and bounds follow it here).
    virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);
    // A kinematic move without collision; primitives sweep their shapes and update their overlaps.
    virtual bool MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                                   EMoveComponentFlags MoveFlags, ETeleportType Teleport);
    // A child was attached to or detached from this component (after its transform was updated).
    virtual void OnChildAttached(USceneComponent*) {}
    virtual void OnChildDetached(USceneComponent*) {}
    virtual void OnVisibilityChanged() {}
    virtual void OnHiddenInGameChanged() {}
    void OnRegister() override;

private:
    void SetRelativeTransformInternal(const FVector& NewLocation, const FRotator& NewRotation,
                                      const FVector& NewScale, bool bSweep, FHitResult* OutSweepHitResult,
                                      ETeleportType Teleport);
    // The world transform the relative transform gives under the current parent.
    FTransform ComputeComponentToWorld(const FTransform& Relative) const;
    // The relative location and rotation that put the component at the world location and rotation.
    void SetWorldLocationAndRotationNoSweep(const FVector& NewLocation, const FQuat& NewRotation,
                                            ETeleportType Teleport);
    // The world transform of the attach point (the parent's socket), identity without a parent.
    FTransform GetParentToWorld() const;
    void AddChild(USceneComponent* Child);

    UPROPERTY()
    USceneComponent* AttachParent = nullptr;

    UPROPERTY()
    FName AttachSocketName;

    UPROPERTY()
    TArray<USceneComponent*> AttachChildren;

    FTransform ComponentToWorld;
    TMap<FName, FTransform> Sockets;
};
