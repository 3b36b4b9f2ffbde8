#pragma once

// A hunter drone: it waits where it was placed until a craft comes within TrackingRange, then flies straight
// at the nearest craft at Speed, destroying it on contact.

#include "CoreMinimal.h"
#include "LevelObjects/VQTrackingEnemy.h"
#include "BP_TrackingEnemy.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Enemies/BP_TrackingEnemy"))
class ABP_TrackingEnemy_C : public AVQTrackingEnemy
{
    GENERATED_BODY()

public:
    ABP_TrackingEnemy_C();

    void Tick(float DeltaSeconds) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float TrackingRange = 800.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Speed = 150.0f;
};
