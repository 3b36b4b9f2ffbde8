/*
 * Adds its seconds to the game state's remaining time once StartPickUp agrees, then destroys
 * itself.
 */
#include "LevelObjects/VQPickup_TimeExtension.h"

#include "Engine/World.h"
#include "MatchFlow/VQGameState.h"

void AVQPickup_TimeExtension::PickedUp_Implementation(AVQInGamePawnTemplate* pawn)
{
    if (!StartPickUp(pawn))
    {
        return;
    }
    UWorld* World = GetWorld();
    if (AVQGameState* GameState = World != nullptr ? World->GetGameState<AVQGameState>() : nullptr)
    {
        // With 40 seconds left, the default 3 sets the clock to 43.
        GameState->SetRemainingGameTimeSeconds(GameState->GetRemainingGameTimeSeconds() + GameTimeToAdd);
    }
    Destroy();
}
