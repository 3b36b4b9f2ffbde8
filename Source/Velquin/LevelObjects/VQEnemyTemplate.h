#pragma once

// An enemy: touching one destroys the craft, and a craft destroyed by one was killed.

#include "CoreMinimal.h"
#include "LevelObjects/VQAIControlledPawnTemplate.h"
#include "VQEnemyTemplate.generated.h"

UCLASS()
class AVQEnemyTemplate : public AVQAIControlledPawnTemplate
{
    GENERATED_BODY()

public:
    AVQEnemyTemplate();
};
