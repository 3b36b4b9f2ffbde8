/*
 * Keeps a single sprite and swaps its material to match CargoState. Loading, registration and a
 * change of state all end in ShowCargoState, the one place that maps a state to a material.
 */
#include "LevelObjects/VQCargoIndicatorComponent.h"

#include "Materials/Material.h"

namespace
{
constexpr float SpriteSize = 32.0f;
}

UVQCargoIndicatorComponent::UVQCargoIndicatorComponent()
{
    // Creates element 0, the one that ShowCargoState later gives its material.
    AddElement(nullptr, nullptr, false, SpriteSize, SpriteSize, nullptr);
}

void UVQCargoIndicatorComponent::PostLoad()
{
    Super::PostLoad();
    ShowCargoState();
}

void UVQCargoIndicatorComponent::OnRegister()
{
    Super::OnRegister();
    ShowCargoState();
}

void UVQCargoIndicatorComponent::SetCargoState(TEnumAsByte<ECargoIndicatorCargoState::Type> cargoState)
{
    if (cargoState == CargoState)
    {
        return;
    }
    CargoState = cargoState;
    ShowCargoState();
}

void UVQCargoIndicatorComponent::ShowCargoState()
{
    UMaterialInterface* Material = nullptr;
    switch (CargoState)
    {
    case ECargoIndicatorCargoState::Active:
        Material = CargoActiveMaterial;
        break;
    case ECargoIndicatorCargoState::Inactive:
        Material = CargoInactiveMaterial;
        break;
    // Hidden lands here and leaves Material null, which takes the material off the sprite.
    default:
        break;
    }
    SetMaterial(0, Material);
}
