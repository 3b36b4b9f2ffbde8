/*
 * Places the drone from its recorded start and a path fraction, so rounding errors in its position
 * do not add up; BeginPlay must store the start before Tick uses it.
 */
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_PathMovingEnemy.h"

#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"

ABP_PathMovingEnemy_C::ABP_PathMovingEnemy_C()
{
    PrimaryActorTick.bCanEverTick = true;
    VQEnemyContent::MakeSolidBody(*this, 40.0f);
}

void ABP_PathMovingEnemy_C::BeginPlay()
{
    Super::BeginPlay();
    PathStart = GetActorLocation();
}

void ABP_PathMovingEnemy_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    const float Length = PathOffset.Size();
    // A zero offset leaves the drone still and avoids dividing by zero below.
    if (Length <= 0.0f)
    {
        return;
    }
    // Turns distance into a share of the path: 200 units/s for 0.3 s on a 600-unit path is 0.1.
    const float Step = Speed * DeltaSeconds / Length;
    PathFraction += bTowardsEnd ? Step : -Step;
    if (PathFraction >= 1.0f || PathFraction <= 0.0f)
    {
        // An overshoot left in place could still be past the end on the next tick and flip the
        // direction again.
        PathFraction = FMath::Clamp(PathFraction, 0.0f, 1.0f);
        bTowardsEnd = !bTowardsEnd;
    }
    SetActorLocation(PathStart + PathOffset * PathFraction);
}
