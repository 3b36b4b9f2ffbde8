#pragma once

// The enemy kind of an enemy that tracks the craft; what it does is its behaviour tree and script subclass.

#include "CoreMinimal.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "VQTrackingEnemy.generated.h"

UCLASS()
class AVQTrackingEnemy : public AVQEnemyTemplate
{
    GENERATED_BODY()
};
