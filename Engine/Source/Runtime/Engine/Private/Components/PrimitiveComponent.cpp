/*
 * Keeps a primitive's bounds, collision settings, physics switches and material access. Setters
 * store the value first and then tell the physics scene, if there is one, so settings made before
 * registration are picked up when the body is created. A collision profile is a named set of
 * settings: editing one of them by hand turns the name to custom, while applying a profile keeps
 * its name.
 */
#include "Components/PrimitiveComponent.h"

#include "Engine/CollisionProfile.h"
#include "PhysicsEngine/PhysScene.h"
#include "Logging/LogMacros.h"
#include "Materials/MaterialInstanceDynamic.h"

UPrimitiveComponent::UPrimitiveComponent()
    : bGenerateOverlapEvents(true), bNotifyRigidBodyCollision(false), bSimulatePhysics(false), bEnableGravity(true)
{
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer),
      bGenerateOverlapEvents(true),
      bNotifyRigidBodyCollision(false),
      bSimulatePhysics(false),
      bEnableGravity(true)
{
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

// ---- Bounds ----

FBoxSphereBounds UPrimitiveComponent::CalcBounds(const FTransform& LocalToWorld) const
{
    // Without a shape the bounds shrink to a point at the component's location.
    return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0f);
}

void UPrimitiveComponent::UpdateBounds()
{
    // CalcBounds is virtual, so this stores the bounds of the derived shape. Code that changes a
    // shape's size has to call this, or Bounds stays stale until the next move.
    Bounds = CalcBounds(GetComponentTransform());
}

void UPrimitiveComponent::OnRegister()
{
    Super::OnRegister();
    // A profile name set as data (by content) takes effect here, as does one whose profile was added later.
    if (const FCollisionResponseTemplate* Profile = UCollisionProfile::Get()->FindProfile(CollisionProfileName))
    {
        ApplyProfile(*Profile);
    }
    // Bounds are computed before the body is created, since that step already runs an overlap
    // pass.
    UpdateBounds();
    CreatePhysicsState();
}

void UPrimitiveComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
    Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
    UpdateBounds();
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        // The scene learns whether the move came from a parent, so it can tell that apart from a
        // move of the component itself.
        Scene->OnComponentTransformChanged(
            *this, EnumHasAnyFlags(UpdateTransformFlags, EUpdateTransformFlags::PropagateFromParent));
    }
}

// ---- Collision settings ----

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
    CollisionProfileName = InCollisionProfileName;
    // Custom has no settings to apply; the current ones stay and are simply no longer tied to a
    // profile.
    if (InCollisionProfileName == UCollisionProfile::CustomCollisionProfileName)
    {
        return;
    }
    const FCollisionResponseTemplate* Profile = UCollisionProfile::Get()->FindProfile(InCollisionProfileName);
    if (Profile == nullptr)
    {
        // The unknown name stays stored, so OnRegister can still apply the profile if it has been
        // added by then.
        UE_LOG(LogTemp, Warning, TEXT("%s: no collision profile named \"%s\"; collision settings unchanged"),
               *GetName(), *InCollisionProfileName.ToString());
        return;
    }
    ApplyProfile(*Profile);
}

void UPrimitiveComponent::ApplyProfile(const FCollisionResponseTemplate& Profile)
{
    // The fields are written directly because the public setters would reset the profile name and
    // refresh the scene once per field. One call at the end covers all three.
    CollisionEnabled = Profile.CollisionEnabled;
    ObjectType = Profile.ObjectType;
    CollisionResponses = Profile.ResponseToChannels;
    OnCollisionChanged();
}

void UPrimitiveComponent::InvalidateCollisionProfileName()
{
    CollisionProfileName = UCollisionProfile::CustomCollisionProfileName;
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
    // Setting the current value again keeps the profile name and saves a filter refresh and
    // overlap pass. The other collision setters follow the same rule.
    if (CollisionEnabled != NewType)
    {
        CollisionEnabled = NewType;
        InvalidateCollisionProfileName();
        OnCollisionChanged();
    }
}

bool UPrimitiveComponent::IsQueryCollisionEnabled() const
{
    return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

bool UPrimitiveComponent::IsPhysicsCollisionEnabled() const
{
    return CollisionEnabled == ECollisionEnabled::PhysicsOnly
        || CollisionEnabled == ECollisionEnabled::QueryAndPhysics;
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    if (ObjectType != Channel)
    {
        ObjectType = Channel;
        InvalidateCollisionProfileName();
        OnCollisionChanged();
    }
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    // SetResponse reports whether anything changed, and only then is the profile name dropped.
    if (CollisionResponses.SetResponse(Channel, NewResponse))
    {
        InvalidateCollisionProfileName();
        OnCollisionChanged();
    }
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    if (CollisionResponses.SetAllChannels(NewResponse))
    {
        InvalidateCollisionProfileName();
        OnCollisionChanged();
    }
}

void UPrimitiveComponent::SetCollisionResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
    if (CollisionResponses != NewResponses)
    {
        CollisionResponses = NewResponses;
        InvalidateCollisionProfileName();
        OnCollisionChanged();
    }
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
    return CollisionResponses.GetResponse(Channel);
}

// ---- Events ----

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
    if (bGenerateOverlapEvents != bInGenerateOverlapEvents)
    {
        bGenerateOverlapEvents = bInGenerateOverlapEvents;
        // The profile name stays, because ApplyProfile doesn't cover this flag. Overlaps still
        // have to be worked out again.
        OnCollisionChanged();
    }
}

void UPrimitiveComponent::SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision)
{
    bNotifyRigidBodyCollision = bNewNotifyRigidBodyCollision;
}

// ---- Physics switches ----

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
    // Without this test a repeated call would rebuild the body, and a moving one would start again
    // from rest.
    if (bSimulatePhysics == bSimulate)
    {
        return;
    }
    bSimulatePhysics = bSimulate;
    // Off: the body turns kinematic (still blocking); on: it starts from rest.
    RecreatePhysicsState(true);
}

bool UPrimitiveComponent::IsSimulatingPhysics(FName) const
{
    // Once the component has a state in the scene, the scene's answer counts, as it may differ
    // from the flag. Until then the flag tells what was asked for.
    if (const FPhysScene* Scene = GetPhysicsScene(); Scene != nullptr && Scene->HasPhysicsState(*this))
    {
        return Scene->IsSimulating(*this);
    }
    return bSimulatePhysics;
}

void UPrimitiveComponent::SetEnableGravity(bool bGravityEnabled)
{
    bEnableGravity = bGravityEnabled;
    if (FPhysScene* Scene = GetPhysicsScene())
    {
        // Gravity is a setting on the existing body, so no rebuild is needed and motion isn't
        // reset by one.
        Scene->ApplyBodySettings(*this);
    }
}

bool UPrimitiveComponent::IsGravityEnabled() const
{
    return bEnableGravity;
}

// ---- Materials ----

int32 UPrimitiveComponent::GetNumMaterials() const
{
    // Primitives have no material slots by default: GetMaterial returns null and SetMaterial does
    // nothing until a derived class overrides them.
    return 0;
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32) const
{
    return nullptr;
}

void UPrimitiveComponent::SetMaterial(int32, UMaterialInterface*)
{
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateDynamicMaterialInstance(int32 ElementIndex,
                                                                             UMaterialInterface* SourceMaterial,
                                                                             FName OptionalName)
{
    // The source goes into the slot first, so the lookup below finds it there and it becomes the
    // parent of the new instance.
    if (SourceMaterial != nullptr)
    {
        SetMaterial(ElementIndex, SourceMaterial);
    }
    UMaterialInterface* Material = GetMaterial(ElementIndex);
    if (UMaterialInstanceDynamic* Existing = Cast<UMaterialInstanceDynamic>(Material))
    {
        // A slot that already holds a dynamic instance returns it, so repeated calls share one
        // instance and keep its parameters. OptionalName has no effect in that case.
        return Existing;
    }
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, this, OptionalName);
    if (Instance != nullptr)
    {
        SetMaterial(ElementIndex, Instance);
    }
    return Instance;
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateAndSetMaterialInstanceDynamic(int32 ElementIndex)
{
    return CreateDynamicMaterialInstance(ElementIndex);
}

UMaterialInstanceDynamic* UPrimitiveComponent::CreateAndSetMaterialInstanceDynamicFromMaterial(
    int32 ElementIndex, UMaterialInterface* Parent)
{
    return CreateDynamicMaterialInstance(ElementIndex, Parent);
}
