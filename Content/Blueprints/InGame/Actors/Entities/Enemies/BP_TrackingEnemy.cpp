/*
 * Searches for the nearest craft afresh on each tick and moves towards it, so the drone can switch
 * targets and stops where it is once none is in range.
 */
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_TrackingEnemy.h"

#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"
#include "Craft/VQVelquinTemplate.h"

ABP_TrackingEnemy_C::ABP_TrackingEnemy_C()
{
    PrimaryActorTick.bCanEverTick = true;
    VQEnemyContent::MakeSolidBody(*this, 35.0f);
}

void ABP_TrackingEnemy_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    const AVQVelquinTemplate* Target = VQEnemyContent::FindNearestCraft(*this, TrackingRange);
    if (Target == nullptr)
    {
        return;
    }
    const FVector ToTarget = Target->GetActorLocation() - GetActorLocation();
    // The cap prevents overshooting: with 2 units left, a 0.1 s frame at speed 150 moves the drone
    // 2 units, not 15.
    const float StepLength = FMath::Min(Speed * DeltaSeconds, ToTarget.Size());
    AddActorWorldOffset(ToTarget.GetSafeNormal() * StepLength);
}
