#pragma once

// The exit gate of a map: a volume that lets out the craft of a player who may leave, as soon as the craft is
// inside it, and a beacon that is lit while the player's craft would be let out. A craft that waits inside
// without enough cargo leaves once it has it.

#include "CoreMinimal.h"
#include "LevelObjects/VQMapExitTemplate.h"
#include "BP_MapExit.generated.h"

class UBoxComponent;
class UPointLightComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/BP_MapExit"))
class ABP_MapExit_C : public AVQMapExitTemplate
{
    GENERATED_BODY()

public:
    ABP_MapExit_C();

    void Tick(float DeltaSeconds) override;

    UPointLightComponent* GetBeacon() const { return Beacon; }

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Volume = nullptr;

    UPROPERTY(VisibleAnywhere)
    UPointLightComponent* Beacon = nullptr;
};
