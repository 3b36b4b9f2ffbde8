#pragma once

// The goals of a collect-cargo map, placed in the map: its match time (TotalGameTimeSeconds) comes from the
// placement.

#include "CoreMinimal.h"
#include "MatchFlow/VQMapGoals_CollectCargo.h"
#include "BP_MapGoals.generated.h"

UCLASS(Placeable, meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/BP_MapGoals"))
class ABP_MapGoals_C : public AVQMapGoals_CollectCargo
{
    GENERATED_BODY()
};
