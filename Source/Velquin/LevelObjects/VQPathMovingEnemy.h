#pragma once

// The enemy kind of an enemy that moves along a path; what it does is its behaviour tree and script subclass.

#include "CoreMinimal.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "VQPathMovingEnemy.generated.h"

UCLASS()
class AVQPathMovingEnemy : public AVQEnemyTemplate
{
    GENERATED_BODY()
};
