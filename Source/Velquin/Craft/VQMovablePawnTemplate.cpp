/*
 * Sets up the physics body and turns directional requests into thruster impulses. A player request
 * raises its direction's event, whose native version hands a name prefix to ApplyThrusters, and
 * that asks CanApplyThruster before calling ApplyThruster on each match. StartInputTick and
 * EndInputTick have to enclose the requests of a tick: the first clears every thruster's mark,
 * firing sets it, and the second switches off the thrusters left unmarked.
 */
#include "Craft/VQMovablePawnTemplate.h"

#include "Components/PrimitiveComponent.h"
#include "Craft/VQInGamePawnMovementComponent.h"
#include "Craft/VQThrusterComponent.h"
#include "Foundation/VQBlueprintArchHelper.h"

AVQMovablePawnTemplate::AVQMovablePawnTemplate()
{
    MovementComp = CreateDefaultSubobject<UVQInGamePawnMovementComponent>(TEXT("MovementComp"));
    MovementComp->SetUpdatedComponent(RootComponent);
    MovementComp->SetIsReplicated(true);
    // With these on, the pawn would take its rotation from the controller instead of leaving it to
    // the physics body.
    bUseControllerRotationPitch = false;
    bUseControllerRotationYaw = false;
    bUseControllerRotationRoll = false;
}

void AVQMovablePawnTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    // Applied here and not in the constructor, because values edited in a derived Blueprint's
    // defaults are not loaded yet while the constructor runs. A root that is not a primitive has
    // no body to set up and is passed over.
    if (UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent()))
    {
        Body->SetLinearDamping(LinearStoppingFactor);
        Body->SetAngularDamping(AngularStoppingFactor);
        // The false replaces the body's current limit; true would add to it.
        Body->SetPhysicsMaxAngularVelocity(MaxAngularVelocity, false);
        Body->SetMassOverrideInKg(NAME_None, Mass, true);
    }
    // Y is the normal of the plane, so X and Z stay free. Choosing the axis restricts nothing by
    // itself: the flags set below switch the constraint on.
    if (UVQBlueprintArchHelper::ExistSingletons(GetWorld()))
    {
        // The play plane is X-Z.
        MovementComp->SetPlaneConstraintAxisSetting(EPlaneConstraintAxisSetting::Y);
    }
    // Snapping moves the body onto the plane at the start; the constraint alone would only hold it
    // at whatever depth it was placed.
    if (RestrictMovementToGamePlane)
    {
        MovementComp->bConstrainToPlane = true;
        MovementComp->bSnapToPlaneAtStart = true;
    }
    if (RestrictRotationToGamePlane)
    {
        MovementComp->ConstrainRotationToPlane = true;
    }
}

UPawnMovementComponent* AVQMovablePawnTemplate::GetMovementComponent() const
{
    return MovementComp;
}

void AVQMovablePawnTemplate::StartInputTick_Implementation()
{
    TArray<UVQThrusterComponent*> Thrusters;
    GetComponents<UVQThrusterComponent>(Thrusters);
    for (UVQThrusterComponent* Thruster : Thrusters)
    {
        // Clears just the mark, not the firing flag, so a thruster that is requested tick after
        // tick keeps firing without a stop in between.
        Thruster->SetDidReceiveFireThrusterThisInputTick(false);
    }
}

void AVQMovablePawnTemplate::EndInputTick_Implementation()
{
    TArray<UVQThrusterComponent*> Thrusters;
    GetComponents<UVQThrusterComponent>(Thrusters);
    for (UVQThrusterComponent* Thruster : Thrusters)
    {
        // A thruster fired in one tick and not requested in the next still has its firing flag set
        // but no mark, and is switched off here.
        if (!Thruster->GetDidReceiveFireThrusterThisInputTick())
        {
            // Only the server writes the firing flag.
            Thruster->SetIsThrusterFiring(false);
        }
    }
}

void AVQMovablePawnTemplate::PlayerRequestApplyUpwardsThrusters(float power)
{
    // Goes through the event, not straight to the _Implementation, so that a Blueprint override
    // takes part. The other three directions do the same.
    ApplyUpwardsThrusters(power);
}

void AVQMovablePawnTemplate::PlayerRequestApplyDownwardsThrusters(float power)
{
    ApplyDownwardsThrusters(power);
}

void AVQMovablePawnTemplate::PlayerRequestApplyLeftwardsThrusters(float power)
{
    ApplyLeftwardsThrusters(power);
}

void AVQMovablePawnTemplate::PlayerRequestApplyRightwardsThrusters(float power)
{
    ApplyRightwardsThrusters(power);
}

void AVQMovablePawnTemplate::ApplyUpwardsThrusters_Implementation(float power)
{
    ApplyThrusters(VQThrusterGroup::Up, power);
}

void AVQMovablePawnTemplate::ApplyDownwardsThrusters_Implementation(float power)
{
    ApplyThrusters(VQThrusterGroup::Down, power);
}

void AVQMovablePawnTemplate::ApplyLeftwardsThrusters_Implementation(float power)
{
    ApplyThrusters(VQThrusterGroup::Left, power);
}

void AVQMovablePawnTemplate::ApplyRightwardsThrusters_Implementation(float power)
{
    ApplyThrusters(VQThrusterGroup::Right, power);
}

void AVQMovablePawnTemplate::ApplyThrusters(const FString& prefix, float power)
{
    // Written as a negation so that NaN is refused along with zero and negative power. Returning
    // here leaves the thrusters unmarked, so such a request does not keep them firing.
    if (!(power > 0.0f))
    {
        return;
    }
    TArray<UVQThrusterComponent*> Thrusters;
    GetComponents<UVQThrusterComponent>(Thrusters);
    for (UVQThrusterComponent* Thruster : Thrusters)
    {
        // The group is decided by the component's name alone: N_Thruster_Up_1 and n_thruster_up_2
        // both belong to Up, and renaming a component can take it out of its group.
        if (Thruster->GetName().StartsWith(prefix, ESearchCase::IgnoreCase) && CanApplyThruster(Thruster, power))
        {
            ApplyThruster(Thruster, power);
        }
    }
}

// Power is ignored at this level; it is passed so that an override can decide by it.
bool AVQMovablePawnTemplate::CanApplyThruster(UVQThrusterComponent* Thruster, float)
{
    return Thruster != nullptr && !IsUnmovableAndIndestructibleAndIgnoringInput;
}

void AVQMovablePawnTemplate::ApplyThruster(UVQThrusterComponent* Thruster, float Power)
{
    // The cast gives null for a root that is not a primitive; FireThruster then pushes nothing but
    // still marks the thruster and shows it firing.
    Thruster->FireThruster(Cast<UPrimitiveComponent>(GetRootComponent()), Power);
}
