/*
 * Holds the rules that the cargo platforms share: how long a unit takes, when transfers may run,
 * and which craft are timed. The landing and lift-off calls keep the map that the Tick template
 * walks.
 */
#include "LevelObjects/VQCargoTransferTimers.h"

#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "GameFramework/Actor.h"
#include "MatchFlow/VQInGameMode.h"

#include <limits>

float FVQCargoTransferTimers::GetInterval(float CargoTransferSpeed)
{
    // A speed of 2 gives 0.5 seconds. Infinity stays infinity however many ticks are subtracted,
    // so such a timer never falls due.
    return CargoTransferSpeed > 0.0f ? 1.0f / CargoTransferSpeed : std::numeric_limits<float>::infinity();
}

bool FVQCargoTransferTimers::CanTransfer(const AActor& Platform)
{
    if (!Platform.HasAuthority())
    {
        return false;
    }
    const UWorld* World = Platform.GetWorld();
    const AVQInGameMode* Mode = World != nullptr ? World->GetAuthGameMode<AVQInGameMode>() : nullptr;
    // Mode is null without a world or under another kind of game mode, and transfers are then
    // allowed.
    return Mode == nullptr || Mode->GetInGameState() == VQInGameState::Playing;
}

void FVQCargoTransferTimers::OnPawnLanded(const AActor& Platform, AVQLandablePawnTemplate* Pawn,
                                          float CargoTransferSpeed)
{
    AVQCargoTransportingPawnTemplate* CargoPawn = Cast<AVQCargoTransportingPawnTemplate>(Pawn);
    // A null pawn or one that carries no cargo fails the cast and gets no timer.
    if (Platform.HasAuthority() && CargoPawn != nullptr)
    {
        Timers.Add(CargoPawn, GetInterval(CargoTransferSpeed));
    }
}

void FVQCargoTransferTimers::OnPawnLiftedOff(const AActor& Platform, AVQLandablePawnTemplate* Pawn)
{
    AVQCargoTransportingPawnTemplate* CargoPawn = Cast<AVQCargoTransportingPawnTemplate>(Pawn);
    if (Platform.HasAuthority() && CargoPawn != nullptr)
    {
        Timers.Remove(CargoPawn);
    }
}
