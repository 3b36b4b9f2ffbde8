#pragma once

// The pawn layer of the cargo hold: a capacity and a load, counted in whole units (the stored values are read by
// truncation). Loading also counts into the collect-cargo game's collected total; both directions are announced
// through the collect-cargo event hub.

#include "CoreMinimal.h"
#include "Craft/VQLandablePawnTemplate.h"
#include "VQCargoTransportingPawnTemplate.generated.h"

UCLASS()
class AVQCargoTransportingPawnTemplate : public AVQLandablePawnTemplate
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    UFUNCTION(BlueprintCallable)
    bool CanLoadCargo(int32 amount);

    UFUNCTION(BlueprintCallable)
    bool CanUnloadCargo(int32 amount);

    UFUNCTION(BlueprintPure)
    int32 GetRemainingCargoSpace() const;

    UFUNCTION(BlueprintPure)
    int32 GetTotalCargoSpace() const;

    UFUNCTION(BlueprintPure)
    int32 GetUsedCargoSpace() const;

    // Adds to the hold, never beyond its capacity; the collected total grows by the whole amount. A negative
    // amount is refused.
    UFUNCTION(BlueprintCallable)
    void LoadCargo(int32 amount);

    // Takes from the hold, never below empty. A negative amount is refused.
    UFUNCTION(BlueprintCallable)
    void UnloadCargo(int32 amount);

protected:
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Replicated)
    float TotalCargoSpace = 10.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated)
    float UsedCargoSpace = 0.0f;

private:
    // The collect-cargo hub when it exists and the pawn plays for an in-game player controller.
    class UVQInGameEvents_CollectCargo* GetCargoEventsForPlayer(class AVQPlayerController*& OutController);
};
