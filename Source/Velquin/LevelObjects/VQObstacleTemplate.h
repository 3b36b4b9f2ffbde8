#pragma once

// A wall that content shapes as an obstacle in the way of the craft.

#include "CoreMinimal.h"
#include "LevelObjects/VQWallTemplate.h"
#include "VQObstacleTemplate.generated.h"

UCLASS()
class AVQObstacleTemplate : public AVQWallTemplate
{
    GENERATED_BODY()
};
