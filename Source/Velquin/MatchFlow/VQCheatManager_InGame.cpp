/*
 * Carries out typed cheats by looking up the target anew for each command and doing nothing when
 * it is missing. Craft cheats go from the owner to its pawn through GetCraft, whose type argument
 * decides which craft qualify. Winning and losing also need the game mode, while the clock cheat
 * needs only the game state. As no pointer is kept between commands, a newly possessed craft is
 * picked up by the next one.
 */
#include "MatchFlow/VQCheatManager_InGame.h"

#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "Craft/VQDamageablePawnTemplate.h"
#include "Craft/VQFuelUsingPawnTemplate.h"
#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerController.h"

AVQPlayerController* UVQCheatManager_InGame::GetOwner() const
{
    return Cast<AVQPlayerController>(GetOuter());
}

// The template is defined in this source file, so code elsewhere could not instantiate it without
// moving the definition to the header.
template <class T>
T* UVQCheatManager_InGame::GetCraft() const
{
    const AVQPlayerController* Owner = GetOwner();
    return Owner != nullptr ? Cast<T>(Owner->GetPawn()) : nullptr;
}

AVQInGameMode* UVQCheatManager_InGame::GetAuthorityInGameMode() const
{
    // GetAuthGameMode gives null on a client, which turns WinMap and LoseMap into no-ops there.
    const UWorld* World = GetWorld();
    return World != nullptr ? Cast<AVQInGameMode>(World->GetAuthGameMode()) : nullptr;
}

void UVQCheatManager_InGame::WinMap()
{
    AVQPlayerController* Owner = GetOwner();
    AVQInGameMode* GameMode = GetAuthorityInGameMode();
    // Both are checked before anything changes, so a player is not marked as winner of a match
    // that cannot be ended here.
    if (Owner == nullptr || GameMode == nullptr)
    {
        return;
    }
    // The target state is stored first, since the move that follows is passed none.
    Owner->PendingInGamePlayerState = VQInGamePlayerState::Won;
    Owner->MoveToPendingInGamePlayerState();
    GameMode->GotoInGameState(VQInGameState::Ended);
}

void UVQCheatManager_InGame::LoseMap()
{
    AVQPlayerController* Owner = GetOwner();
    AVQInGameMode* GameMode = GetAuthorityInGameMode();
    if (Owner == nullptr || GameMode == nullptr)
    {
        return;
    }
    Owner->SetInGamePlayerStateToLost(NSLOCTEXT("", "You lost by cheating", "You lost by cheating"));
    GameMode->GotoInGameState(VQInGameState::Ended);
}

void UVQCheatManager_InGame::LoadCargo(int32 amount)
{
    if (AVQCargoTransportingPawnTemplate* Craft = GetCraft<AVQCargoTransportingPawnTemplate>())
    {
        Craft->LoadCargo(amount);
    }
}

void UVQCheatManager_InGame::AddRemainingTime(float amount)
{
    const UWorld* World = GetWorld();
    // A missing world yields a null state and skips the body. Negative amounts shorten the match:
    // 60 seconds and -15 leave 45.
    if (AVQGameState* State = World != nullptr ? World->GetGameState<AVQGameState>() : nullptr)
    {
        State->SetRemainingGameTimeSeconds(State->GetRemainingGameTimeSeconds() + amount);
    }
}

void UVQCheatManager_InGame::EnableFuelConsumption()
{
    if (AVQFuelUsingPawnTemplate* Craft = GetCraft<AVQFuelUsingPawnTemplate>())
    {
        Craft->SetDisableFuelConsumption(false);
    }
}

void UVQCheatManager_InGame::DisableFuelConsumption()
{
    if (AVQFuelUsingPawnTemplate* Craft = GetCraft<AVQFuelUsingPawnTemplate>())
    {
        Craft->SetDisableFuelConsumption(true);
    }
}

void UVQCheatManager_InGame::AddFuel(float amount)
{
    if (AVQFuelUsingPawnTemplate* Craft = GetCraft<AVQFuelUsingPawnTemplate>())
    {
        Craft->AddFuel(amount);
    }
}

void UVQCheatManager_InGame::ConsumeFuel(float amount)
{
    if (AVQFuelUsingPawnTemplate* Craft = GetCraft<AVQFuelUsingPawnTemplate>())
    {
        Craft->ConsumeFuel(amount);
    }
}

void UVQCheatManager_InGame::GodMode(bool enable)
{
    if (AVQDamageablePawnTemplate* Craft = GetCraft<AVQDamageablePawnTemplate>())
    {
        // Both flags are the inverse of enable. Switching god mode off sets both to true, whatever
        // they were before it was switched on.
        Craft->CanBeDestroyed = !enable;
        Craft->bCanBeDamaged = !enable;
    }
}
