#pragma once

// A loose block in the way (a boulder, a crate stack): a solid box of its own kind, so that maps can tell it from
// the walls that shape the level.

#include "CoreMinimal.h"
#include "LevelObjects/VQObstacleTemplate.h"
#include "BP_Obstacle.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Walls/BP_Obstacle"))
class ABP_Obstacle_C : public AVQObstacleTemplate
{
    GENERATED_BODY()

public:
    ABP_Obstacle_C();

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Body = nullptr;
};
