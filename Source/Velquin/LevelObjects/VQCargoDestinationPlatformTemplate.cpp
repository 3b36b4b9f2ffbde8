/*
 * Moves cargo from landed craft into the match total. Landing and lifting off start and end a
 * craft's timer, and Tick runs the timers down and calls TryUnloadOneUnit for each one that is
 * due. The answer decides what follows: true restarts the interval, false leaves the timer due.
 */
#include "LevelObjects/VQCargoDestinationPlatformTemplate.h"

#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "Engine/World.h"
#include "MatchFlow/VQGameState_CollectCargo.h"
#include "UObject/CoreNet.h"

void AVQCargoDestinationPlatformTemplate::GetLifetimeReplicatedProps(
    TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQCargoDestinationPlatformTemplate, TotalCargoAmountUnloaded);
}

void AVQCargoDestinationPlatformTemplate::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Timers are not run down while transfers are barred, so a craft resumes with the time it had
    // left.
    if (!FVQCargoTransferTimers::CanTransfer(*this))
    {
        return;
    }
    LandedPawnToRemainingTimeForNextCargoTransfer.Tick(DeltaSeconds, CargoTransferSpeed,
                                                       [this](AVQCargoTransportingPawnTemplate& Pawn)
                                                       { return TryUnloadOneUnit(Pawn); });
}

bool AVQCargoDestinationPlatformTemplate::TryUnloadOneUnit(AVQCargoTransportingPawnTemplate& Pawn)
{
    // 1 for a hold with cargo, 0 for an empty one: Min(5, 1) is 1 and Min(0, 1) is 0, which is
    // refused below.
    const int32 Amount = FMath::Min(Pawn.GetUsedCargoSpace(), 1);
    AVQGameState_CollectCargo* GameState = Cast<AVQGameState_CollectCargo>(GetWorld()->GetGameState());
    // Every condition is tested before the total, the hold or the counter is touched, so a refusal
    // leaves no half-made transfer.
    if (Amount <= 0 || !Pawn.CanUnloadCargo(Amount) || GameState == nullptr)
    {
        return false;
    }
    GameState->SetTotalCargoThatHasBeenCollected(GameState->GetTotalCargoThatHasBeenCollected() + Amount);
    Pawn.UnloadCargo(Amount);
    // Amount can only be 1 here, so this step matches the one added to the game's total.
    ++TotalCargoAmountUnloaded;
    OnCargoUnloaded(&Pawn);
    return true;
}

void AVQCargoDestinationPlatformTemplate::OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn)
{
    Super::OnPawnLanded_Implementation(pawn);
    LandedPawnToRemainingTimeForNextCargoTransfer.OnPawnLanded(*this, pawn, CargoTransferSpeed);
}

void AVQCargoDestinationPlatformTemplate::OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn)
{
    Super::OnPawnLiftedOff_Implementation(pawn);
    LandedPawnToRemainingTimeForNextCargoTransfer.OnPawnLiftedOff(*this, pawn);
}

void AVQCargoDestinationPlatformTemplate::OnCargoUnloaded_Implementation(AVQCargoTransportingPawnTemplate*)
{
}
