#pragma once

// The rules of the collect-cargo game: whether a player may leave the map, and the score; one per game instance.
// Keeps no state.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInGameLogicSingleton_CollectCargo.generated.h"

class AVQMapExitTemplate;
class AVQPlayerController;
class UVQInGameScore;
class UVQInGameScorePart;

UCLASS()
class UVQInGameLogicSingleton_CollectCargo : public UObject
{
    GENERATED_BODY()

public:
    // An explicitly activated exit lets anyone out; otherwise the player's cargo-carrying craft must hold at
    // least the exit's cargo in whole units. Tests neither the player nor the match state.
    UFUNCTION(BlueprintCallable)
    bool CanPlayerExitMap(AVQPlayerController* playerController, AVQMapExitTemplate* mapExit);

    // A new score, made inside the controller: valid (parts "Time" and "Cargo") only on the machine with the
    // collect-cargo game mode, once the match has "Ended" with this player "Won".
    UFUNCTION(BlueprintCallable)
    UVQInGameScore* GetScoreForPlayer(AVQPlayerController* playerController);

private:
    static UVQInGameScorePart* MakeScorePart(UObject* Outer, FName Name, int32 Amount, int32 Score);
};
