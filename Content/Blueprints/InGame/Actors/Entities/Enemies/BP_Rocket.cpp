/*
 * Climbs by Speed times the frame time on each tick, with no steering.
 */
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_Rocket.h"

#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"

ABP_Rocket_C::ABP_Rocket_C()
{
    PrimaryActorTick.bCanEverTick = true;
    VQEnemyContent::MakeSolidBody(*this, 20.0f);
    // The engine removes the rocket after 3 seconds, about 1800 units up at the default speed.
    InitialLifeSpan = 3.0f;
}

void ABP_Rocket_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    AddActorWorldOffset(FVector(0.0f, 0.0f, Speed * DeltaSeconds));
}
