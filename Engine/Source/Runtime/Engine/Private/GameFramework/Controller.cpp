/*
 * Couples a controller with the pawn it drives and the player state that stands for it. Possess
 * and UnPossess run the handover on the authority, while SetPawn swaps the pointer together with
 * the tick prerequisites that make the controller tick before its pawn. Initialization enters the
 * controller in its world's list; destruction takes it out, then releases the pawn, logs out and
 * removes the player state. Requests to ignore input are counted, so overlapping requests each
 * need their own release.
 */
#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerState.h"
#include "UObject/CoreNet.h"

DEFINE_LOG_CATEGORY_STATIC(LogController, Log, All);

AController::AController()
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bTickEvenWhenPaused = true;
    bHidden = true;
    StateName = NameInactive();
}

AController::AController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bTickEvenWhenPaused = true;
    bHidden = true;
    StateName = NameInactive();
}

FName AController::NameInactive()
{
    static const FName Name(TEXT("Inactive"));
    return Name;
}

FName AController::NamePlaying()
{
    static const FName Name(TEXT("Playing"));
    return Name;
}

FName AController::NameSpectating()
{
    static const FName Name(TEXT("Spectating"));
    return Name;
}

// ---- Pawn ----

void AController::Possess(APawn* InPawn)
{
    if (!HasAuthority())
    {
        UE_LOG(LogController, Warning, TEXT("%s cannot possess %s: no authority"), *GetName(),
               InPawn != nullptr ? *InPawn->GetName() : TEXT("nothing"));
        return;
    }
    if (InPawn == nullptr)
    {
        return;
    }
    // Possessing the pawn already held skips this release, yet still runs PossessedBy and Restart
    // below.
    if (Pawn != nullptr && Pawn != InPawn)
    {
        UnPossess();
    }
    // Takes the pawn from its former controller first, so that one doesn't keep pointing at it.
    if (InPawn->Controller != nullptr && InPawn->Controller != this)
    {
        InPawn->Controller->UnPossess();
    }
    InPawn->PossessedBy(this);
    SetPawn(InPawn);
    // Control starts out facing the way the pawn faces, not the way the previous pawn was steered.
    SetControlRotation(InPawn->GetActorRotation());
    InPawn->Restart();
}

void AController::UnPossess()
{
    if (Pawn != nullptr)
    {
        // The pawn is told while this controller still points at it; SetPawn clears the pointer
        // afterwards.
        Pawn->UnPossessed();
    }
    SetPawn(nullptr);
}

void AController::SetPawn(APawn* InPawn)
{
    if (Pawn == InPawn)
    {
        return;
    }
    // Must come before the assignment, while Pawn still names the old pawn; otherwise its ticks
    // would go on waiting for this controller.
    RemovePawnTickDependency(Pawn);
    Pawn = InPawn;
    AddPawnTickDependency(Pawn);
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
    // A pawn this controller no longer holds must not cost it the current one.
    if (InPawn != Pawn)
    {
        return;
    }
    UnPossess();
    ChangeState(NameInactive());
    // Without a player state the controller goes with its pawn; with one it stays on, inactive and
    // without a pawn.
    if (PlayerState == nullptr)
    {
        Destroy();
    }
}

void AController::AddPawnTickDependency(APawn* NewPawn)
{
    if (NewPawn == nullptr)
    {
        return;
    }
    UPawnMovementComponent* Movement = NewPawn->GetMovementComponent();
    if (Movement != nullptr && Movement->PrimaryComponentTick.bCanEverTick)
    {
        // Movement and pawn tick after the controller, so they work with the control it set in the
        // same frame.
        Movement->PrimaryComponentTick.AddPrerequisite(this, PrimaryActorTick);
    }
    NewPawn->PrimaryActorTick.AddPrerequisite(this, PrimaryActorTick);
}

void AController::RemovePawnTickDependency(APawn* InOldPawn)
{
    if (InOldPawn == nullptr)
    {
        return;
    }
    if (UPawnMovementComponent* Movement = InOldPawn->GetMovementComponent())
    {
        // Removed whatever bCanEverTick says now, so a flag changed since possession leaves no
        // prerequisite behind.
        Movement->PrimaryComponentTick.RemovePrerequisite(this, PrimaryActorTick);
    }
    InOldPawn->PrimaryActorTick.RemovePrerequisite(this, PrimaryActorTick);
}

// ---- Player state ----

void AController::InitPlayerState()
{
    UWorld* World = GetWorld();
    if (World == nullptr || GetNetMode() == NM_Client)
    {
        return;
    }
    const AGameModeBase* GameMode = World->GetAuthGameMode();
    if (GameMode == nullptr)
    {
        // The game mode exists only on the server; failing that, the game state's default one
        // supplies the class and player name.
        const AGameStateBase* GameState = World->GetGameState();
        GameMode = GameState != nullptr ? GameState->GetDefaultGameMode() : nullptr;
    }
    if (GameMode == nullptr)
    {
        return;
    }
    UClass* PlayerStateClass =
        GameMode->PlayerStateClass.Get() != nullptr ? GameMode->PlayerStateClass.Get() : APlayerState::StaticClass();
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Owner = this;
    SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    // Transient keeps the player state from being saved with the level.
    SpawnInfo.ObjectFlags |= RF_Transient;
    PlayerState = World->SpawnActor<APlayerState>(PlayerStateClass, SpawnInfo);
    // A name set during spawning wins over the default.
    if (PlayerState != nullptr && PlayerState->GetPlayerName().IsEmpty())
    {
        PlayerState->SetPlayerName(GameMode->DefaultPlayerName.ToString());
    }
}

bool AController::CanRestartPlayer()
{
    return PlayerState != nullptr && !PlayerState->IsOnlyASpectator();
}

// ---- Control rotation ----

void AController::SetControlRotation(const FRotator& NewRotation)
{
    ControlRotation = NewRotation;
}

void AController::SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    SetActorLocationAndRotation(NewLocation, NewRotation);
    SetControlRotation(NewRotation);
}

// ---- Ignored input ----

namespace
{
// One more (up to the counter's top) or one less (not below zero).
uint8 CountedFlag(uint8 Count, bool bAdd)
{
    // The sum is done in int32, so it can't wrap: 255 plus one stays 255, and 0 minus one stays 0.
    return static_cast<uint8>(FMath::Clamp<int32>(Count + (bAdd ? 1 : -1), 0, 255));
}
}

// Two calls with true need two with false before the count is back at zero; ResetIgnoreMoveInput
// clears it at once.
void AController::SetIgnoreMoveInput(bool bNewMoveInput)
{
    IgnoreMoveInput = CountedFlag(IgnoreMoveInput, bNewMoveInput);
}

void AController::ResetIgnoreMoveInput()
{
    IgnoreMoveInput = 0;
}

void AController::SetIgnoreLookInput(bool bNewLookInput)
{
    IgnoreLookInput = CountedFlag(IgnoreLookInput, bNewLookInput);
}

void AController::ResetIgnoreLookInput()
{
    IgnoreLookInput = 0;
}

void AController::ResetIgnoreInputFlags()
{
    ResetIgnoreMoveInput();
    ResetIgnoreLookInput();
}

// ---- Kind and state ----

bool AController::IsLocalController() const
{
    const ENetMode NetMode = GetNetMode();
    if (NetMode == NM_Standalone)
    {
        return true;
    }
    if (NetMode == NM_Client && GetLocalRole() == ROLE_AutonomousProxy)
    {
        return true;
    }
    // On the authority, a remote role of autonomous proxy means that another machine's player
    // drives this controller; without it, the controller is run here.
    return GetRemoteRole() != ROLE_AutonomousProxy && GetLocalRole() == ROLE_Authority;
}

void AController::ChangeState(FName NewState)
{
    StateName = NewState;
}

// Called from AActor::TakeDamage on the instigator after non-zero damage; does nothing here.
void AController::InstigatedAnyDamage(float, const UDamageType*, AActor*, AActor*)
{
}

void AController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    if (UWorld* World = GetWorld(); World != nullptr && !IsPendingKillPending())
    {
        World->AddController(this);
    }
}

void AController::Destroyed()
{
    if (UWorld* World = GetWorld())
    {
        World->RemoveController(this);
    }
    if (HasAuthority() && Pawn != nullptr)
    {
        UnPossess();
    }
    if (PlayerState != nullptr && HasAuthority())
    {
        // A player leaves the game.
        if (AGameModeBase* GameMode = GetWorld() != nullptr ? GetWorld()->GetAuthGameMode() : nullptr)
        {
            // Logout precedes the destruction of the player state, so the game mode can still read
            // it.
            GameMode->Logout(this);
        }
        PlayerState->Destroy();
        PlayerState = nullptr;
    }
    Super::Destroyed();
}

void AController::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AController, PlayerState);
    DOREPLIFETIME(AController, Pawn);
}
