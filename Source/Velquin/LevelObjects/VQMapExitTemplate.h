#pragma once

// The way out of a map. The script subclass notices the craft, asks CanExitMap and then calls PerformMapExit,
// which wins the map for that player and ends the match. A player may leave when the exit has been activated
// explicitly or the craft carries enough cargo, and the player has not lost.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQMapExitTemplate.generated.h"

class AVQPlayerController;
class UVQGameInstance;

UCLASS()
class AVQMapExitTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    // Replicated; ticks (the engine's tick only).
    AVQMapExitTemplate();

    void PostInitializeComponents() override;

    // Lets every player out from now on, for the life of the exit. It is not replicated: it counts for the
    // exit decision when made on the server.
    UFUNCTION(BlueprintCallable)
    void ActivateExit() { IsActivatedExplicitly = true; }

    UFUNCTION(BlueprintPure)
    bool IsExitActivatedExplicitly() const { return IsActivatedExplicitly; }

    int32 GetCargoNeededForActivation() const { return CargoNeededForActivation; }

protected:
    // The server's decision: the collect-cargo rule (where the game instance is the game's), then a player who
    // has lost may not leave. False on a client and without a controller.
    UFUNCTION(BlueprintCallable)
    bool CanExitMap(AVQPlayerController* playerController);

    // On the server under an in-game mode: the player becomes "Won" at once and the match is asked to end. It
    // does not ask CanExitMap. Nothing without a controller.
    UFUNCTION(BlueprintCallable)
    void PerformMapExit(AVQPlayerController* playerController);

    // The collect-cargo rule alone, on any machine, for the exit's look; false without a controller or outside
    // the game's game instance.
    UFUNCTION(BlueprintCallable)
    bool ShouldLookLikeThePlayerCanExitMap(AVQPlayerController* playerController);

    UPROPERTY()
    bool IsActivatedExplicitly = false;

    // Units of cargo a craft must carry to leave without explicit activation.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    int32 CargoNeededForActivation = 0;

private:
    // The game instance of the controller's world when it is the game's.
    static const UVQGameInstance* GetGameInstance(const AVQPlayerController& playerController);
    // The collect-cargo rule of that game instance.
    bool CanPlayerExitMapByCargo(const UVQGameInstance& Game, AVQPlayerController* playerController);
};
