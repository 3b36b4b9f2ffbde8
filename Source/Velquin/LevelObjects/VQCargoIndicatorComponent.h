#pragma once

// A billboard that shows a platform's cargo state with one sprite: the active or the inactive material, or
// nothing when hidden. Scripts choose the state.

#include "CoreMinimal.h"
#include "Components/MaterialBillboardComponent.h"
#include "Templates/EnumAsByte.h"
#include "VQCargoIndicatorComponent.generated.h"

class UMaterial;

UENUM(BlueprintType)
namespace ECargoIndicatorCargoState
{
enum Type
{
    Active,
    Inactive,
    Hidden,
};
}

UCLASS()
class UVQCargoIndicatorComponent : public UMaterialBillboardComponent
{
    GENERATED_BODY()

public:
    // One 32 x 32 sprite in world units, without a material.
    UVQCargoIndicatorComponent();

    // Shows the loaded state.
    void PostLoad() override;

    // Shows the state; asking for the current one changes nothing.
    UFUNCTION(BlueprintCallable)
    void SetCargoState(TEnumAsByte<ECargoIndicatorCargoState::Type> cargoState);

protected:
    // Shows the state an indicator starts with, also one that was made rather than loaded.
    void OnRegister() override;

    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    TEnumAsByte<ECargoIndicatorCargoState::Type> CargoState = ECargoIndicatorCargoState::Active;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UMaterial* CargoActiveMaterial = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UMaterial* CargoInactiveMaterial = nullptr;

private:
    // Puts the material of CargoState on the sprite.
    void ShowCargoState();
};
