#pragma once

// The landing pad where the player's craft appears: the craft is put SpawnHeightAboveTop above the slab, so
// that it stands on its landing gear from the first frame.

#include "CoreMinimal.h"
#include "LevelObjects/VQPlayerSpawnPlatformTemplate.h"
#include "BP_PlayerSpawnPlatform.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Platforms/BP_PlayerSpawnPlatform"))
class ABP_PlayerSpawnPlatform_C : public AVQPlayerSpawnPlatformTemplate
{
    GENERATED_BODY()

public:
    ABP_PlayerSpawnPlatform_C();

    FVector GetPlayerStartLocation_Implementation() override;

    // How far above the slab's top the craft's centre starts.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float SpawnHeightAboveTop = 60.0f;

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Body = nullptr;
};
