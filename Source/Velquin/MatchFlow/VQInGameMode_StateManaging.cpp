/*
 * Changes the match state in two steps. Requests merely overwrite PendingInGameState, so of
 * several made between two ticks the last one counts. The tick then runs the end and begin hooks,
 * each of which updates the game state before it notifies listeners.
 */
#include "MatchFlow/VQInGameMode_StateManaging.h"

#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQInGameEvents.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQGameState.h"

void AVQInGameMode_StateManaging::Tick(float /*DeltaSeconds*/)
{
    MoveToPendingInGameState();
}

void AVQInGameMode_StateManaging::StartMatch()
{
    // Written before the engine's start, so a request made during that start replaces Warmup
    // instead of being overwritten by it.
    PendingInGameState = VQInGameState::Warmup;
    Super::StartMatch();
}

bool AVQInGameMode_StateManaging::AllowCheats(APlayerController* /*P*/)
{
    return true;
}

FName AVQInGameMode_StateManaging::GetInGameState() const
{
    const AVQGameState* State = Cast<AVQGameState>(GameState);
    return State != nullptr ? State->GetInGameState() : VQInGameState::None;
}

void AVQInGameMode_StateManaging::GotoInitialInGameState()
{
    PendingInGameState = VQInGameState::Warmup;
}

void AVQInGameMode_StateManaging::GotoPlayingInGameState()
{
    PendingInGameState = VQInGameState::Playing;
}

void AVQInGameMode_StateManaging::MoveToPendingInGameState()
{
    // Remembered up front because the end hook resets the game state: going from Warmup to
    // Playing, it reads Warmup, None, Playing in turn.
    const FName Current = GetInGameState();
    if (PendingInGameState == Current || PendingInGameState == VQInGameState::None)
    {
        return;
    }
    EndCurrentInGameState(Current, PendingInGameState);
    BeginNewInGameState(PendingInGameState, Current);
    PendingInGameState = VQInGameState::None;
}

void AVQInGameMode_StateManaging::EndCurrentInGameState_Implementation(FName currentState, FName nextState)
{
    if (AVQGameState* State = Cast<AVQGameState>(GameState))
    {
        State->SetInGameState(VQInGameState::None);
    }
    if (UVQInGameEvents* Events = UVQBlueprintCommonHelper::GetInGameEvents(this))
    {
        // Listeners that query the state now get None and must rely on the two arguments.
        Events->OnInGameStateChanging.Broadcast(currentState, nextState);
    }
}

void AVQInGameMode_StateManaging::BeginNewInGameState_Implementation(FName newState, FName prevState)
{
    if (AVQGameState* State = Cast<AVQGameState>(GameState))
    {
        State->SetInGameState(newState);
    }
    if (UVQInGameEvents* Events = UVQBlueprintCommonHelper::GetInGameEvents(this))
    {
        // The event takes the previous state first, the reverse of this hook's parameters.
        Events->OnInGameStateChanged.Broadcast(prevState, newState);
    }
}
