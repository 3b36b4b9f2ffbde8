/*
 * Links a pawn to the controller that drives it and carries that controller's input to the
 * movement code. PossessedBy and UnPossessed change the pawn's side of the link; the controller
 * keeps its own pointer and calls them as it takes or leaves the pawn. Movement input adds up in
 * ControlInputVector, whether it comes through a movement component or directly, until it is
 * consumed. Default controllers are not spawned on network clients, and damage needs authority and
 * a game mode. Destruction releases the controller first.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerState.h"
#include "UObject/CoreNet.h"

namespace
{
// The engine's AI controller lives in the AI module, above this one: found by its path when that is linked.
UClass* DefaultAIControllerClass()
{
    // Gives null, without a log warning, when the class cannot be found; SpawnDefaultController
    // then does nothing.
    return StaticLoadClass(AController::StaticClass(), nullptr, TEXT("/Script/AIModule.AIController"), nullptr,
                           LOAD_NoWarn | LOAD_Quiet);
}
}

APawn::APawn()
    : bUseControllerRotationPitch(false), bUseControllerRotationYaw(true), bUseControllerRotationRoll(false)
{
    PrimaryActorTick.bCanEverTick = true;
    AIControllerClass = DefaultAIControllerClass();
}

APawn::APawn(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bUseControllerRotationPitch(false), bUseControllerRotationYaw(true),
      bUseControllerRotationRoll(false)
{
    PrimaryActorTick.bCanEverTick = true;
    AIControllerClass = DefaultAIControllerClass();
}

// ---- Controller ----

bool APawn::IsLocallyControlled() const
{
    return Controller != nullptr && Controller->IsLocalController();
}

bool APawn::IsPlayerControlled() const
{
    // Goes by the player state, not by the controller's type, so a pawn without a player state
    // does not count as player controlled.
    return PlayerState != nullptr && !PlayerState->IsABot();
}

void APawn::PossessedBy(AController* NewController)
{
    AController* const OldController = Controller;
    SetOwner(NewController);
    Controller = NewController;
    if (Controller != nullptr && Controller->PlayerState != nullptr)
    {
        PlayerState = Controller->PlayerState;
    }
    // A player's pawn in a network game is driven from the player's machine.
    if (Controller != nullptr && Controller->IsPlayerController() && GetNetMode() != NM_Standalone)
    {
        SetReplicates(true);
        SetAutonomousProxy(true);
    }
    // Possession by the controller already in place refreshes the links but raises no second
    // event.
    if (OldController != NewController)
    {
        ReceivePossessed(Controller);
    }
}

void APawn::UnPossessed()
{
    AController* const OldController = Controller;
    PlayerState = nullptr;
    SetOwner(nullptr);
    Controller = nullptr;
    DestroyPlayerInputComponent();
    // The event gets the saved pointer, since Controller is already null when it runs.
    if (OldController != nullptr)
    {
        ReceiveUnpossessed(OldController);
    }
    // Drops input left by the old controller so that the next one does not start with it.
    ConsumeMovementInputVector();
}

void APawn::Restart()
{
    if (UPawnMovementComponent* Movement = GetMovementComponent())
    {
        Movement->StopMovementImmediately();
    }
    ConsumeMovementInputVector();
}

void APawn::PawnClientRestart()
{
    Restart();
    APlayerController* PlayerController = Cast<APlayerController>(Controller);
    if (PlayerController == nullptr || !PlayerController->IsLocalController())
    {
        return;
    }
    if (PlayerController->bAutoManageActiveCameraTarget)
    {
        PlayerController->AutoManageActiveCameraTarget(this);
    }
    // Bindings are made once; later restarts keep them until UnPossessed destroys the component.
    if (InputComponent == nullptr)
    {
        InputComponent = CreatePlayerInputComponent();
        if (InputComponent != nullptr)
        {
            SetupPlayerInputComponent(InputComponent);
            InputComponent->RegisterComponent();
        }
    }
}

void APawn::DetachFromControllerPendingDestroy()
{
    if (Controller != nullptr && Controller->GetPawn() == this)
    {
        Controller->PawnPendingDestroy(this);
        // PawnPendingDestroy can already have called UnPossessed on this pawn, which clears
        // Controller, so the pointer is tested again before use.
        if (Controller != nullptr)
        {
            Controller->UnPossess();
            Controller = nullptr;
        }
    }
}

void APawn::SpawnDefaultController()
{
    UWorld* World = GetWorld();
    if (Controller != nullptr || World == nullptr || GetNetMode() == NM_Client || AIControllerClass.Get() == nullptr)
    {
        return;
    }
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Instigator = this;
    // The controller starts at the pawn's own location, so an overlap must not stop the spawn.
    SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    SpawnInfo.OverrideLevel = GetLevel();
    // Transient keeps the spawned controller from being saved with the level.
    SpawnInfo.ObjectFlags |= RF_Transient;
    if (AController* NewController = World->SpawnActor<AController>(AIControllerClass.Get(), GetActorLocation(),
                                                                     GetActorRotation(), SpawnInfo))
    {
        NewController->Possess(this);
    }
}

// ---- Rotation ----

FRotator APawn::GetControlRotation() const
{
    return Controller != nullptr ? Controller->GetControlRotation() : GetActorRotation();
}

void APawn::FaceRotation(FRotator NewControlRotation, float)
{
    if (!bUseControllerRotationPitch && !bUseControllerRotationYaw && !bUseControllerRotationRoll)
    {
        return;
    }
    const FRotator Current = GetActorRotation();
    // Each axis comes from the controller or stays as it is. With the constructor's settings only
    // yaw follows: control pitch -30, yaw 90 on a pawn at pitch 0, yaw 10 gives pitch 0, yaw 90.
    const FRotator Target(bUseControllerRotationPitch ? NewControlRotation.Pitch : Current.Pitch,
                          bUseControllerRotationYaw ? NewControlRotation.Yaw : Current.Yaw,
                          bUseControllerRotationRoll ? NewControlRotation.Roll : Current.Roll);
    SetActorRotation(Target);
}

void APawn::AddControllerPitchInput(float Val)
{
    if (APlayerController* PlayerController = Cast<APlayerController>(Controller); Val != 0.0f && PlayerController)
    {
        PlayerController->AddPitchInput(Val);
    }
}

void APawn::AddControllerYawInput(float Val)
{
    if (APlayerController* PlayerController = Cast<APlayerController>(Controller); Val != 0.0f && PlayerController)
    {
        PlayerController->AddYawInput(Val);
    }
}

void APawn::AddControllerRollInput(float Val)
{
    if (APlayerController* PlayerController = Cast<APlayerController>(Controller); Val != 0.0f && PlayerController)
    {
        PlayerController->AddRollInput(Val);
    }
}

// ---- View ----

FVector APawn::GetPawnViewLocation() const
{
    // Eye height is added along world Z, however the pawn is tilted.
    return GetActorLocation() + FVector(0.0f, 0.0f, BaseEyeHeight);
}

FRotator APawn::GetViewRotation() const
{
    return Controller != nullptr ? Controller->GetControlRotation() : GetActorRotation();
}

void APawn::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    OutLocation = GetPawnViewLocation();
    OutRotation = GetViewRotation();
}

// ---- Movement input ----

UPawnMovementComponent* APawn::GetMovementComponent() const
{
    return FindComponentByClass<UPawnMovementComponent>();
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
    // Both branches end in Internal_AddMovementInput, since the component hands the vector to its
    // PawnOwner; a component with no PawnOwner drops it.
    if (UPawnMovementComponent* Movement = GetMovementComponent())
    {
        Movement->AddInputVector(WorldDirection * ScaleValue, bForce);
    }
    else
    {
        Internal_AddMovementInput(WorldDirection * ScaleValue, bForce);
    }
}

FVector APawn::ConsumeMovementInputVector()
{
    if (UPawnMovementComponent* Movement = GetMovementComponent())
    {
        return Movement->ConsumeInputVector();
    }
    return Internal_ConsumeMovementInputVector();
}

bool APawn::IsMoveInputIgnored() const
{
    return Controller != nullptr && Controller->IsMoveInputIgnored();
}

void APawn::Internal_AddMovementInput(FVector WorldAccel, bool bForce)
{
    if (bForce || !IsMoveInputIgnored())
    {
        // Inputs add up without a clamp: (1, 0, 0) and (0, 1, 0) give (1, 1, 0), of length about
        // 1.41.
        ControlInputVector += WorldAccel;
    }
}

FVector APawn::Internal_ConsumeMovementInputVector()
{
    // A second call before new input returns zero and also sets the last vector to zero, so
    // consume once per update.
    LastControlInputVector = ControlInputVector;
    ControlInputVector = FVector::ZeroVector;
    return LastControlInputVector;
}

// ---- Input ----

void APawn::SetupPlayerInputComponent(UInputComponent*)
{
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
    return NewObject<UInputComponent>(this, UInputComponent::StaticClass(), FName(TEXT("PawnInputComponent0")));
}

void APawn::DestroyPlayerInputComponent()
{
    if (InputComponent != nullptr)
    {
        InputComponent->DestroyComponent();
        InputComponent = nullptr;
    }
}

// ---- Damage ----

bool APawn::ShouldTakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                             AActor* DamageCauser) const
{
    const UWorld* World = GetWorld();
    // The game mode exists only on the server, so clients refuse damage here. A zero amount is
    // refused; a negative one is not.
    return Super::ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser) && HasAuthority()
        && World != nullptr && World->GetAuthGameMode() != nullptr && DamageAmount != 0.0f;
}

float APawn::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                        AActor* DamageCauser)
{
    if (!ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser))
    {
        return 0.0f;
    }
    const float ActualDamage = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
    // Damage a pawn does through its own controller leaves LastHitBy as it was.
    if (ActualDamage != 0.0f && EventInstigator != nullptr && EventInstigator != Controller)
    {
        LastHitBy = EventInstigator;
    }
    return ActualDamage;
}

// ---- Actor ----

void APawn::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    if (IsPendingKillPending() || GetWorld() == nullptr)
    {
        return;
    }
    // True for an actor that came with the level. A pawn spawned at run time with PlacedInWorld
    // therefore gets no controller here, and neither does a placed one with Spawned.
    const bool bPlaced = IsNetStartupActor();
    if (AutoPossessAI == EAutoPossessAI::PlacedInWorldOrSpawned
        || (bPlaced && AutoPossessAI == EAutoPossessAI::PlacedInWorld)
        || (!bPlaced && AutoPossessAI == EAutoPossessAI::Spawned))
    {
        SpawnDefaultController();
    }
}

void APawn::Destroyed()
{
    // Comes before the base call so that the controller lets go while the pawn is still whole.
    DetachFromControllerPendingDestroy();
    Super::Destroyed();
}

void APawn::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(APawn, Controller);
    DOREPLIFETIME(APawn, PlayerState);
}
