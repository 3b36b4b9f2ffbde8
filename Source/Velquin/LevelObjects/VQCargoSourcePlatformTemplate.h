#pragma once

// A platform that hands out its cargo one unit at a time to each landed cargo craft, on the server, one unit
// per transfer interval and craft. Under an in-game mode it works only while the match is "Playing".

#include "CoreMinimal.h"
#include "LevelObjects/VQCargoTransferTimers.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "VQCargoSourcePlatformTemplate.generated.h"

class AVQCargoTransportingPawnTemplate;

UCLASS()
class AVQCargoSourcePlatformTemplate : public AVQPlatformTemplate
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void Tick(float DeltaSeconds) override;
    // Fills the platform with its initial cargo.
    void PostInitializeComponents() override;
    // A landed cargo craft waits one full interval for its first unit.
    void OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn) override;
    void OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn) override;

protected:
    // Raised on the server after each unit handed to the craft.
    UFUNCTION(BlueprintNativeEvent)
    void OnCargoLoaded(AVQCargoTransportingPawnTemplate* pawn);
    virtual void OnCargoLoaded_Implementation(AVQCargoTransportingPawnTemplate* pawn);

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated)
    int32 InitialCargoAmount = 3;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated)
    int32 RemainingCargoAmount = 0;

    // Units per second.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float CargoTransferSpeed = 1.0f;

    FVQCargoTransferTimers LandedPawnToRemainingTimeForNextCargoTransfer;

private:
    // Hands one unit to the craft when the platform has one and the hold has room.
    bool TryLoadOneUnit(AVQCargoTransportingPawnTemplate& Pawn);
};
