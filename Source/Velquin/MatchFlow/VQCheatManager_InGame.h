#pragma once

// The console cheats of a match: fuel, the match clock, cargo, invulnerability and an instant win or loss.
// They act on the objects of the machine where they are typed and send nothing to the server.

#include "CoreMinimal.h"
#include "GameFramework/CheatManager.h"
#include "MatchFlow/VQPlayerController.h"
#include "VQCheatManager_InGame.generated.h"

class AVQInGameMode;

UCLASS(Within = VQPlayerController)
class UVQCheatManager_InGame : public UCheatManager
{
    GENERATED_BODY()

public:
    // The owner wins and the match ends (next game-mode tick). Needs the in-game mode's authority.
    UFUNCTION(Exec)
    virtual void WinMap();

    // The owner loses with "You lost by cheating" and the match ends. Needs the in-game mode's authority.
    UFUNCTION(Exec)
    virtual void LoseMap();

    // Loads cargo into the craft (its own hold rules apply).
    UFUNCTION(Exec)
    virtual void LoadCargo(int32 amount);

    // Adds seconds to the match clock, unbounded.
    UFUNCTION(Exec)
    virtual void AddRemainingTime(float amount);

    UFUNCTION(Exec)
    virtual void EnableFuelConsumption();

    // The craft's thrusters fire without fuel and burn none.
    UFUNCTION(Exec)
    virtual void DisableFuelConsumption();

    // Adds fuel, up to the tank's capacity.
    UFUNCTION(Exec)
    virtual void AddFuel(float amount);

    // Takes fuel, down to zero.
    UFUNCTION(Exec)
    virtual void ConsumeFuel(float amount);

    // While enabled the craft takes no damage and cannot be destroyed.
    UFUNCTION(Exec)
    virtual void GodMode(bool enable);

private:
    AVQPlayerController* GetOwner() const;
    // The owner's possessed pawn as T; null without one or for another class.
    template <class T>
    T* GetCraft() const;
    // The world's authority game mode when it is the in-game mode (server or standalone only).
    AVQInGameMode* GetAuthorityInGameMode() const;
};
