/*
 * Places a socket at the far end of an arm that reaches back from the component, for children to
 * attach to. GetTargetRotation chooses the arm's rotation, GetEndpointRelativeTransform turns it
 * into a transform relative to the component, and GetSocketTransform serves that under SocketName.
 * The endpoint is not cached: each query works it out again from the component's current transform
 * and the arm's properties.
 */
#include "GameFramework/SpringArmComponent.h"

#include "Components/SocketSpace.h"

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent()
    : bDoCollisionTest(true), bInheritPitch(true), bInheritYaw(true), bInheritRoll(true)
{
    PrimaryComponentTick.bCanEverTick = true;
    // Ticking after physics lets the update see where this frame's simulation left the component.
    PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bDoCollisionTest(true), bInheritPitch(true), bInheritYaw(true), bInheritRoll(true)
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

// Starts from the world rotation and swaps in the relative angle for each axis that is not
// inherited. With a world yaw of 120 and a relative yaw of 30, turning bInheritYaw off gives 30.
// With bAbsoluteRotation nothing is swapped, as the parent's rotation plays no part then.
FRotator USpringArmComponent::GetTargetRotation() const
{
    FRotator ArmRotation = GetComponentRotation();
    if (!bAbsoluteRotation)
    {
        const FRotator& Relative = GetRelativeRotation();
        if (!bInheritPitch)
        {
            ArmRotation.Pitch = Relative.Pitch;
        }
        if (!bInheritYaw)
        {
            ArmRotation.Yaw = Relative.Yaw;
        }
        if (!bInheritRoll)
        {
            ArmRotation.Roll = Relative.Roll;
        }
    }
    return ArmRotation;
}

FTransform USpringArmComponent::GetEndpointRelativeTransform() const
{
    const FRotator ArmRotation = GetTargetRotation();
    const FQuat ArmQuat = ArmRotation.Quaternion();
    const FVector Origin = GetComponentLocation() + TargetOffset;
    // TargetOffset is added along world axes, while SocketOffset turns with the arm. With the
    // origin at zero, no rotation, a length of 300 and a SocketOffset of (0, 0, 50), the end is
    // (-300, 0, 50).
    const FVector End = Origin - ArmRotation.Vector() * TargetArmLength + ArmQuat.RotateVector(SocketOffset);
    const FTransform Relative = FTransform(ArmQuat, End).GetRelativeTransform(GetComponentTransform());
    // The endpoint carries the component's scale, not a scale of its own.
    return FTransform(Relative.GetRotation(), Relative.GetLocation());
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
    if (InSocketName != SocketName)
    {
        return Super::GetSocketTransform(InSocketName, TransformSpace);
    }
    return SocketToSpace(*this, GetEndpointRelativeTransform(), TransformSpace);
}

bool USpringArmComponent::DoesSocketExist(FName InSocketName) const
{
    return InSocketName == SocketName || Super::DoesSocketExist(InSocketName);
}

bool USpringArmComponent::HasAnySockets() const
{
    return true;
}

void USpringArmComponent::GetAllSocketNames(TArray<FName>& OutSocketNames) const
{
    Super::GetAllSocketNames(OutSocketNames);
    // AddUnique keeps the name listed once even if the array already holds it.
    OutSocketNames.AddUnique(SocketName);
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                        FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    UpdateComponentToWorld();
}

void USpringArmComponent::OnRegister()
{
    Super::OnRegister();
    UpdateComponentToWorld();
}
