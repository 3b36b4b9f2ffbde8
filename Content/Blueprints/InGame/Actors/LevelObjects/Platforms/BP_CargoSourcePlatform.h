#pragma once

// A loading pad: it hands a landed craft one unit of cargo per transfer interval while it has any. Its
// indicator is active while cargo is left and turns inactive once the last unit is gone.

#include "CoreMinimal.h"
#include "LevelObjects/VQCargoSourcePlatformTemplate.h"
#include "BP_CargoSourcePlatform.generated.h"

class UBoxComponent;
class UVQCargoIndicatorComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoSourcePlatform"))
class ABP_CargoSourcePlatform_C : public AVQCargoSourcePlatformTemplate
{
    GENERATED_BODY()

public:
    ABP_CargoSourcePlatform_C();

    void BeginPlay() override;

    UVQCargoIndicatorComponent* GetCargoIndicator() const { return CargoIndicator; }
    int32 GetRemainingCargoAmount() const { return RemainingCargoAmount; }

protected:
    void OnCargoLoaded_Implementation(AVQCargoTransportingPawnTemplate* pawn) override;

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Body = nullptr;

    UPROPERTY(VisibleAnywhere)
    UVQCargoIndicatorComponent* CargoIndicator = nullptr;

private:
    void ShowRemainingCargo();
};
