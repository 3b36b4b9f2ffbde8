#pragma once

// The pawn layer of thrust: a physics body pushed by four groups of thruster components (up, down, left, right,
// told apart by the beginning of their names), driven by the craft's movement component.

#include "CoreMinimal.h"
#include "Craft/VQArmedPawnTemplate.h"
#include "VQMovablePawnTemplate.generated.h"

class UVQInGamePawnMovementComponent;
class UVQThrusterComponent;

// The name prefixes of the four thruster groups.
namespace VQThrusterGroup
{
inline const TCHAR* const Up = TEXT("N_Thruster_Up_");
inline const TCHAR* const Down = TEXT("N_Thruster_Down_");
inline const TCHAR* const Left = TEXT("N_Thruster_Left_");
inline const TCHAR* const Right = TEXT("N_Thruster_Right_");
}

UCLASS()
class AVQMovablePawnTemplate : public AVQArmedPawnTemplate
{
    GENERATED_BODY()

public:
    AVQMovablePawnTemplate();

    void PostInitializeComponents() override;
    UPawnMovementComponent* GetMovementComponent() const override;
    void StartInputTick_Implementation() override;
    void EndInputTick_Implementation() override;

    // The player's requests: each raises its direction's event; a layer refuses a direction by overriding it.
    UFUNCTION(BlueprintCallable)
    virtual void PlayerRequestApplyUpwardsThrusters(float power);
    UFUNCTION(BlueprintCallable)
    virtual void PlayerRequestApplyDownwardsThrusters(float power);
    UFUNCTION(BlueprintCallable)
    virtual void PlayerRequestApplyLeftwardsThrusters(float power);
    UFUNCTION(BlueprintCallable)
    virtual void PlayerRequestApplyRightwardsThrusters(float power);

    UFUNCTION(BlueprintNativeEvent)
    void ApplyUpwardsThrusters(float power);
    virtual void ApplyUpwardsThrusters_Implementation(float power);
    UFUNCTION(BlueprintNativeEvent)
    void ApplyDownwardsThrusters(float power);
    virtual void ApplyDownwardsThrusters_Implementation(float power);
    UFUNCTION(BlueprintNativeEvent)
    void ApplyLeftwardsThrusters(float power);
    virtual void ApplyLeftwardsThrusters_Implementation(float power);
    UFUNCTION(BlueprintNativeEvent)
    void ApplyRightwardsThrusters(float power);
    virtual void ApplyRightwardsThrusters_Implementation(float power);

    // Fires, each with the full power, every thruster whose name begins with the prefix and that may fire.
    UFUNCTION(BlueprintCallable)
    void ApplyThrusters(const FString& prefix, float power);

    UVQInGamePawnMovementComponent* GetInGameMovementComponent() const { return MovementComp; }

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    bool RestrictMovementToGamePlane = true;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    bool RestrictRotationToGamePlane = false;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float LinearStoppingFactor = 0.1f;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float AngularStoppingFactor = 0.5f;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float MaxAngularVelocity = 3600.0f;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    float Mass = 100.0f;

protected:
    virtual bool CanApplyThruster(UVQThrusterComponent* Thruster, float Power);
    virtual void ApplyThruster(UVQThrusterComponent* Thruster, float Power);

    UPROPERTY()
    UVQInGamePawnMovementComponent* MovementComp = nullptr;
};
