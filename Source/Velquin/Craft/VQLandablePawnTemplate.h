#pragma once

// The pawn layer of landing gear: the replicated gear flag with its extend and retract rules, the block of the
// side thrusters while the gear is out, and levelling in flight with the gear out.

#include "CoreMinimal.h"
#include "Craft/VQFuelUsingPawnTemplate.h"
#include "VQLandablePawnTemplate.generated.h"

UCLASS()
class AVQLandablePawnTemplate : public AVQFuelUsingPawnTemplate
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void Tick(float DeltaSeconds) override;
    void PostInitializeComponents() override;
    void PlayerRequestApplyLeftwardsThrusters(float power) override;
    void PlayerRequestApplyRightwardsThrusters(float power) override;

    UFUNCTION(BlueprintPure)
    bool GetIsLandingGearExtended() const { return IsLandingGearExtended; }

    UFUNCTION(BlueprintCallable)
    void PlayerRequestToggleLandingGear();

    // Retracting is refused while landed; extending while the body moves or turns faster than the limits.
    UFUNCTION(BlueprintCallable)
    void SetIsLandingGearExtended(bool isLandingGearExtended);

    // Whether any landing gear of the pawn lists a platform.
    UFUNCTION(BlueprintPure)
    bool IsLanded() const;

protected:
    UFUNCTION(BlueprintNativeEvent)
    void SetIsLandingGearExtendedInternal(bool isLandingGearExtended);
    virtual void SetIsLandingGearExtendedInternal_Implementation(bool isLandingGearExtended);

    // Fires one side's thrusters to bring the pitch back towards upright.
    void RotateInUprightDirection(float DeltaSeconds);

    UFUNCTION()
    void OnRep_IsLandingGearExtended();

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool DisableLeftwardsAndRightwardsThrustersWhenLandingGearIsExtended = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool RotateInUprightDirectionWhenLandingGearIsExtended = false;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float MaxLinearVelocityToExtendLandingGear = 500.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float MaxAngularVelocityToExtendLandingGear = 100.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float MaxLandingCollisionImpulseToSurvive = 10000.0f;

    UPROPERTY(ReplicatedUsing = OnRep_IsLandingGearExtended)
    bool IsLandingGearExtended = true;
};
