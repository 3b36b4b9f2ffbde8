/*
 * Keeps a pawn's load between zero and its capacity and announces each change. A load or unload
 * first changes and clamps the hold, then broadcasts the amount; a load on the authority also
 * raises the game state's total in between. Neither method asks the Can checks, so a caller that
 * wants whole amounts only must ask first.
 */
#include "Craft/VQCargoTransportingPawnTemplate.h"

#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "MatchFlow/VQGameState_CollectCargo.h"
#include "MatchFlow/VQInGameEvents_CollectCargo.h"
#include "MatchFlow/VQPlayerController.h"
#include "UObject/CoreNet.h"

void AVQCargoTransportingPawnTemplate::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQCargoTransportingPawnTemplate, TotalCargoSpace);
    DOREPLIFETIME(AVQCargoTransportingPawnTemplate, UsedCargoSpace);
}

bool AVQCargoTransportingPawnTemplate::CanLoadCargo(int32 amount)
{
    return GetRemainingCargoSpace() >= amount;
}

bool AVQCargoTransportingPawnTemplate::CanUnloadCargo(int32 amount)
{
    return GetUsedCargoSpace() >= amount;
}

int32 AVQCargoTransportingPawnTemplate::GetRemainingCargoSpace() const
{
    // Truncated after subtracting: 7.5 used of 10 leaves 2, while GetUsedCargoSpace gives 7, so
    // the two need not add up to the total.
    return static_cast<int32>(TotalCargoSpace - UsedCargoSpace);
}

int32 AVQCargoTransportingPawnTemplate::GetTotalCargoSpace() const
{
    return static_cast<int32>(TotalCargoSpace);
}

int32 AVQCargoTransportingPawnTemplate::GetUsedCargoSpace() const
{
    return static_cast<int32>(UsedCargoSpace);
}

void AVQCargoTransportingPawnTemplate::LoadCargo(int32 amount)
{
    if (amount < 0)
    {
        return;
    }
    UsedCargoSpace += static_cast<float>(amount);
    // Loading 5 onto 8 of 10 stops at 10, yet the total and the event below still get 5.
    if (UsedCargoSpace > TotalCargoSpace)
    {
        UsedCargoSpace = TotalCargoSpace;
    }

    UWorld* World = GetWorld();
    AVQGameState_CollectCargo* CollectCargoState =
        World != nullptr ? Cast<AVQGameState_CollectCargo>(World->GetGameState()) : nullptr;
    // The authority alone counts, so a client making the same call doesn't add to the total.
    if (CollectCargoState != nullptr && HasAuthority())
    {
        CollectCargoState->SetTotalCargoThatHasBeenCollected(CollectCargoState->GetTotalCargoThatHasBeenCollected() +
                                                             amount);
    }

    AVQPlayerController* Controller = nullptr;
    if (UVQInGameEvents_CollectCargo* Events = GetCargoEventsForPlayer(Controller))
    {
        Events->OnCargoLoaded.Broadcast(Controller, amount);
    }
}

void AVQCargoTransportingPawnTemplate::UnloadCargo(int32 amount)
{
    if (amount < 0)
    {
        return;
    }
    UsedCargoSpace -= static_cast<float>(amount);
    // The negated test also turns a NaN, which fails every comparison, into zero.
    if (!(UsedCargoSpace >= 0.0f))
    {
        UsedCargoSpace = 0.0f;
    }

    AVQPlayerController* Controller = nullptr;
    if (UVQInGameEvents_CollectCargo* Events = GetCargoEventsForPlayer(Controller))
    {
        Events->OnCargoUnloaded.Broadcast(Controller, amount);
    }
}

UVQInGameEvents_CollectCargo* AVQCargoTransportingPawnTemplate::GetCargoEventsForPlayer(
    AVQPlayerController*& OutController)
{
    OutController = Cast<AVQPlayerController>(GetController());
    UVQInGameEvents_CollectCargo* Events =
        Cast<UVQInGameEvents_CollectCargo>(UVQBlueprintCommonHelper::GetInGameEvents(this));
    // Without a player controller the result is null, so listeners never get a broadcast with a
    // null controller.
    return OutController != nullptr ? Events : nullptr;
}
