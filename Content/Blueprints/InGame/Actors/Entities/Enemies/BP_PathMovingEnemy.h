#pragma once

// A patrolling drone: it flies back and forth between where it was placed and that place plus PathOffset, at
// Speed, destroying any craft it touches.

#include "CoreMinimal.h"
#include "LevelObjects/VQPathMovingEnemy.h"
#include "BP_PathMovingEnemy.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Enemies/BP_PathMovingEnemy"))
class ABP_PathMovingEnemy_C : public AVQPathMovingEnemy
{
    GENERATED_BODY()

public:
    ABP_PathMovingEnemy_C();

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector PathOffset = FVector(600.0f, 0.0f, 0.0f);

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Speed = 200.0f;

private:
    FVector PathStart = FVector::ZeroVector;
    // 0 at the start of the path, 1 at its end.
    float PathFraction = 0.0f;
    bool bTowardsEnd = true;
};
