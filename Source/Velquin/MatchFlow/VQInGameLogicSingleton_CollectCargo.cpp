/*
 * Decides whether a player may leave through an exit and computes the score after a win.
 * GetScoreForPlayer creates the score object first and then runs through a chain of checks, each
 * of which returns it as it is on failure. Only past the last check are the parts added and the
 * score marked valid, so callers should test IsValidScore rather than look for null.
 */
#include "MatchFlow/VQInGameLogicSingleton_CollectCargo.h"

#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "LevelObjects/VQMapExitTemplate.h"
#include "MatchFlow/VQGameState_CollectCargo.h"
#include "MatchFlow/VQInGameMode_CollectCargo.h"
#include "MatchFlow/VQInGameScore.h"
#include "MatchFlow/VQInGameScorePart.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"

#include <cmath>
#include <limits>

namespace
{
const FName TimePartName = FName(TEXT("Time"));
const FName CargoPartName = FName(TEXT("Cargo"));
constexpr int32 ScorePerCargoUnit = 25;

// Truncates toward zero; values beyond the int32 range saturate, a value that is not a number gives 0.
int32 TruncateToInt32(float Value)
{
    // Tested first because comparisons with NaN are false: it would pass both range checks and
    // reach the cast, where the result is undefined.
    if (std::isnan(Value))
    {
        return 0;
    }
    // A float cannot hold 2147483647, so the literal rounds up to 2147483648, the first value that
    // no longer fits. The next smaller float, 2147483520, is cast normally.
    if (Value >= 2147483647.0f)
    {
        return std::numeric_limits<int32>::max();
    }
    if (Value <= -2147483648.0f)
    {
        return std::numeric_limits<int32>::min();
    }
    return static_cast<int32>(Value);
}

// Multiplication that wraps around as 32-bit integers do.
int32 WrappingMultiply(int32 A, int32 B)
{
    // Signed overflow is undefined in C++, so the product is formed unsigned: 100000000 * 25 gives
    // -1794967296.
    return static_cast<int32>(static_cast<uint32>(A) * static_cast<uint32>(B));
}
}

bool UVQInGameLogicSingleton_CollectCargo::CanPlayerExitMap(AVQPlayerController* playerController,
                                                             AVQMapExitTemplate* mapExit)
{
    if (playerController == nullptr || mapExit == nullptr)
    {
        return false;
    }
    // This comes before the craft lookup, so a player without a cargo craft can also use such an
    // exit.
    if (mapExit->IsExitActivatedExplicitly())
    {
        return true;
    }
    const AVQCargoTransportingPawnTemplate* Craft = Cast<AVQCargoTransportingPawnTemplate>(playerController->GetPawn());
    if (Craft == nullptr)
    {
        return false;
    }
    // An exit that needs 5 units opens at exactly 5. One that needs 0 still requires a cargo
    // craft, because of the check above.
    return Craft->GetUsedCargoSpace() >= mapExit->GetCargoNeededForActivation();
}

UVQInGameScore* UVQInGameLogicSingleton_CollectCargo::GetScoreForPlayer(AVQPlayerController* playerController)
{
    UVQInGameScore* Score = NewObject<UVQInGameScore>(playerController);
    UWorld* World = playerController != nullptr ? playerController->GetWorld() : nullptr;
    const AVQInGameMode_CollectCargo* Mode =
        World != nullptr ? World->GetAuthGameMode<AVQInGameMode_CollectCargo>() : nullptr;
    if (Mode == nullptr)
    {
        return Score;
    }
    const AVQGameState* ModeState = Mode->GetGameState<AVQGameState>();
    // Until the match has ended, the clock and the cargo total can still change, so no score is
    // worked out from them.
    if (ModeState == nullptr || ModeState->GetInGameState() != VQInGameState::Ended)
    {
        return Score;
    }
    const AVQPlayerState* PlayerState = playerController->GetPlayerState<AVQPlayerState>();
    if (PlayerState == nullptr || PlayerState->GetInGamePlayerState() != VQInGamePlayerState::Won)
    {
        return Score;
    }
    // A game state of another class has no cargo total, so the score stays invalid.
    AVQGameState_CollectCargo* CargoState = World->GetGameState<AVQGameState_CollectCargo>();
    if (CargoState == nullptr)
    {
        return Score;
    }
    const int32 Seconds = TruncateToInt32(CargoState->GetRemainingGameTimeSeconds());
    const int32 Cargo = CargoState->GetTotalCargoThatHasBeenCollected();
    // Each whole second left is worth one point, so amount and score are equal. With 42.7 seconds
    // and 8 cargo, "Time" scores 42 and "Cargo" 8 * 25 = 200.
    Score->AddScorePart(MakeScorePart(playerController, TimePartName, Seconds, Seconds));
    Score->AddScorePart(
        MakeScorePart(playerController, CargoPartName, Cargo, WrappingMultiply(Cargo, ScorePerCargoUnit)));
    Score->IsValidScore = true;
    return Score;
}

UVQInGameScorePart* UVQInGameLogicSingleton_CollectCargo::MakeScorePart(UObject* Outer, FName Name, int32 Amount,
                                                                         int32 Score)
{
    // The outer is the controller, as for the score itself; an outer does not keep the part alive,
    // only references to it do.
    UVQInGameScorePart* Part = NewObject<UVQInGameScorePart>(Outer);
    Part->PartName = Name;
    Part->PartAmount = Amount;
    Part->PartScore = Score;
    return Part;
}
