/*
 * Counts down on every tick and, where it has authority, spawns a rocket above the pad when the
 * time is up. The countdown starts at zero, so the first rocket leaves on the first such tick.
 */
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_RocketLauncher.h"

#include "Blueprints/InGame/Actors/Entities/Enemies/BP_Rocket.h"
#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"
#include "Engine/World.h"

namespace
{
// Also sets the launch height: a rocket of radius 20 starts 90 up, which leaves a gap of 20 above
// the pad's top.
constexpr float LauncherRadius = 50.0f;
// Rockets start above the pad, clear of its body.
constexpr float LaunchHeight = LauncherRadius + 40.0f;
}

ABP_RocketLauncher_C::ABP_RocketLauncher_C()
    : RocketClass(ABP_Rocket_C::StaticClass())
{
    PrimaryActorTick.bCanEverTick = true;
    VQEnemyContent::MakeSolidBody(*this, LauncherRadius);
}

void ABP_RocketLauncher_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    SecondsUntilLaunch -= DeltaSeconds;
    UClass* Class = RocketClass;
    if (SecondsUntilLaunch > 0.0f || Class == nullptr || !HasAuthority())
    {
        return;
    }
    // Restarts from the full interval and drops any overshoot, so one long frame launches one
    // rocket, not several.
    SecondsUntilLaunch = LaunchIntervalSeconds;
    FActorSpawnParameters Parameters;
    Parameters.Instigator = this;
    // Spawns even when something already occupies the launch point.
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    GetWorld()->SpawnActor<AActor>(Class, GetActorLocation() + FVector(0.0f, 0.0f, LaunchHeight),
                                   FRotator::ZeroRotator, Parameters);
}
