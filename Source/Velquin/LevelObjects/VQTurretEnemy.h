#pragma once

// The enemy kind of a turret; what it does is its behaviour tree and script subclass.

#include "CoreMinimal.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "VQTurretEnemy.generated.h"

UCLASS()
class AVQTurretEnemy : public AVQEnemyTemplate
{
    GENERATED_BODY()
};
