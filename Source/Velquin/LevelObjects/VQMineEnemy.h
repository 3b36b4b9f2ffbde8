#pragma once

// The enemy kind of a mine; what it does is its behaviour tree and script subclass.

#include "CoreMinimal.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "VQMineEnemy.generated.h"

UCLASS()
class AVQMineEnemy : public AVQEnemyTemplate
{
    GENERATED_BODY()
};
