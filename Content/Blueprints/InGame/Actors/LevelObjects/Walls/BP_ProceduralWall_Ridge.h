#pragma once

// A rock ridge built from segments: Length wide, standing on the actor's location, its top rising and falling
// between BaseHeight and PeakHeight over SegmentCount steps, like a row of rocks.

#include "CoreMinimal.h"
#include "LevelObjects/VQProceduralWallTemplate.h"
#include "BP_ProceduralWall_Ridge.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Walls/BP_ProceduralWall_Ridge"))
class ABP_ProceduralWall_Ridge_C : public AVQProceduralWallTemplate
{
    GENERATED_BODY()

public:
    // Adds the ridge's segments to section 0, then builds the mesh.
    void OnConstruction(const FTransform& Transform) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Length = 800.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float BaseHeight = 100.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float PeakHeight = 250.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    int32 SegmentCount = 8;
};
