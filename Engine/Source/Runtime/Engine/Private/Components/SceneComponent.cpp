#include "Components/SceneComponent.h"

#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All);

namespace
{
// Reports a kinematic move: nothing was in the way.
void ReportNoHit(FHitResult* OutSweepHitResult)
{
    if (OutSweepHitResult != nullptr)
    {
        *OutSweepHitResult = FHitResult();
    }
}

float SafeReciprocalScale(float Value)
{
    return FMath::Abs(Value) <= SMALL_NUMBER ? 0.0f : 1.0f / Value;
}

// The relative part an attachment rule leaves: the current one, the one keeping the world part, or the snapped one.
template <class T>
T ApplyAttachmentRule(EAttachmentRule Rule, const T& KeptRelative, const T& KeptWorld, const T& Snapped)
{
    switch (Rule)
    {
    case EAttachmentRule::KeepRelative:
        break;
    case EAttachmentRule::KeepWorld:
        return KeptWorld;
    case EAttachmentRule::SnapToTarget:
        return Snapped;
    }
    return KeptRelative;
}
}

USceneComponent::USceneComponent()
    : bAbsoluteLocation(false), bAbsoluteRotation(false), bAbsoluteScale(false), bVisible(true),
      bHiddenInGame(false), Mobility(EComponentMobility::Movable)
{
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer), bAbsoluteLocation(false), bAbsoluteRotation(false), bAbsoluteScale(false),
      bVisible(true), bHiddenInGame(false), Mobility(EComponentMobility::Movable)
{
}

// ---- Relative transform ----

FTransform USceneComponent::GetRelativeTransform() const
{
    return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeTransformInternal(const FVector& NewLocation, const FRotator& NewRotation,
                                                   const FVector& NewScale, bool bSweep, FHitResult* OutSweepHitResult,
                                                   ETeleportType Teleport)
{
    if (bSweep && NewScale == RelativeScale3D)
    {
        // A swept move goes through MoveComponent, which may stop it short.
        const FTransform Target = ComputeComponentToWorld(FTransform(NewRotation, NewLocation, NewScale));
        MoveComponent(Target.GetTranslation() - GetComponentLocation(), Target.GetRotation(), true,
                      OutSweepHitResult, MOVECOMP_NoFlags, Teleport);
        return;
    }
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    RelativeScale3D = NewScale;
    ReportNoHit(OutSweepHitResult);
    UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
    UpdateOverlaps();
}

void USceneComponent::UpdateOverlaps()
{
    for (USceneComponent* Child : AttachChildren)
    {
        if (Child != nullptr)
        {
            Child->UpdateOverlaps();
        }
    }
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit,
                                    EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
    return MoveComponentImpl(Delta, NewRotation, bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponent(const FVector& Delta, const FRotator& NewRotation, bool bSweep,
                                    FHitResult* OutHit, EMoveComponentFlags MoveFlags, ETeleportType Teleport)
{
    return MoveComponentImpl(Delta, NewRotation.Quaternion(), bSweep, OutHit, MoveFlags, Teleport);
}

bool USceneComponent::MoveComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool, FHitResult* OutHit,
                                        EMoveComponentFlags, ETeleportType Teleport)
{
    ReportNoHit(OutHit);
    SetWorldLocationAndRotationNoSweep(GetComponentLocation() + Delta, NewRotation, Teleport);
    return true;
}

FTransform USceneComponent::ComputeComponentToWorld(const FTransform& Relative) const
{
    if (AttachParent == nullptr)
    {
        return Relative;
    }
    FTransform World = Relative * GetParentToWorld();
    if (bAbsoluteLocation)
    {
        World.SetTranslation(Relative.GetTranslation());
    }
    if (bAbsoluteRotation)
    {
        World.SetRotation(Relative.GetRotation());
    }
    if (bAbsoluteScale)
    {
        World.SetScale3D(Relative.GetScale3D());
    }
    return World;
}

void USceneComponent::SetWorldLocationAndRotationNoSweep(const FVector& NewLocation, const FQuat& NewRotation,
                                                         ETeleportType Teleport)
{
    FTransform Relative(NewRotation, NewLocation, RelativeScale3D);
    if (AttachParent != nullptr)
    {
        const FTransform ParentToWorld = GetParentToWorld();
        Relative = FTransform(NewRotation, NewLocation, GetComponentScale()).GetRelativeTransform(ParentToWorld);
        if (bAbsoluteLocation)
        {
            Relative.SetTranslation(NewLocation);
        }
        if (bAbsoluteRotation)
        {
            Relative.SetRotation(NewRotation);
        }
        Relative.SetScale3D(RelativeScale3D);
    }
    SetRelativeTransformInternal(Relative.GetTranslation(), Relative.Rotator(), RelativeScale3D, false, nullptr,
                                 Teleport);
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
    SetRelativeTransformInternal(NewLocation, RelativeRotation, RelativeScale3D, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
    SetRelativeTransformInternal(RelativeLocation, NewRotation, RelativeScale3D, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
    SetRelativeTransformInternal(RelativeLocation, NewRotation.Rotator(), RelativeScale3D, bSweep, OutSweepHitResult,
                                 Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                                     FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetRelativeTransformInternal(NewLocation, NewRotation, RelativeScale3D, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
    SetRelativeTransformInternal(RelativeLocation, RelativeRotation, NewScale3D, false, nullptr, ETeleportType::None);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep,
                                           FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetRelativeTransformInternal(NewTransform.GetTranslation(), NewTransform.Rotator(), NewTransform.GetScale3D(),
                                 bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::ResetRelativeTransform()
{
    SetRelativeTransform(FTransform::Identity);
}

void USceneComponent::SetAbsolute(bool bNewAbsoluteLocation, bool bNewAbsoluteRotation, bool bNewAbsoluteScale)
{
    bAbsoluteLocation = bNewAbsoluteLocation;
    bAbsoluteRotation = bNewAbsoluteRotation;
    bAbsoluteScale = bNewAbsoluteScale;
    UpdateComponentToWorld();
}

void USceneComponent::AddRelativeLocation(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
    SetRelativeLocation(RelativeLocation + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddRelativeRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                          ETeleportType Teleport)
{
    SetRelativeRotation(RelativeRotation + DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                     ETeleportType Teleport)
{
    const FVector LocalOffset = RelativeRotation.Quaternion().RotateVector(DeltaLocation);
    SetRelativeLocation(RelativeLocation + LocalOffset, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    AddLocalRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddLocalRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    SetRelativeRotation(RelativeRotation.Quaternion() * DeltaRotation, bSweep, OutSweepHitResult, Teleport);
}

// ---- World transform ----

FTransform USceneComponent::GetParentToWorld() const
{
    return AttachParent != nullptr ? AttachParent->GetSocketTransform(AttachSocketName, RTS_World)
                                   : FTransform::Identity;
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    FVector NewRelativeLocation = NewLocation;
    if (AttachParent != nullptr && !bAbsoluteLocation)
    {
        NewRelativeLocation = GetParentToWorld().InverseTransformPosition(NewLocation);
    }
    SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    FQuat NewRelativeRotation = NewRotation;
    if (AttachParent != nullptr && !bAbsoluteRotation)
    {
        NewRelativeRotation = GetParentToWorld().GetRotation().Inverse() * NewRotation;
    }
    SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
    FVector NewRelativeScale = NewScale;
    if (AttachParent != nullptr && !bAbsoluteScale)
    {
        const FVector ParentScale = GetParentToWorld().GetScale3D();
        NewRelativeScale = FVector(NewScale.X * SafeReciprocalScale(ParentScale.X),
                                   NewScale.Y * SafeReciprocalScale(ParentScale.Y),
                                   NewScale.Z * SafeReciprocalScale(ParentScale.Z));
    }
    SetRelativeScale3D(NewRelativeScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                                        ETeleportType Teleport)
{
    if (AttachParent == nullptr)
    {
        SetRelativeTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
        return;
    }
    FTransform Relative = NewTransform.GetRelativeTransform(GetParentToWorld());
    if (bAbsoluteLocation)
    {
        Relative.SetTranslation(NewTransform.GetTranslation());
    }
    if (bAbsoluteRotation)
    {
        Relative.SetRotation(NewTransform.GetRotation());
    }
    if (bAbsoluteScale)
    {
        Relative.SetScale3D(NewTransform.GetScale3D());
    }
    SetRelativeTransform(Relative, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep,
                                                  FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
    SetWorldTransform(FTransform(NewRotation, NewLocation, GetComponentScale()), bSweep, OutSweepHitResult,
                      Teleport);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult,
                                     ETeleportType Teleport)
{
    SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(FRotator DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    AddWorldRotation(DeltaRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldRotation(const FQuat& DeltaRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                       ETeleportType Teleport)
{
    SetWorldRotation(DeltaRotation * GetComponentQuat(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldTransform(const FTransform& DeltaTransform, bool bSweep, FHitResult* OutSweepHitResult,
                                        ETeleportType Teleport)
{
    const FQuat NewRotation = DeltaTransform.GetRotation() * GetComponentQuat();
    const FVector NewLocation = GetComponentLocation() + DeltaTransform.GetTranslation();
    SetWorldTransform(FTransform(NewRotation, NewLocation, GetComponentScale()), bSweep, OutSweepHitResult,
                      Teleport);
}

void USceneComponent::UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
    ComponentToWorld = ComputeComponentToWorld(GetRelativeTransform());
    OnUpdateTransform(UpdateTransformFlags, Teleport);

    // A child's handler may change the list of children: walk a copy.
    const TArray<USceneComponent*> Children = AttachChildren;
    for (USceneComponent* Child : Children)
    {
        if (Child != nullptr && Child->AttachParent == this)
        {
            Child->UpdateComponentToWorld(UpdateTransformFlags | EUpdateTransformFlags::PropagateFromParent,
                                          Teleport);
        }
    }
}

void USceneComponent::OnUpdateTransform(EUpdateTransformFlags, ETeleportType)
{
}

void USceneComponent::OnRegister()
{
    Super::OnRegister();
    UpdateComponentToWorld();
}

// ---- Attachment ----

void USceneComponent::AddChild(USceneComponent* Child)
{
    AttachChildren.AddUnique(Child);
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
    if (InParent == this || (InParent != nullptr && InParent->IsAttachedTo(this)))
    {
        UE_LOG(LogSceneComponent, Warning, TEXT("%s cannot be attached below itself"), *GetName());
        return;
    }
    if (AttachParent != nullptr)
    {
        AttachParent->AttachChildren.Remove(this);
    }
    AttachParent = InParent;
    AttachSocketName = InSocketName;
    if (InParent != nullptr)
    {
        InParent->AddChild(this);
    }
    UpdateComponentToWorld();
}

bool USceneComponent::AttachToComponent(USceneComponent* InParent, const FAttachmentTransformRules& AttachmentRules,
                                        FName InSocketName)
{
    if (InParent == nullptr || InParent == this || InParent->IsAttachedTo(this))
    {
        UE_LOG(LogSceneComponent, Warning, TEXT("%s: attachment refused (no parent, itself or its own descendant)"),
               *GetName());
        return false;
    }
    if (InParent == AttachParent && InSocketName == AttachSocketName && InParent->AttachChildren.Contains(this))
    {
        return true;
    }
    if (AttachParent != nullptr)
    {
        DetachFromComponent(FDetachmentTransformRules(AttachmentRules, false));
    }

    const FTransform WorldBefore = ComponentToWorld;
    AttachParent = InParent;
    AttachSocketName = InSocketName;
    InParent->AddChild(this);

    const FTransform SocketTransform = GetParentToWorld();
    const FTransform RelativeTM = WorldBefore.GetRelativeTransform(SocketTransform);
    RelativeLocation =
        ApplyAttachmentRule(AttachmentRules.LocationRule, RelativeLocation,
                            bAbsoluteLocation ? WorldBefore.GetTranslation() : RelativeTM.GetTranslation(),
                            FVector::ZeroVector);
    RelativeRotation = ApplyAttachmentRule(AttachmentRules.RotationRule, RelativeRotation,
                                           bAbsoluteRotation ? WorldBefore.Rotator() : RelativeTM.Rotator(),
                                           FRotator::ZeroRotator);
    RelativeScale3D =
        ApplyAttachmentRule(AttachmentRules.ScaleRule, RelativeScale3D,
                            bAbsoluteScale ? WorldBefore.GetScale3D() : RelativeTM.GetScale3D(), FVector::OneVector);
    UpdateComponentToWorld();
    InParent->OnChildAttached(this);
    return true;
}

bool USceneComponent::AttachTo(USceneComponent* InParent, FName InSocketName, EAttachLocation::Type AttachType,
                               bool bWeldSimulatedBodies)
{
    return AttachToComponent(InParent, ToAttachmentRules(AttachType, bWeldSimulatedBodies), InSocketName);
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
    if (AttachParent == nullptr)
    {
        return;
    }
    const FTransform WorldBefore = ComponentToWorld;
    USceneComponent* const FormerParent = AttachParent;
    AttachParent->AttachChildren.Remove(this);
    AttachParent = nullptr;
    AttachSocketName = NAME_None;
    if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
    {
        RelativeLocation = WorldBefore.GetTranslation();
    }
    if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
    {
        RelativeRotation = WorldBefore.Rotator();
    }
    if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
    {
        RelativeScale3D = WorldBefore.GetScale3D();
    }
    UpdateComponentToWorld();
    FormerParent->OnChildDetached(this);
}

AActor* USceneComponent::GetAttachParentActor() const
{
    return AttachParent != nullptr ? AttachParent->GetOwner() : nullptr;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
    for (USceneComponent* Child : AttachChildren)
    {
        if (Child == nullptr)
        {
            continue;
        }
        Children.Add(Child);
        if (bIncludeAllDescendants)
        {
            Child->GetChildrenComponents(true, Children);
        }
    }
}

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
    return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex] : nullptr;
}

void USceneComponent::GetParentComponents(TArray<USceneComponent*>& Parents) const
{
    Parents.Reset();
    for (USceneComponent* Parent = AttachParent; Parent != nullptr; Parent = Parent->AttachParent)
    {
        Parents.Add(Parent);
    }
}

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
    for (const USceneComponent* Parent = AttachParent; Parent != nullptr; Parent = Parent->AttachParent)
    {
        if (Parent == TestComp)
        {
            return true;
        }
    }
    return false;
}

USceneComponent* USceneComponent::GetAttachmentRoot() const
{
    const USceneComponent* Top = this;
    while (Top->AttachParent != nullptr)
    {
        Top = Top->AttachParent;
    }
    return const_cast<USceneComponent*>(Top);
}

AActor* USceneComponent::GetAttachmentRootActor() const
{
    return GetAttachmentRoot()->GetOwner();
}

// ---- Sockets ----

void USceneComponent::AddSocket(FName InSocketName, const FTransform& RelativeTransform)
{
    Sockets.FindOrAdd(InSocketName) = RelativeTransform;
    // Children at this socket follow its new place.
    UpdateComponentToWorld();
}

bool USceneComponent::RemoveSocket(FName InSocketName)
{
    const bool bRemoved = Sockets.Remove(InSocketName) > 0;
    if (bRemoved)
    {
        UpdateComponentToWorld();
    }
    return bRemoved;
}

FTransform USceneComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    const FTransform* Socket = InSocketName != NAME_None ? Sockets.Find(InSocketName) : nullptr;
    const FTransform World = Socket != nullptr ? *Socket * ComponentToWorld : ComponentToWorld;
    switch (TransformSpace)
    {
    case RTS_Actor:
    {
        const AActor* Owner = GetOwner();
        return Owner != nullptr ? World.GetRelativeTransform(Owner->GetActorTransform()) : World;
    }
    case RTS_Component:
    case RTS_ParentBoneSpace:
        return Socket != nullptr ? *Socket : FTransform::Identity;
    case RTS_World:
        break;
    }
    return World;
}

bool USceneComponent::DoesSocketExist(FName InSocketName) const
{
    return Sockets.Contains(InSocketName);
}

bool USceneComponent::HasAnySockets() const
{
    return Sockets.Num() > 0;
}

void USceneComponent::GetAllSocketNames(TArray<FName>& OutSocketNames) const
{
    for (const auto& Pair : Sockets)
    {
        OutSocketNames.Add(Pair.Key);
    }
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
    return GetSocketTransform(InSocketName).GetTranslation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
    return GetSocketTransform(InSocketName).Rotator();
}

FQuat USceneComponent::GetSocketQuaternion(FName InSocketName) const
{
    return GetSocketTransform(InSocketName).GetRotation();
}

// ---- Visibility and mobility ----

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    if (bVisible != bNewVisibility)
    {
        bVisible = bNewVisibility;
        OnVisibilityChanged();
    }
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetVisibility(bNewVisibility, true);
        }
    }
}

void USceneComponent::ToggleVisibility(bool bPropagateToChildren)
{
    SetVisibility(!bVisible, bPropagateToChildren);
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    if (bHiddenInGame != bNewHidden)
    {
        bHiddenInGame = bNewHidden;
        OnHiddenInGameChanged();
    }
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetHiddenInGame(bNewHidden, true);
        }
    }
}

bool USceneComponent::IsVisible() const
{
    return bVisible && !bHiddenInGame;
}

void USceneComponent::SetMobility(EComponentMobility::Type NewMobility)
{
    Mobility = NewMobility;
}

bool USceneComponent::IsSimulatingPhysics(FName) const
{
    return false;
}

// ---- Destruction ----

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
    if (IsBeingDestroyed() || IsPendingKill())
    {
        return;
    }
    AActor* Owner = GetOwner();
    const bool bWasRoot = Owner != nullptr && Owner->GetRootComponent() == this;
    USceneComponent* NewParent = AttachParent;
    USceneComponent* PromotedRoot = nullptr;

    const TArray<USceneComponent*> Children = AttachChildren;
    for (USceneComponent* Child : Children)
    {
        Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
        if (!bPromoteChildren)
        {
            continue;
        }
        if (NewParent != nullptr)
        {
            Child->AttachToComponent(NewParent, FAttachmentTransformRules::KeepWorldTransform);
        }
        else if (bWasRoot && PromotedRoot == nullptr && Child->GetOwner() == Owner)
        {
            PromotedRoot = Child;
        }
        else if (PromotedRoot != nullptr)
        {
            Child->AttachToComponent(PromotedRoot, FAttachmentTransformRules::KeepWorldTransform);
        }
    }
    DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    if (bWasRoot)
    {
        Owner->SetRootComponent(PromotedRoot);
    }
    Super::DestroyComponent(bPromoteChildren);
}
