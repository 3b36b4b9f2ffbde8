#pragma once

// A floating mine: a still ball that destroys any craft touching it.

#include "CoreMinimal.h"
#include "LevelObjects/VQMineEnemy.h"
#include "BP_Mine.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Enemies/BP_Mine"))
class ABP_Mine_C : public AVQMineEnemy
{
    GENERATED_BODY()

public:
    ABP_Mine_C();
};
