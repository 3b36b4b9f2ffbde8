/*
 * Turns the axis values stored by SetInputThisTick into thruster requests, once per stored input.
 * The controlling machine applies them to its own pawn first; a client then sends the same raw
 * values to the server, which checks them and applies them to its copy. Each application runs
 * between StartInputTick and EndInputTick on the pawn. Landing gear toggles take a separate server
 * call, and the plane constraints run at the end of each tick.
 */
#include "Craft/VQInGamePawnMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Craft/VQLandablePawnTemplate.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"

#include <cmath>

namespace
{
// NaN compares unequal to 0, so without the first test it would count as input.
bool IsNonZero(float Value)
{
    return !std::isnan(Value) && Value != 0.0f;
}

// The largest size the input mappings can give an axis: the sum of the sizes of its scales.
float GetLargestAxisSize(const TCHAR* AxisName)
{
    TArray<FInputAxisKeyMapping> Mappings;
    if (const UInputSettings* Settings = UInputSettings::GetInputSettings())
    {
        Settings->GetAxisMappingByName(FName(AxisName), Mappings);
    }
    float Sum = 0.0f;
    for (const FInputAxisKeyMapping& Mapping : Mappings)
    {
        // Sizes are added because several keys of one axis can be held together: scales 1 and -0.5
        // give a limit of 1.5. An axis without mappings gets 0, so only a zero value passes for
        // it.
        Sum += std::fabs(Mapping.Scale);
    }
    return Sum;
}

bool IsWithinAxis(float Value, const TCHAR* AxisName)
{
    return std::isfinite(Value) && std::fabs(Value) <= GetLargestAxisSize(AxisName);
}
}

void UVQInGamePawnMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                   FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    AVQMovablePawnTemplate* Pawn = Cast<AVQMovablePawnTemplate>(GetPawnOwner());
    if (Pawn != nullptr)
    {
        // Three cases follow: input is applied, the first tick without input applies zeros once,
        // and later idle ticks only raise the input events, with authority. With Up at 1 for one
        // tick of 0.02 seconds, that tick requests power 0.02, the next requests 0, and a client
        // then sends nothing more.
        const bool bHasInput = IsNonZero(LeftThisTick) || IsNonZero(RightThisTick) || IsNonZero(UpThisTick) ||
                               IsNonZero(DownThisTick);
        if (bHasInput)
        {
            if (!IsMoveInputIgnored())
            {
                RunInputTick(LeftThisTick, RightThisTick, UpThisTick, DownThisTick, TickDurationInSecondsThisTick);
            }
            WasThereInputLastTick = true;
            // Clears the stored input so that it is not applied again unless SetInputThisTick is
            // called before the next tick. Input that was ignored is dropped too, not kept for
            // later.
            SetInputThisTick(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
        }
        else if (WasThereInputLastTick)
        {
            // From a client this also sends the zeros, so the server learns of the release.
            RunInputTick(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            WasThereInputLastTick = false;
        }
        else if (Pawn->HasAuthority())
        {
            // Switches off on the server the thrusters that no input fired.
            Pawn->StartInputTick();
            Pawn->EndInputTick();
        }
    }
    ApplyPlaneConstraints();
}

void UVQInGamePawnMovementComponent::RunInputTick(float Left, float Right, float Up, float Down,
                                                  float TickDurationInSeconds)
{
    // Needs a movable pawn as owner; TickComponent calls this only after the same cast has
    // succeeded.
    AVQMovablePawnTemplate* Pawn = Cast<AVQMovablePawnTemplate>(GetPawnOwner());
    Pawn->StartInputTick();
    ApplyInputToPawn(Left, Right, Up, Down, TickDurationInSeconds);
    Pawn->EndInputTick();
    if (!Pawn->HasAuthority())
    {
        ServerReceiveInput(Left, Right, Up, Down, TickDurationInSeconds);
    }
}

void UVQInGamePawnMovementComponent::ApplyPlaneConstraints()
{
    if (bConstrainToPlane)
    {
        SnapUpdatedComponentToPlane();
    }
    if (ConstrainRotationToPlane && UpdatedComponent != nullptr)
    {
        FRotator Rotation = UpdatedComponent->GetComponentRotation();
        // Only the Z setting alters the rotation, keeping yaw alone; with other settings the
        // rotation is written back as it was.
        if (GetPlaneConstraintAxisSetting() == EPlaneConstraintAxisSetting::Z)
        {
            Rotation.Pitch = 0.0f;
            Rotation.Roll = 0.0f;
        }
        UpdatedComponent->SetWorldRotation(Rotation);
    }
}

void UVQInGamePawnMovementComponent::SetInputThisTick(float left, float right, float up, float down,
                                                      float tickDurationInSeconds)
{
    LeftThisTick = left;
    RightThisTick = right;
    UpThisTick = up;
    DownThisTick = down;
    TickDurationInSecondsThisTick = tickDurationInSeconds;
}

void UVQInGamePawnMovementComponent::ApplyInputToPawn(float left, float right, float up, float down,
                                                      float tickDurationInSeconds)
{
    AVQMovablePawnTemplate* Pawn = Cast<AVQMovablePawnTemplate>(GetPawnOwner());
    if (Pawn == nullptr)
    {
        return;
    }
    // Multiplying by the duration makes thrust follow time rather than frame rate: an axis of 1
    // held for 0.1 seconds asks for 0.1 in all, whether in one tick or in ten.
    Pawn->PlayerRequestApplyUpwardsThrusters(up * tickDurationInSeconds);
    Pawn->PlayerRequestApplyDownwardsThrusters(down * tickDurationInSeconds);
    Pawn->PlayerRequestApplyLeftwardsThrusters(left * tickDurationInSeconds);
    Pawn->PlayerRequestApplyRightwardsThrusters(right * tickDurationInSeconds);
}

bool UVQInGamePawnMovementComponent::IsPlausibleClientInput(float Left, float Right, float Up, float Down,
                                                            float TickDurationInSeconds)
{
    // The duration limit caps the power one call can request: an axis limit of 1 gives at most
    // 0.5.
    return IsWithinAxis(Left, TEXT("Left")) && IsWithinAxis(Right, TEXT("Right")) && IsWithinAxis(Up, TEXT("Up")) &&
           IsWithinAxis(Down, TEXT("Down")) && std::isfinite(TickDurationInSeconds) &&
           TickDurationInSeconds >= 0.0f && TickDurationInSeconds <= MaxClientTickDurationSeconds;
}

bool UVQInGamePawnMovementComponent::ServerReceiveInput_Validate(float, float, float, float, float)
{
    // Implausible input is ignored in the implementation rather than dropping the client.
    return true;
}

void UVQInGamePawnMovementComponent::ServerReceiveInput_Implementation(float left, float right, float up, float down,
                                                                       float tickDurationInSeconds)
{
    AVQMovablePawnTemplate* Pawn = Cast<AVQMovablePawnTemplate>(GetPawnOwner());
    if (Pawn == nullptr || !Pawn->HasAuthority() ||
        !IsPlausibleClientInput(left, right, up, down, tickDurationInSeconds))
    {
        return;
    }
    Pawn->StartInputTick();
    ApplyInputToPawn(left, right, up, down, tickDurationInSeconds);
    Pawn->EndInputTick();
}

void UVQInGamePawnMovementComponent::StopMovementImmediately()
{
    Super::StopMovementImmediately();
    const AVQInGamePawnTemplate* Pawn = Cast<AVQInGamePawnTemplate>(GetPawnOwner());
    UPrimitiveComponent* Body = Pawn != nullptr ? Cast<UPrimitiveComponent>(Pawn->GetRootComponent()) : nullptr;
    if (Body != nullptr)
    {
        // A simulated body keeps its own velocity, apart from the movement component's Velocity
        // that Super clears, so it has to be stopped separately.
        Body->SetPhysicsLinearVelocity(FVector::ZeroVector);
        Body->SetPhysicsAngularVelocity(FVector::ZeroVector);
    }
}

void UVQInGamePawnMovementComponent::ApplyToggleLandingGear()
{
    AVQLandablePawnTemplate* Pawn = Cast<AVQLandablePawnTemplate>(GetPawnOwner());
    if (Pawn != nullptr && !Pawn->GetIsUnmovableAndIndestructibleAndIgnoringInput())
    {
        // The setter may refuse the change, for example a retract while landed, so a toggle can
        // leave the gear as it was.
        Pawn->SetIsLandingGearExtended(!Pawn->GetIsLandingGearExtended());
    }
}

bool UVQInGamePawnMovementComponent::ServerReceiveInputToggleLandingGear_Validate()
{
    return true;
}

void UVQInGamePawnMovementComponent::ServerReceiveInputToggleLandingGear_Implementation()
{
    const APawn* Pawn = GetPawnOwner();
    if (Pawn != nullptr && Pawn->HasAuthority())
    {
        // The call carries no wanted state: the server flips its own flag, subject to its own
        // checks of speed and landing.
        ApplyToggleLandingGear();
    }
}
