#pragma once

// A delivery pad: it takes one unit of cargo per transfer interval from a landed craft. Its indicator is active
// while a craft with cargo stands on it and inactive otherwise.

#include "CoreMinimal.h"
#include "LevelObjects/VQCargoDestinationPlatformTemplate.h"
#include "BP_CargoDestinationPlatform.generated.h"

class UBoxComponent;
class UVQCargoIndicatorComponent;

UCLASS(meta = (ContentPackage =
                   "/Game/Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoDestinationPlatform"))
class ABP_CargoDestinationPlatform_C : public AVQCargoDestinationPlatformTemplate
{
    GENERATED_BODY()

public:
    ABP_CargoDestinationPlatform_C();

    void BeginPlay() override;
    void OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn) override;
    void OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn) override;

    UVQCargoIndicatorComponent* GetCargoIndicator() const { return CargoIndicator; }
    int32 GetTotalCargoAmountUnloaded() const { return TotalCargoAmountUnloaded; }

protected:
    void OnCargoUnloaded_Implementation(AVQCargoTransportingPawnTemplate* pawn) override;

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Body = nullptr;

    UPROPERTY(VisibleAnywhere)
    UVQCargoIndicatorComponent* CargoIndicator = nullptr;

private:
    void ShowWaitingCargo();
};
