#pragma once

// The edge of a map: the default playable box, with a narrower margin than the native one, so that a craft that
// strays beyond the level's walls is lost soon after.

#include "CoreMinimal.h"
#include "LevelObjects/VQMapBoundaries.h"
#include "BP_MapBoundaries.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/BP_MapBoundaries"))
class ABP_MapBoundaries_C : public AVQMapBoundaries
{
    GENERATED_BODY()

public:
    ABP_MapBoundaries_C();
};
