#pragma once

// A rocket: it climbs straight up at Speed from where it was launched until it burns out, destroying any craft
// it touches on the way.

#include "CoreMinimal.h"
#include "LevelObjects/VQRocketEnemy.h"
#include "BP_Rocket.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Enemies/BP_Rocket"))
class ABP_Rocket_C : public AVQRocketEnemy
{
    GENERATED_BODY()

public:
    ABP_Rocket_C();

    void Tick(float DeltaSeconds) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Speed = 600.0f;
};
