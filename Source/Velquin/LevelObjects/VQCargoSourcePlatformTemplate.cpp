/*
 * Fills its stock at initialisation and hands it out to landed craft. Landing starts a craft's
 * timer, Tick calls TryLoadOneUnit when it is due, and a successful load restarts it. With the
 * default 3 units at 1 per second, a lone craft with enough room gets them roughly 1, 2 and 3
 * seconds after landing.
 */
#include "LevelObjects/VQCargoSourcePlatformTemplate.h"

#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "UObject/CoreNet.h"

void AVQCargoSourcePlatformTemplate::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQCargoSourcePlatformTemplate, InitialCargoAmount);
    DOREPLIFETIME(AVQCargoSourcePlatformTemplate, RemainingCargoAmount);
}

void AVQCargoSourcePlatformTemplate::PostInitializeComponents()
{
    // Set before the base call, so code run from there finds the platform filled. A
    // RemainingCargoAmount edited in the level is overwritten here.
    RemainingCargoAmount = InitialCargoAmount;
    Super::PostInitializeComponents();
}

void AVQCargoSourcePlatformTemplate::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!FVQCargoTransferTimers::CanTransfer(*this))
    {
        return;
    }
    LandedPawnToRemainingTimeForNextCargoTransfer.Tick(DeltaSeconds, CargoTransferSpeed,
                                                       [this](AVQCargoTransportingPawnTemplate& Pawn)
                                                       { return TryLoadOneUnit(Pawn); });
}

bool AVQCargoSourcePlatformTemplate::TryLoadOneUnit(AVQCargoTransportingPawnTemplate& Pawn)
{
    // The least of stock, one unit and free space: 3 in stock and 2 free give 1, while an empty
    // platform or a full hold gives 0 and is refused.
    const int32 Amount = FMath::Min(FMath::Min(RemainingCargoAmount, 1), Pawn.GetRemainingCargoSpace());
    if (Amount <= 0 || !Pawn.CanLoadCargo(Amount))
    {
        return false;
    }
    RemainingCargoAmount -= Amount;
    Pawn.LoadCargo(Amount);
    // Raised after the stock and the hold are dealt with. A handler may end the landing, because
    // the timers look the craft up again afterwards.
    OnCargoLoaded(&Pawn);
    return true;
}

void AVQCargoSourcePlatformTemplate::OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn)
{
    Super::OnPawnLanded_Implementation(pawn);
    LandedPawnToRemainingTimeForNextCargoTransfer.OnPawnLanded(*this, pawn, CargoTransferSpeed);
}

void AVQCargoSourcePlatformTemplate::OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn)
{
    Super::OnPawnLiftedOff_Implementation(pawn);
    LandedPawnToRemainingTimeForNextCargoTransfer.OnPawnLiftedOff(*this, pawn);
}

void AVQCargoSourcePlatformTemplate::OnCargoLoaded_Implementation(AVQCargoTransportingPawnTemplate*)
{
}
