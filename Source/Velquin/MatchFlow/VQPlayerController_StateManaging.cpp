/*
 * Moves the player from one in-game state to the next through a single pending slot. The current
 * state itself lives in the player state; this class holds only the request and the reason for a
 * loss. A transition calls the end hook, then the begin hook, then empties the slot.
 */
#include "MatchFlow/VQPlayerController_StateManaging.h"

#include "Foundation/VQNames.h"
#include "MatchFlow/VQPlayerState.h"
#include "UObject/CoreNet.h"

void AVQPlayerController_StateManaging::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQPlayerController_StateManaging, LooseReasonText);
}

void AVQPlayerController_StateManaging::Tick(float /*DeltaSeconds*/)
{
    MoveToPendingInGamePlayerState();
}

FName AVQPlayerController_StateManaging::GetInGamePlayerState() const
{
    const AVQPlayerState* State = Cast<AVQPlayerState>(PlayerState);
    return State != nullptr ? State->CurrentInGamePlayerState : VQInGamePlayerState::None;
}

void AVQPlayerController_StateManaging::MoveToPendingInGamePlayerState()
{
    const FName Current = GetInGamePlayerState();
    if (PendingInGamePlayerState == Current || PendingInGamePlayerState == VQInGamePlayerState::None)
    {
        return;
    }
    // Current was read before the hooks, because the end hook overwrites it. Going from Playing to
    // Won writes None, then Won, and the begin hook still receives Playing as prevState.
    EndCurrentInGamePlayerState(Current, PendingInGamePlayerState);
    BeginNewInGamePlayerState(PendingInGamePlayerState, Current);
    // Emptying the slot keeps a finished request from being applied again once the state has
    // changed.
    PendingInGamePlayerState = VQInGamePlayerState::None;
}

void AVQPlayerController_StateManaging::SetInGamePlayerStateToLost(const FText& reason)
{
    // The reason is set first so that the hooks can already read it. If the player has already
    // lost, only the text changes and no hook runs.
    LooseReasonText = reason;
    PendingInGamePlayerState = VQInGamePlayerState::Lost;
    MoveToPendingInGamePlayerState();
}

void AVQPlayerController_StateManaging::EndCurrentInGamePlayerState_Implementation(FName /*currentState*/,
                                                                                    FName /*nextState*/)
{
    if (AVQPlayerState* State = Cast<AVQPlayerState>(PlayerState))
    {
        State->SetInGamePlayerState(VQInGamePlayerState::None);
    }
}

void AVQPlayerController_StateManaging::BeginNewInGamePlayerState_Implementation(FName newState, FName /*prevState*/)
{
    // This is where the new state is recorded, so an override has to call its parent or the state
    // stays None.
    if (AVQPlayerState* State = Cast<AVQPlayerState>(PlayerState))
    {
        State->SetInGamePlayerState(newState);
    }
}
