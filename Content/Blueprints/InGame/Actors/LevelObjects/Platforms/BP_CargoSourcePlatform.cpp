/*
 * Shows on the indicator whether the pad still has cargo, at the start of play and again after
 * each loading.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoSourcePlatform.h"

#include "Blueprints/InGame/Actors/LevelObjects/Platforms/PlatformContent.h"
#include "LevelObjects/VQCargoIndicatorComponent.h"

ABP_CargoSourcePlatform_C::ABP_CargoSourcePlatform_C()
{
    Body = VQPlatformContent::AddSlab(*this);
    CargoIndicator = VQPlatformContent::AddCargoIndicator(*this);
}

void ABP_CargoSourcePlatform_C::BeginPlay()
{
    Super::BeginPlay();
    ShowRemainingCargo();
}

void ABP_CargoSourcePlatform_C::OnCargoLoaded_Implementation(AVQCargoTransportingPawnTemplate* pawn)
{
    // The base class goes first, so that any change it makes to RemainingCargoAmount is in the
    // number read next.
    Super::OnCargoLoaded_Implementation(pawn);
    ShowRemainingCargo();
}

void ABP_CargoSourcePlatform_C::ShowRemainingCargo()
{
    // One unit left still counts as active; 0 is inactive.
    CargoIndicator->SetCargoState(RemainingCargoAmount > 0 ? ECargoIndicatorCargoState::Active
                                                           : ECargoIndicatorCargoState::Inactive);
}
