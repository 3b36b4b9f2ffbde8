#pragma once

// The enemy kind of a rocket; what it does is its behaviour tree and script subclass.

#include "CoreMinimal.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "VQRocketEnemy.generated.h"

UCLASS()
class AVQRocketEnemy : public AVQEnemyTemplate
{
    GENERATED_BODY()
};
