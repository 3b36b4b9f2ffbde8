/*
 * Adds landing gear to the fuelled pawn. Changes go through SetIsLandingGearExtended, which
 * applies the rules, and then SetIsLandingGearExtendedInternal, which sets the flag, passes it to
 * the gear components and raises the event. Player side thrust passes through the request methods,
 * where extended gear can block it; levelling in Tick calls the thrusters directly and so is not
 * blocked there.
 */
#include "Craft/VQLandablePawnTemplate.h"

#include "Components/CapsuleComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "Engine/World.h"
#include "Foundation/VQInGameEvents.h"
#include "MatchFlow/VQInGameMode.h"
#include "UObject/CoreNet.h"

#include <cmath>

namespace
{
constexpr double UprightRestBandDegrees = 5.0;
constexpr float LevellingPowerPerSecond = 0.2f;
}

void AVQLandablePawnTemplate::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQLandablePawnTemplate, IsLandingGearExtended);
}

void AVQLandablePawnTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    // The value is unchanged here, so the rules are skipped and the gear components simply receive
    // the starting state.
    SetIsLandingGearExtended(IsLandingGearExtended);
}

void AVQLandablePawnTemplate::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (IsLandingGearExtended && RotateInUprightDirectionWhenLandingGearIsExtended && !IsLanded())
    {
        RotateInUprightDirection(DeltaSeconds);
    }
}

void AVQLandablePawnTemplate::RotateInUprightDirection(float DeltaSeconds)
{
    // The pitch is brought into the range from 0 up to 360: -10 becomes 350 and fires the left
    // side, while 30 fires the right. At 4 nothing fires.
    double Angle = std::fmod(static_cast<double>(GetRootComponent()->GetComponentRotation().Pitch), 360.0);
    if (Angle < 0.0)
    {
        Angle += 360.0;
    }
    if (Angle <= UprightRestBandDegrees)
    {
        return;
    }
    // Scaled by time like player input: a tick of 0.05 seconds gives a power of 0.01.
    const float Power = LevellingPowerPerSecond * DeltaSeconds;
    if (Angle >= 180.0)
    {
        ApplyLeftwardsThrusters(Power);
    }
    else
    {
        ApplyRightwardsThrusters(Power);
    }
}

void AVQLandablePawnTemplate::PlayerRequestApplyLeftwardsThrusters(float power)
{
    if (!(IsLandingGearExtended && DisableLeftwardsAndRightwardsThrustersWhenLandingGearIsExtended))
    {
        ApplyLeftwardsThrusters(power);
    }
}

void AVQLandablePawnTemplate::PlayerRequestApplyRightwardsThrusters(float power)
{
    if (!(IsLandingGearExtended && DisableLeftwardsAndRightwardsThrustersWhenLandingGearIsExtended))
    {
        ApplyRightwardsThrusters(power);
    }
}

void AVQLandablePawnTemplate::PlayerRequestToggleLandingGear()
{
    if (!IsUnmovableAndIndestructibleAndIgnoringInput)
    {
        SetIsLandingGearExtended(!IsLandingGearExtended);
    }
}

bool AVQLandablePawnTemplate::IsLanded() const
{
    // One landed gear is enough, and a pawn without gear components does not count as landed.
    TArray<UVQLandingGearComponent*> Gears;
    GetComponents<UVQLandingGearComponent>(Gears);
    for (const UVQLandingGearComponent* Gear : Gears)
    {
        if (Gear->IsLanded())
        {
            return true;
        }
    }
    return false;
}

void AVQLandablePawnTemplate::SetIsLandingGearExtended(bool isLandingGearExtended)
{
    if (isLandingGearExtended != IsLandingGearExtended)
    {
        if (!isLandingGearExtended && IsLanded())
        {
            // The refusal is silent; a caller has to read the flag to learn the result.
            return;
        }
        if (isLandingGearExtended)
        {
            const UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent());
            // The limit itself is allowed: at the default of 500, a speed of 500 passes this test
            // and 501 does not.
            if (Body != nullptr && Body->GetPhysicsLinearVelocity().Size() > MaxLinearVelocityToExtendLandingGear)
            {
                return;
            }
            const UCapsuleComponent* Capsule = GetCapsuleComponent();
            if (Capsule != nullptr &&
                Capsule->GetPhysicsAngularVelocity().Size() > MaxAngularVelocityToExtendLandingGear)
            {
                return;
            }
        }
    }
    SetIsLandingGearExtendedInternal(isLandingGearExtended);
}

void AVQLandablePawnTemplate::SetIsLandingGearExtendedInternal_Implementation(bool isLandingGearExtended)
{
    IsLandingGearExtended = isLandingGearExtended;
    TArray<UVQLandingGearComponent*> Gears;
    GetComponents<UVQLandingGearComponent>(Gears);
    for (UVQLandingGearComponent* Gear : Gears)
    {
        Gear->SetIsLandingGearExtended(isLandingGearExtended);
    }
    // The game mode exists only on the server, so clients raise no event. Calls that repeat the
    // current value, such as the one from PostInitializeComponents, can reach the broadcast too.
    const AVQInGameMode* Mode = GetWorld() != nullptr ? GetWorld()->GetAuthGameMode<AVQInGameMode>() : nullptr;
    if (UVQInGameEvents* Events = Mode != nullptr ? Mode->GetInGameEvents() : nullptr)
    {
        if (isLandingGearExtended)
        {
            Events->OnLandingGearExtended.Broadcast(this);
        }
        else
        {
            Events->OnLandingGearRetracted.Broadcast(this);
        }
    }
}

void AVQLandablePawnTemplate::OnRep_IsLandingGearExtended()
{
    // The flag already holds the server's value, so the setter sees no change and cannot refuse
    // it; the call serves to update the gear components.
    SetIsLandingGearExtended(IsLandingGearExtended);
}
