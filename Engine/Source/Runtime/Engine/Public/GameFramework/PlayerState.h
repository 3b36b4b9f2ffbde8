#pragma once

// APlayerState: what everyone may know of one player (name, id, score, spectating), owned by the player's
// controller and listed by the game state.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "PlayerState.generated.h"

class APawn;

UCLASS(NotPlaceable)
class APlayerState : public AInfo
{
    GENERATED_BODY()

public:
    APlayerState();
    explicit APlayerState(const FObjectInitializer& ObjectInitializer);

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    FString GetPlayerName() const { return PlayerName; }
    virtual void SetPlayerName(const FString& S);
    int32 GetPlayerId() const { return PlayerId; }
    void SetPlayerId(int32 NewId) { PlayerId = NewId; }
    float GetScore() const { return Score; }
    void SetScore(float NewScore) { Score = NewScore; }
    bool IsSpectator() const { return bIsSpectator; }
    void SetIsSpectator(bool bNewSpectator) { bIsSpectator = bNewSpectator; }
    bool IsOnlyASpectator() const { return bOnlySpectator; }
    void SetIsOnlyASpectator(bool bNewSpectator) { bOnlySpectator = bNewSpectator; }
    // Owned by a controller that is not a player's.
    bool IsABot() const { return bIsABot; }
    // The game state's elapsed time when the player joined.
    int32 GetStartTime() const { return StartTime; }

    // The pawn of the owning controller, or null.
    APawn* GetPawn() const;

    // Joins the game state's player list; decides whether this is a bot's state.
    void PostInitializeComponents() override;
    // Leaves the game state's player list.
    void Destroyed() override;

protected:
    UPROPERTY(Replicated)
    float Score = 0.0f;

    UPROPERTY(Replicated)
    int32 PlayerId = 0;

    UPROPERTY(Replicated)
    FString PlayerName;

    UPROPERTY(Replicated)
    uint8 bIsSpectator : 1;

    UPROPERTY(Replicated)
    uint8 bOnlySpectator : 1;

    UPROPERTY(Replicated)
    uint8 bIsABot : 1;

    UPROPERTY(Replicated)
    int32 StartTime = 0;
};
