#pragma once

// A launch pad on the ground: every LaunchIntervalSeconds it fires a rocket straight up.

#include "CoreMinimal.h"
#include "LevelObjects/VQRocketLauncherEnemy.h"
#include "Templates/SubclassOf.h"
#include "BP_RocketLauncher.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Enemies/BP_RocketLauncher"))
class ABP_RocketLauncher_C : public AVQRocketLauncherEnemy
{
    GENERATED_BODY()

public:
    ABP_RocketLauncher_C();

    void Tick(float DeltaSeconds) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float LaunchIntervalSeconds = 3.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TSubclassOf<AActor> RocketClass;

private:
    float SecondsUntilLaunch = 0.0f;
};
