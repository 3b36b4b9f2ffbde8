#pragma once

// A platform that takes cargo out of each landed cargo craft one unit at a time, on the server, one unit per
// transfer interval and craft, and counts every unit into the collect-cargo game's total. It takes nothing
// under another game state. Under an in-game mode it works only while the match is "Playing".

#include "CoreMinimal.h"
#include "LevelObjects/VQCargoTransferTimers.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "VQCargoDestinationPlatformTemplate.generated.h"

class AVQCargoTransportingPawnTemplate;

UCLASS()
class AVQCargoDestinationPlatformTemplate : public AVQPlatformTemplate
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void Tick(float DeltaSeconds) override;
    // A landed cargo craft waits one full interval for its first unit to go.
    void OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn) override;
    void OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn) override;

protected:
    // Raised on the server after each unit taken from the craft.
    UFUNCTION(BlueprintNativeEvent)
    void OnCargoUnloaded(AVQCargoTransportingPawnTemplate* pawn);
    virtual void OnCargoUnloaded_Implementation(AVQCargoTransportingPawnTemplate* pawn);

    // Units per second.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float CargoTransferSpeed = 1.0f;

    UPROPERTY(BlueprintReadOnly, Replicated)
    int32 TotalCargoAmountUnloaded = 0;

    FVQCargoTransferTimers LandedPawnToRemainingTimeForNextCargoTransfer;

private:
    // Takes one unit from the craft when it has one and the game counts collected cargo.
    bool TryUnloadOneUnit(AVQCargoTransportingPawnTemplate& Pawn);
};
