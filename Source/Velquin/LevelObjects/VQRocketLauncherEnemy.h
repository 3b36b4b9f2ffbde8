#pragma once

// The enemy kind of a rocket launcher; what it does is its behaviour tree and script subclass.

#include "CoreMinimal.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "VQRocketLauncherEnemy.generated.h"

UCLASS()
class AVQRocketLauncherEnemy : public AVQEnemyTemplate
{
    GENERATED_BODY()
};
