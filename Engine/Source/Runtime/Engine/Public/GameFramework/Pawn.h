#pragma once

// APawn: an actor that a controller can possess. It gathers the movement input of its controller for its
// movement component, follows the control rotation where asked, and is let go by its controller when it is
// destroyed.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "Pawn.generated.h"

class AController;
class APlayerController;
class APlayerState;
class UInputComponent;
class UPawnMovementComponent;

// When a pawn gets an AI controller of its own.
UENUM(BlueprintType)
enum class EAutoPossessAI : uint8
{
    Disabled,
    PlacedInWorld,
    Spawned,
    PlacedInWorldOrSpawned,
};

UCLASS(Blueprintable)
class APawn : public AActor
{
    GENERATED_BODY()

public:
    APawn();
    explicit APawn(const FObjectInitializer& ObjectInitializer);

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    // ---- Controller ----

    UPROPERTY(Replicated)
    AController* Controller = nullptr;

    UPROPERTY(Replicated)
    APlayerState* PlayerState = nullptr;

    // The last controller that damaged this pawn.
    UPROPERTY()
    AController* LastHitBy = nullptr;

    AController* GetController() const { return Controller; }
    template <class T>
    T* GetController() const
    {
        return Cast<T>(Controller);
    }
    template <class T = APlayerState>
    T* GetPlayerState() const
    {
        return Cast<T>(PlayerState);
    }
    void SetPlayerState(APlayerState* NewPlayerState) { PlayerState = NewPlayerState; }

    // Controlled from this machine.
    virtual bool IsLocallyControlled() const;
    // Controlled by a human player.
    virtual bool IsPlayerControlled() const;
    bool IsControlled() const { return Controller != nullptr; }

    // The controller took this pawn: it becomes the owner and the player state is taken over.
    virtual void PossessedBy(AController* NewController);
    // The controller let the pawn go.
    virtual void UnPossessed();
    UFUNCTION(BlueprintImplementableEvent)
    void ReceivePossessed(AController* NewController);
    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveUnpossessed(AController* OldController);

    // Called on possession: movement stops and pending input is dropped.
    virtual void Restart();
    // The owning client's restart: Restart, then a local player's input component is set up.
    virtual void PawnClientRestart();

    // Lets the controller go because the pawn is going away.
    virtual void DetachFromControllerPendingDestroy();

    // The AI controller of AIControllerClass, spawned and possessing this pawn (where there is authority).
    virtual void SpawnDefaultController();

    UPROPERTY(EditAnywhere)
    TSubclassOf<AController> AIControllerClass;

    UPROPERTY(EditAnywhere)
    EAutoPossessAI AutoPossessAI = EAutoPossessAI::PlacedInWorld;

    // ---- Rotation ----

    UPROPERTY(EditAnywhere)
    uint8 bUseControllerRotationPitch : 1;

    UPROPERTY(EditAnywhere)
    uint8 bUseControllerRotationYaw : 1;

    UPROPERTY(EditAnywhere)
    uint8 bUseControllerRotationRoll : 1;

    // The controller's rotation, or the pawn's own without a controller.
    virtual FRotator GetControlRotation() const;
    // Takes the parts of the control rotation that bUseControllerRotation* name.
    virtual void FaceRotation(FRotator NewControlRotation, float DeltaTime = 0.0f);
    void AddControllerPitchInput(float Val);
    void AddControllerYawInput(float Val);
    void AddControllerRollInput(float Val);

    // ---- View ----

    // The eyes' height above the pawn's place.
    UPROPERTY(EditAnywhere)
    float BaseEyeHeight = 64.0f;

    // Where the pawn looks from and where it looks: its eyes, along the control rotation when controlled.
    virtual FVector GetPawnViewLocation() const;
    virtual FRotator GetViewRotation() const;
    void GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const override;

    // ---- Movement input ----

    // The first pawn movement component of the pawn, or null.
    virtual UPawnMovementComponent* GetMovementComponent() const;

    // Adds WorldDirection * ScaleValue to the pending input (through the movement component when there is
    // one); ignored while the controller ignores move input, unless bForce.
    void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);
    // Takes the pending input (it becomes the last input).
    FVector ConsumeMovementInputVector();
    FVector GetPendingMovementInputVector() const { return ControlInputVector; }
    FVector GetLastMovementInputVector() const { return LastControlInputVector; }
    // The controller ignores move input.
    virtual bool IsMoveInputIgnored() const;

    // The movement component's side of the input.
    void Internal_AddMovementInput(FVector WorldAccel, bool bForce = false);
    FVector Internal_ConsumeMovementInputVector();
    FVector Internal_GetPendingMovementInputVector() const { return ControlInputVector; }
    FVector Internal_GetLastMovementInputVector() const { return LastControlInputVector; }

    // ---- Input ----

    // Binds the pawn's actions on its input component when a local player possesses it.
    virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
    virtual UInputComponent* CreatePlayerInputComponent();
    virtual void DestroyPlayerInputComponent();

    // ---- Damage ----

    // Also refused where this machine has no authority, there is no game mode, or for no damage.
    bool ShouldTakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                          AActor* DamageCauser) const override;
    // Remembers another controller that dealt damage in LastHitBy.
    float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                     AActor* DamageCauser) override;

    // ---- Actor ----

    void PostInitializeComponents() override;
    // Lets the controller go at once.
    void Destroyed() override;

protected:
    FVector ControlInputVector = FVector::ZeroVector;
    FVector LastControlInputVector = FVector::ZeroVector;
};
