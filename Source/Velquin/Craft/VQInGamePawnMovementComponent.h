#pragma once

// The craft's movement component: applies the player's per-tick thrust input to its movable pawn (and sends it
// to the server from a client), brackets each application with the pawn's input-tick events, and keeps the
// pawn in the play plane.

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"
#include "VQInGamePawnMovementComponent.generated.h"

UCLASS()
class UVQInGamePawnMovementComponent : public UPawnMovementComponent
{
    GENERATED_BODY()

public:
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
    void StopMovementImmediately() override;

    // The input of the coming tick: axis values and the duration of the player tick that read them.
    UFUNCTION(BlueprintCallable)
    void SetInputThisTick(float left, float right, float up, float down, float tickDurationInSeconds);

    // Whether a client's input could come from a real client: finite, each axis within what the input mappings
    // of that axis can produce, and a tick duration within [0, MaxClientTickDurationSeconds].
    static bool IsPlausibleClientInput(float Left, float Right, float Up, float Down, float TickDurationInSeconds);

    static constexpr float MaxClientTickDurationSeconds = 0.5f;

    // Toggles the landing gear of a landable pawn that is not frozen, by the pawn's own rules.
    void ApplyToggleLandingGear();

    // Sent by the owning client after its own toggle.
    UFUNCTION(Server, Reliable, WithValidation)
    void ServerReceiveInputToggleLandingGear();
    virtual bool ServerReceiveInputToggleLandingGear_Validate();
    virtual void ServerReceiveInputToggleLandingGear_Implementation();

    // Each tick, re-apply the updated component's rotation constrained to the plane.
    bool ConstrainRotationToPlane = false;

protected:
    UFUNCTION(Server, Reliable, WithValidation)
    void ServerReceiveInput(float left, float right, float up, float down, float tickDurationInSeconds);
    virtual bool ServerReceiveInput_Validate(float left, float right, float up, float down,
                                             float tickDurationInSeconds);
    virtual void ServerReceiveInput_Implementation(float left, float right, float up, float down,
                                                   float tickDurationInSeconds);

    void ApplyInputToPawn(float left, float right, float up, float down, float tickDurationInSeconds);

    float LeftThisTick = 0.0f;
    float RightThisTick = 0.0f;
    float UpThisTick = 0.0f;
    float DownThisTick = 0.0f;
    float TickDurationInSecondsThisTick = 0.0f;
    bool WasThereInputLastTick = false;

private:
    // Start event, the apply, end event; from a client also the call to the server.
    void RunInputTick(float Left, float Right, float Up, float Down, float TickDurationInSeconds);
    void ApplyPlaneConstraints();
};
