/*
 * Shapes the enemies' bodies and finds their targets by scanning the crafts in the world; neither
 * function keeps anything between calls.
 */
#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Components/CapsuleComponent.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/World.h"
#include "EngineUtils.h"

void VQEnemyContent::MakeSolidBody(AVQInGamePawnTemplate& Enemy, float Radius)
{
    UCapsuleComponent* Body = Enemy.GetCapsuleComponent();
    // A half-height equal to the radius leaves the capsule no straight middle, which makes it a
    // ball.
    Body->SetCapsuleSize(Radius, Radius, false);
    Body->SetCollisionProfileName(VQLevelObjectContent::SolidProfile);
    Body->SetEnableGravity(false);
}

AVQVelquinTemplate* VQEnemyContent::FindNearestCraft(const AActor& From, float Range)
{
    AVQVelquinTemplate* Nearest = nullptr;
    // Range is the first limit and each closer craft tightens it: with range 800 and crafts at
    // 900, 500 and 600, the one at 500 is returned. A craft exactly at the limit counts, so on a
    // tie the later one wins.
    float NearestDistance = Range;
    for (TActorIterator<AVQVelquinTemplate> It(From.GetWorld()); It; ++It)
    {
        const float Distance = FVector::Dist(It->GetActorLocation(), From.GetActorLocation());
        if (Distance <= NearestDistance)
        {
            Nearest = *It;
            NearestDistance = Distance;
        }
    }
    return Nearest;
}
