#pragma once

// AController: what drives a pawn, a player or an AI. It possesses one pawn at a time, keeps the player state,
// the control rotation and the counters of ignored move and look input, and ticks before the pawn's movement
// (also while the world is paused).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Controller.generated.h"

class APawn;
class APlayerController;
class APlayerState;
class UDamageType;

UCLASS(Abstract, NotPlaceable)
class AController : public AActor
{
    GENERATED_BODY()

public:
    AController();
    explicit AController(const FObjectInitializer& ObjectInitializer);

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    // The state of a controller that has a pawn, is waiting without one, or only watches.
    static FName NameInactive();
    static FName NamePlaying();
    static FName NameSpectating();

    // ---- Pawn ----

    // Takes control of InPawn (only where this machine has authority): the old pawn is released, the
    // pawn's PossessedBy runs, then the pawn is set and restarted.
    virtual void Possess(APawn* InPawn);
    // Releases the pawn (its UnPossessed runs).
    virtual void UnPossess();
    APawn* GetPawn() const { return Pawn; }
    template <class T>
    T* GetPawn() const
    {
        return Cast<T>(Pawn);
    }
    // Sets the pawn without the possession steps, moving the tick prerequisite to the new pawn.
    virtual void SetPawn(APawn* InPawn);
    // The pawn is being destroyed: it is released at once; a controller without a player state (an AI's)
    // is destroyed with it.
    virtual void PawnPendingDestroy(APawn* InPawn);

    // This controller ticks before the pawn's movement component (or the pawn, without one).
    void AddPawnTickDependency(APawn* NewPawn);
    void RemovePawnTickDependency(APawn* InOldPawn);

    // Where the player starts (set at login and by the game mode).
    UPROPERTY()
    TWeakObjectPtr<AActor> StartSpot;

    // ---- Player state ----

    UPROPERTY(Replicated)
    APlayerState* PlayerState = nullptr;

    template <class T = APlayerState>
    T* GetPlayerState() const
    {
        return Cast<T>(PlayerState);
    }
    // Spawns the player state of the game mode's PlayerStateClass, owned by this controller (not on clients).
    virtual void InitPlayerState();
    // The controller may be restarted by the game mode.
    virtual bool CanRestartPlayer();

    // ---- Control rotation ----

    virtual void SetControlRotation(const FRotator& NewRotation);
    virtual FRotator GetControlRotation() const { return ControlRotation; }
    virtual void SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);

    // ---- Ignored input: counters (true adds one, false takes one away, never below zero) ----

    virtual void SetIgnoreMoveInput(bool bNewMoveInput);
    void ResetIgnoreMoveInput();
    virtual bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
    virtual void SetIgnoreLookInput(bool bNewLookInput);
    void ResetIgnoreLookInput();
    virtual bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }
    void ResetIgnoreInputFlags();

    // ---- Kind and state ----

    // Controls from this machine: standalone, the server's own controllers, a client's own controller.
    virtual bool IsLocalController() const;
    bool IsPlayerController() const { return bIsPlayerController; }
    bool IsLocalPlayerController() const { return IsPlayerController() && IsLocalController(); }

    FName GetStateName() const { return StateName; }
    bool IsInState(FName InStateName) const { return StateName == InStateName; }
    virtual void ChangeState(FName NewState);

    // ---- Damage ----

    // This controller caused Damage to DamagedActor.
    virtual void InstigatedAnyDamage(float Damage, const UDamageType* DamageType, AActor* DamagedActor,
                                     AActor* DamageCauser);

    // ---- Actor ----

    // Joins the world's controller list.
    void PostInitializeComponents() override;
    // Leaves the controller list; the pawn is let go and the player state destroyed.
    void Destroyed() override;

protected:
    UPROPERTY(Replicated)
    APawn* Pawn = nullptr;

    UPROPERTY()
    FRotator ControlRotation = FRotator::ZeroRotator;

    uint8 IgnoreMoveInput = 0;
    uint8 IgnoreLookInput = 0;
    bool bIsPlayerController = false;
    FName StateName;
};
