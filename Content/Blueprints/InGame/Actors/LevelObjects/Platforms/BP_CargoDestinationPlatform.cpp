/*
 * Keeps the pad's cargo indicator in step with the craft standing on it. The start of play and
 * each landing, lift-off and unloading run the base class's handling first and then recompute the
 * indicator from LandedPawns, so no separate count has to be kept.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoDestinationPlatform.h"

#include "Blueprints/InGame/Actors/LevelObjects/Platforms/PlatformContent.h"
#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "LevelObjects/VQCargoIndicatorComponent.h"

ABP_CargoDestinationPlatform_C::ABP_CargoDestinationPlatform_C()
{
    Body = VQPlatformContent::AddSlab(*this);
    CargoIndicator = VQPlatformContent::AddCargoIndicator(*this);
}

void ABP_CargoDestinationPlatform_C::BeginPlay()
{
    Super::BeginPlay();
    ShowWaitingCargo();
}

void ABP_CargoDestinationPlatform_C::OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn)
{
    Super::OnPawnLanded_Implementation(pawn);
    ShowWaitingCargo();
}

void ABP_CargoDestinationPlatform_C::OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn)
{
    Super::OnPawnLiftedOff_Implementation(pawn);
    ShowWaitingCargo();
}

void ABP_CargoDestinationPlatform_C::OnCargoUnloaded_Implementation(AVQCargoTransportingPawnTemplate* pawn)
{
    Super::OnCargoUnloaded_Implementation(pawn);
    ShowWaitingCargo();
}

void ABP_CargoDestinationPlatform_C::ShowWaitingCargo()
{
    bool bCargoWaiting = false;
    for (AVQLandablePawnTemplate* Pawn : LandedPawns)
    {
        // A landed craft that is no cargo carrier gives null here and counts as having nothing to
        // deliver.
        const AVQCargoTransportingPawnTemplate* Carrier = Cast<AVQCargoTransportingPawnTemplate>(Pawn);
        // One loaded craft is enough: with 0 and 2 units aboard two craft the flag ends true, in
        // either order.
        bCargoWaiting |= Carrier != nullptr && Carrier->GetUsedCargoSpace() > 0;
    }
    CargoIndicator->SetCargoState(bCargoWaiting ? ECargoIndicatorCargoState::Active
                                                : ECargoIndicatorCargoState::Inactive);
}
