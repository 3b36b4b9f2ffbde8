/*
 * Connects a player to a pawn, an input stack and a camera. SetPlayer ties in the player and, for
 * a local one, creates the input objects; each tick then runs the stack and turns the control
 * rotation by the look input its handlers gathered. Possess takes over a pawn on the authority,
 * and ClientRestart finishes the work for the owning player. While the controller spectates, a
 * separate SpectatorPawn stands in and Pawn stays null. Views, screen projection and picking
 * depend on the camera manager, spawned once the components are initialized.
 */
#include "GameFramework/PlayerController.h"

#include "Camera/PlayerCameraManager.h"
#include "Components/InputComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/ObserverPawn.h"
#include "GameFramework/WorldSettings.h"
#include "Math/RotationMatrix.h"
#include "Misc/OutputDevice.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlayerController, Log, All);

namespace
{
// The near clip plane of perspective views, in world units.
constexpr float NearClippingPlane = 10.0f;

// Collects what console commands write.
class FConsoleOutput : public FOutputDevice
{
public:
    void Serialize(const TCHAR* Text, ELogVerbosity::Type, const FName&) override
    {
        // The break goes before each text but the first, so the collected output does not end in
        // an empty line.
        if (!Output.IsEmpty())
        {
            Output += TEXT("\n");
        }
        Output += Text;
    }

    FString Output;
};

// The camera axes of a view: forward, right (screen right) and up (screen up).
struct FViewAxes
{
    FVector Forward;
    FVector Right;
    FVector Up;

    explicit FViewAxes(const FRotator& Rotation)
    {
        // The unit axes of the rotation matrix are perpendicular and of length 1, so a dot product
        // with one of them is a distance along it.
        const FMatrix Matrix = FRotationMatrix(Rotation);
        Forward = Matrix.GetUnitAxis(EAxis::X);
        Right = Matrix.GetUnitAxis(EAxis::Y);
        Up = Matrix.GetUnitAxis(EAxis::Z);
    }
};

// Half the view's extent on the screen axes: world units for orthographic views, the tangent of half the
// field of view for perspective ones.
FVector2D HalfExtent(const FMinimalViewInfo& View, const FVector2D& ViewportSize)
{
    // Callers must rule out a zero width first. A 1920 x 1080 viewport has aspect 0.5625; with a
    // field of view of 90 degrees the half width is tan(45) = 1, so the result is (1, 0.5625).
    const float Aspect = ViewportSize.Y / ViewportSize.X;
    const float HalfWidth = View.ProjectionMode == ECameraProjectionMode::Orthographic
        ? View.OrthoWidth * 0.5f
        : FMath::Tan(FMath::DegreesToRadians(View.FOV * 0.5f));
    return FVector2D(HalfWidth, HalfWidth * Aspect);
}
}

APlayerController::APlayerController()
    : bShowMouseCursor(false), bEnableClickEvents(false), bEnableTouchEvents(true), bEnableMouseOverEvents(false),
      bAutoManageActiveCameraTarget(true)
{
    bIsPlayerController = true;
    // Each client is sent its own controller only, so other players' controllers do not exist
    // there.
    bOnlyRelevantToOwner = true;
    PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
    CheatClass = UCheatManager::StaticClass();
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bShowMouseCursor(false), bEnableClickEvents(false), bEnableTouchEvents(true),
      bEnableMouseOverEvents(false), bAutoManageActiveCameraTarget(true)
{
    bIsPlayerController = true;
    bOnlyRelevantToOwner = true;
    PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
    CheatClass = UCheatManager::StaticClass();
}

// ---- Player ----

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
    // Null also when the player is not a local one, as for a remote player on the server.
    return Cast<ULocalPlayer>(Player);
}

void APlayerController::SetPlayer(UPlayer* InPlayer)
{
    check(InPlayer != nullptr);
    // A player moves from its old controller when both are in the same level.
    if (InPlayer->PlayerController != nullptr && InPlayer->PlayerController != this
        && InPlayer->PlayerController->GetLevel() == GetLevel())
    {
        // Only the old controller's pointer needs clearing, as the player's own is overwritten
        // below. A controller in another level keeps its pointer, and EndPlay checks for that
        // case.
        InPlayer->PlayerController->Player = nullptr;
    }
    // Both directions of the link are set before the input setup and ReceivedPlayer, which may
    // look at the player.
    Player = InPlayer;
    InPlayer->PlayerController = this;
    if (Cast<ULocalPlayer>(InPlayer) != nullptr)
    {
        SetAsLocalPlayerController();
        InitInputSystem();
    }
    ReceivedPlayer();
}

// Starts the spectating that PostInitializeComponents announced by setting the state name alone.
// The null test keeps a second call from replacing a spectator pawn that is already there.
void APlayerController::ReceivedPlayer()
{
    if (IsInState(NameSpectating()) && SpectatorPawn == nullptr)
    {
        BeginSpectatingState();
    }
}

bool APlayerController::IsLocalController() const
{
    if (bIsLocalPlayerController)
    {
        return true;
    }
    // Without the flag the net mode decides: on a client or in a standalone game a player
    // controller counts as local, while on a server only the flag makes it so.
    const ENetMode NetMode = GetNetMode();
    return NetMode == NM_Client || NetMode == NM_Standalone;
}

// ---- Possession ----

void APlayerController::Possess(APawn* PawnToPossess)
{
    if (!HasAuthority())
    {
        UE_LOG(LogPlayerController, Warning, TEXT("%s cannot possess %s: no authority"), *GetName(),
               PawnToPossess != nullptr ? *PawnToPossess->GetName() : TEXT("nothing"));
        return;
    }
    // A player marked as only a spectator keeps spectating; the request is dropped without a
    // message.
    if (PawnToPossess == nullptr || (PlayerState != nullptr && PlayerState->IsOnlyASpectator()))
    {
        return;
    }
    // Both old links are cut before the new one is made: this controller leaves its former pawn,
    // then the former controller of the new pawn lets go. Possessing the current pawn again skips
    // both steps and just restarts it.
    if (Pawn != nullptr && Pawn != PawnToPossess)
    {
        UnPossess();
    }
    if (PawnToPossess->Controller != nullptr && PawnToPossess->Controller != this)
    {
        PawnToPossess->Controller->UnPossess();
    }
    PawnToPossess->PossessedBy(this);
    // Starts from the pawn's own facing, so that a pawn which follows the control rotation does
    // not jump to an old view direction.
    SetControlRotation(PawnToPossess->GetActorRotation());
    SetPawn(PawnToPossess);
    if (Pawn->PrimaryActorTick.bStartWithTickEnabled)
    {
        Pawn->SetActorTickEnabled(true);
    }
    // Sent to the machine of the owning player, where ClientRestart_Implementation sets up input
    // and view. The link must be complete by now, since the pawn's restart reads its Controller.
    ClientRestart(Pawn);
    // Leaving the spectating state also destroys the spectator pawn, through EndSpectatingState.
    ChangeState(NamePlaying());
    if (bAutoManageActiveCameraTarget)
    {
        AutoManageActiveCameraTarget(Pawn);
    }
}

void APlayerController::UnPossess()
{
    if (Pawn != nullptr)
    {
        Pawn->UnPossessed();
        // The camera falls back to the controller so that it does not go on following a pawn this
        // player has left. This has to happen while Pawn still names the old pawn.
        if (GetViewTarget() == Pawn)
        {
            SetViewTarget(this);
        }
    }
    SetPawn(nullptr);
}

// Runs on the owning player's machine, which for a local player on the authority is the one that
// ran Possess. A null pawn only resets the ignore flags and clears the link.
void APlayerController::ClientRestart_Implementation(APawn* NewPawn)
{
    ResetIgnoreInputFlags();
    SetPawn(NewPawn);
    if (Pawn == nullptr)
    {
        return;
    }
    // On a client the pawn's replicated Controller may not have arrived yet, and PawnClientRestart
    // would then return before it set up any input.
    Pawn->Controller = this;
    Pawn->PawnClientRestart();
    // On the authority Possess does these steps itself after the restart.
    if (!HasAuthority())
    {
        ChangeState(NamePlaying());
        if (bAutoManageActiveCameraTarget)
        {
            AutoManageActiveCameraTarget(Pawn);
        }
    }
}

void APlayerController::PawnPendingDestroy(APawn* InPawn)
{
    // A pawn this controller no longer holds must not make it drop its current one.
    if (InPawn != Pawn)
    {
        return;
    }
    // Clears the pawn's Controller as well, which DetachFromControllerPendingDestroy tests for
    // after this call returns.
    UnPossess();
    ChangeState(NameInactive());
}

bool APlayerController::CanRestartPlayer()
{
    return Super::CanRestartPlayer() && HasClientLoadedCurrentWorld();
}

void APlayerController::ChangeState(FName NewState)
{
    // Without this test, a repeated change to spectating would destroy the spectator pawn and
    // spawn another.
    if (NewState == StateName)
    {
        return;
    }
    // The old state is closed before the name changes and the new one opened after it, so each
    // hook runs while StateName still names, or already names, its own state.
    if (StateName == NameSpectating())
    {
        EndSpectatingState();
    }
    Super::ChangeState(NewState);
    if (NewState == NameSpectating())
    {
        BeginSpectatingState();
    }
}

void APlayerController::SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    Super::SetInitialLocationAndRotation(NewLocation, NewRotation);
    // SpawnSpectatorPawn reads this location later, so it is stored even when no spectator pawn
    // exists yet.
    SetSpawnLocation(NewLocation);
    if (SpectatorPawn != nullptr)
    {
        SpectatorPawn->SetActorLocationAndRotation(NewLocation, NewRotation);
    }
}

void APlayerController::StartSpectatingOnly()
{
    ChangeState(NameSpectating());
    if (PlayerState != nullptr)
    {
        PlayerState->SetIsSpectator(true);
        // From here on Possess refuses pawns for this player.
        PlayerState->SetIsOnlyASpectator(true);
    }
}

APawn* APlayerController::GetPawnOrSpectator() const
{
    return Pawn != nullptr ? Pawn : static_cast<APawn*>(SpectatorPawn);
}

void APlayerController::BeginSpectatingState()
{
    // Giving up the pawn is left to the authority, as Possess is.
    if (Pawn != nullptr && HasAuthority())
    {
        UnPossess();
    }
    // The old spectator pawn has to go first, because SpawnSpectatorPawn returns null while one
    // exists and the assignment below would lose the pointer to it.
    DestroySpectatorPawn();
    SpectatorPawn = SpawnSpectatorPawn();
}

void APlayerController::EndSpectatingState()
{
    DestroySpectatorPawn();
}

ASpectatorPawn* APlayerController::SpawnSpectatorPawn()
{
    UWorld* World = GetWorld();
    const AGameStateBase* GameState = World != nullptr ? World->GetGameState() : nullptr;
    // Only the player's own machine needs a spectator pawn. The game state names its class, so
    // before a game state exists there is nothing to spawn and the result is null.
    if (SpectatorPawn != nullptr || !IsLocalController() || GameState == nullptr
        || GameState->SpectatorClass.Get() == nullptr)
    {
        return nullptr;
    }
    FActorSpawnParameters SpawnParams;
    SpawnParams.Owner = this;
    SpawnParams.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    SpawnParams.ObjectFlags |= RF_Transient;
    ASpectatorPawn* Spawned = World->SpawnActor<ASpectatorPawn>(GameState->SpectatorClass.Get(), GetSpawnLocation(),
                                                                GetControlRotation(), SpawnParams);
    if (Spawned != nullptr)
    {
        Spawned->SetReplicates(false);
        // Links the pawn to this controller without SetPawn, so Pawn stays null;
        // GetPawnOrSpectator is how the other methods find it.
        Spawned->PossessedBy(this);
        // Sets up the pawn's input component and, with automatic camera handling on, makes it the
        // view target.
        Spawned->PawnClientRestart();
    }
    return Spawned;
}

void APlayerController::DestroySpectatorPawn()
{
    if (SpectatorPawn == nullptr)
    {
        return;
    }
    ASpectatorPawn* const Old = SpectatorPawn;
    // Cleared before the teardown, so that code run by the calls below no longer finds the dying
    // pawn through this controller.
    SpectatorPawn = nullptr;
    if (GetViewTarget() == Old)
    {
        SetViewTarget(this);
    }
    Old->UnPossessed();
    Old->Destroy();
}

// ---- Input ----

void APlayerController::InitInputSystem()
{
    // An existing input object is kept, so calling this again for a new player loses no key state.
    if (PlayerInput == nullptr)
    {
        UClass* InputClass = OverridePlayerInputClass.Get() != nullptr ? OverridePlayerInputClass.Get()
                                                                       : UPlayerInput::StaticClass();
        PlayerInput = NewObject<UPlayerInput>(this, InputClass);
    }
    SetupInputComponent();
    CurrentMouseCursor = DefaultMouseCursor;
}

void APlayerController::SetupInputComponent()
{
    if (InputComponent == nullptr)
    {
        InputComponent = NewObject<UInputComponent>(this, UInputComponent::StaticClass(),
                                                    FName(TEXT("PC_InputComponent0")));
        InputComponent->RegisterComponent();
    }
}

bool APlayerController::InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad)
{
    // False tells the caller that the key was not used, which is also the answer before
    // InitInputSystem has run.
    return PlayerInput != nullptr && PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool APlayerController::InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
    return PlayerInput != nullptr && PlayerInput->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

void APlayerController::PlayerTick(float DeltaTime)
{
    TickPlayerInput(DeltaTime, IsPaused());
}

void APlayerController::TickPlayerInput(float DeltaSeconds, bool bGamePaused)
{
    if (PlayerInput == nullptr)
    {
        return;
    }
    // Built afresh each tick, so a change of pawn or a pushed component takes effect on the next
    // one.
    TArray<UInputComponent*> InputStack;
    BuildInputStack(InputStack);
    PlayerInput->ProcessInputStack(InputStack, DeltaSeconds, bGamePaused);
    // Look input gathered by the handlers turns the control rotation.
    if (!RotationInput.IsZero())
    {
        // The turn is applied once, then cleared. Two AddYawInput calls of 1.5 within a tick turn
        // the view by 3 degrees; without the reset the next tick would add those 3 again.
        SetControlRotation(GetControlRotation() + RotationInput);
        RotationInput = FRotator::ZeroRotator;
    }
}

// Fills the array from last served to first served: the pawn's components, this controller's own,
// then the pushed ones. Expired entries are dropped from CurrentInputStack on the way, so the call
// also changes the controller.
void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
    // The pawn's components take input last.
    if (APawn* ControlledPawn = GetPawnOrSpectator())
    {
        if (ControlledPawn->InputComponent != nullptr)
        {
            InputStack.Add(ControlledPawn->InputComponent);
        }
        for (UActorComponent* Component : ControlledPawn->GetComponents())
        {
            UInputComponent* PawnInput = Cast<UInputComponent>(Component);
            // The pawn's main input component is already in the stack; adding it twice would run
            // its bindings twice.
            if (PawnInput != nullptr && PawnInput != ControlledPawn->InputComponent)
            {
                InputStack.Add(PawnInput);
            }
        }
    }
    if (InputComponent != nullptr)
    {
        InputStack.Add(InputComponent);
    }
    // Pushed components take input first, the highest priority first.
    for (int32 Index = 0; Index < CurrentInputStack.Num(); ++Index)
    {
        if (UInputComponent* Pushed = CurrentInputStack[Index].Get())
        {
            InputStack.Add(Pushed);
        }
        else
        {
            // The next entry moves into the freed place. Stepping the index back lets the loop's
            // increment land on that place instead of skipping it.
            CurrentInputStack.RemoveAt(Index--);
        }
    }
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
    if (Input == nullptr)
    {
        return;
    }
    // Pushing a component again moves it rather than listing it twice, and uses its current
    // priority.
    CurrentInputStack.Remove(TWeakObjectPtr<UInputComponent>(Input));
    // Among equal priorities the one pushed last takes input first.
    int32 InsertAt = 0;
    // Searches from the top for the last entry whose priority is not higher. Pushing 5 onto
    // priorities 0, 5, 5, 10 stops at index 2 and inserts at 3, giving 0, 5, 5, 5, 10. If all are
    // higher it goes to the bottom, at 0.
    for (int32 Index = CurrentInputStack.Num() - 1; Index >= 0; --Index)
    {
        const UInputComponent* Existing = CurrentInputStack[Index].Get();
        if (Existing != nullptr && Existing->Priority <= Input->Priority)
        {
            InsertAt = Index + 1;
            break;
        }
    }
    CurrentInputStack.Insert(TWeakObjectPtr<UInputComponent>(Input), InsertAt);
}

bool APlayerController::PopInputComponent(UInputComponent* Input)
{
    // The result tells whether the component was in the stack; null gives false.
    return Input != nullptr && CurrentInputStack.Remove(TWeakObjectPtr<UInputComponent>(Input)) > 0;
}

void APlayerController::FlushPressedKeys()
{
    if (PlayerInput != nullptr)
    {
        PlayerInput->FlushPressedKeys();
    }
}

bool APlayerController::IsInputKeyDown(FKey Key) const
{
    // This and the key queries below answer false or 0 until the input object exists, so they can
    // be called early.
    return PlayerInput != nullptr && PlayerInput->IsPressed(Key);
}

bool APlayerController::WasInputKeyJustPressed(FKey Key) const
{
    return PlayerInput != nullptr && PlayerInput->WasJustPressed(Key);
}

bool APlayerController::WasInputKeyJustReleased(FKey Key) const
{
    return PlayerInput != nullptr && PlayerInput->WasJustReleased(Key);
}

float APlayerController::GetInputKeyTimeDown(FKey Key) const
{
    return PlayerInput != nullptr ? PlayerInput->GetTimeDown(Key) : 0.0f;
}

float APlayerController::GetInputAnalogKeyState(FKey Key) const
{
    return PlayerInput != nullptr ? PlayerInput->GetKeyValue(Key) : 0.0f;
}

void APlayerController::AddPitchInput(float Val)
{
    // Input that comes while look input is ignored is lost, not kept for later. The value is added
    // unscaled, in degrees, and takes effect in TickPlayerInput.
    if (!IsLookInputIgnored())
    {
        RotationInput.Pitch += Val;
    }
}

void APlayerController::AddYawInput(float Val)
{
    if (!IsLookInputIgnored())
    {
        RotationInput.Yaw += Val;
    }
}

void APlayerController::AddRollInput(float Val)
{
    if (!IsLookInputIgnored())
    {
        RotationInput.Roll += Val;
    }
}

// ---- Mouse and screen ----

bool APlayerController::GetMousePosition(float& LocationX, float& LocationY) const
{
    const ULocalPlayer* LocalPlayer = GetLocalPlayer();
    FVector2D Position;
    // On failure the caller's coordinates are left untouched, so the return value must be checked
    // before they are used.
    if (LocalPlayer == nullptr || LocalPlayer->ViewportClient == nullptr
        || !LocalPlayer->ViewportClient->GetMousePosition(Position))
    {
        return false;
    }
    LocationX = Position.X;
    LocationY = Position.Y;
    return true;
}

void APlayerController::GetViewportSize(int32& SizeX, int32& SizeY) const
{
    // Zero stands for no viewport; the projection methods test for it before they divide by the
    // size.
    SizeX = 0;
    SizeY = 0;
    const ULocalPlayer* LocalPlayer = GetLocalPlayer();
    if (LocalPlayer != nullptr && LocalPlayer->ViewportClient != nullptr)
    {
        const FIntPoint Size = LocalPlayer->ViewportClient->GetViewportSizeXY();
        SizeX = Size.X;
        SizeY = Size.Y;
    }
}

bool APlayerController::DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const
{
    float MouseX = 0.0f;
    float MouseY = 0.0f;
    return GetMousePosition(MouseX, MouseY)
        && DeprojectScreenPositionToWorld(MouseX, MouseY, WorldLocation, WorldDirection);
}

bool APlayerController::DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation,
                                                       FVector& WorldDirection) const
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    GetViewportSize(SizeX, SizeY);
    // Besides the missing camera, this rules out division by zero below. The outputs are zeroed,
    // so a caller that ignores the result gets no direction at all.
    if (SizeX <= 0 || SizeY <= 0 || PlayerCameraManager == nullptr)
    {
        WorldLocation = FVector::ZeroVector;
        WorldDirection = FVector::ZeroVector;
        return false;
    }
    const FMinimalViewInfo& View = PlayerCameraManager->GetCameraCachePOV();
    const FViewAxes Axes(View.Rotation);
    const FVector2D Half = HalfExtent(View, FVector2D(static_cast<float>(SizeX), static_cast<float>(SizeY)));
    // The cursor in normalised screen space: -1 (left, bottom) to 1 (right, top).
    const float NormalX = 2.0f * ScreenX / static_cast<float>(SizeX) - 1.0f;
    // Screen Y grows downward and the view's up axis upward, hence the reversed sign. At 1920 x
    // 1080 the point (1440, 270) gives 0.5 and 0.5.
    const float NormalY = 1.0f - 2.0f * ScreenY / static_cast<float>(SizeY);
    if (View.ProjectionMode == ECameraProjectionMode::Orthographic)
    {
        // Orthographic rays are parallel: the cursor shifts the start point across the view, while
        // the direction is the same everywhere.
        WorldLocation = View.Location + Axes.Right * (NormalX * Half.X) + Axes.Up * (NormalY * Half.Y)
            + Axes.Forward * View.OrthoNearClipPlane;
        WorldDirection = Axes.Forward;
        return true;
    }
    // The forward part is exactly 1, so Ray * NearClippingPlane lies on the plane 10 units ahead
    // for any cursor position. The normalised direction would put points near the screen edges
    // closer than that.
    const FVector Ray = Axes.Forward + Axes.Right * (NormalX * Half.X) + Axes.Up * (NormalY * Half.Y);
    WorldDirection = Ray.GetSafeNormal();
    WorldLocation = View.Location + Ray * NearClippingPlane;
    return true;
}

bool APlayerController::ProjectWorldLocationToScreen(FVector WorldLocation, FVector2D& ScreenLocation) const
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    GetViewportSize(SizeX, SizeY);
    if (SizeX <= 0 || SizeY <= 0 || PlayerCameraManager == nullptr)
    {
        return false;
    }
    const FMinimalViewInfo& View = PlayerCameraManager->GetCameraCachePOV();
    const FViewAxes Axes(View.Rotation);
    const FVector2D Half = HalfExtent(View, FVector2D(static_cast<float>(SizeX), static_cast<float>(SizeY)));
    const FVector Offset = WorldLocation - View.Location;
    // Depth 1 leaves the division without effect for orthographic views, where size does not
    // shrink with distance.
    float Depth = 1.0f;
    if (View.ProjectionMode != ECameraProjectionMode::Orthographic)
    {
        Depth = Offset | Axes.Forward;
        // A point beside or behind the camera has no place on the screen; dividing by its depth
        // would fail or mirror it to the front.
        if (Depth <= 0.0f)
        {
            return false;
        }
    }
    // The reverse of the deprojection. With half extent (1, 0.5625) and a width of 1920, a point
    // 200 ahead and 100 to the right gives 100 / 200 = 0.5 and lands at X 1440. Points outside the
    // viewport still return true, with coordinates beyond its edges.
    const float NormalX = (Offset | Axes.Right) / (Depth * Half.X);
    const float NormalY = (Offset | Axes.Up) / (Depth * Half.Y);
    ScreenLocation.X = (NormalX + 1.0f) * 0.5f * static_cast<float>(SizeX);
    ScreenLocation.Y = (1.0f - NormalY) * 0.5f * static_cast<float>(SizeY);
    return true;
}

bool APlayerController::GetHitResultAtScreenPosition(const FVector2D ScreenPosition,
                                                     const ECollisionChannel TraceChannel, bool bTraceComplex,
                                                     FHitResult& HitResult) const
{
    FVector WorldOrigin;
    FVector WorldDirection;
    UWorld* World = GetWorld();
    if (World == nullptr
        || !DeprojectScreenPositionToWorld(ScreenPosition.X, ScreenPosition.Y, WorldOrigin, WorldDirection))
    {
        return false;
    }
    FCollisionQueryParams Params(FName(TEXT("ClickableTrace")), bTraceComplex);
    // The trace starts at the deprojected point, not at the camera, and runs
    // HitResultTraceDistance from there, so things nearer than the near plane are not picked.
    return World->LineTraceSingleByChannel(HitResult, WorldOrigin,
                                           WorldOrigin + WorldDirection * HitResultTraceDistance, TraceChannel,
                                           Params);
}

bool APlayerController::GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex,
                                                FHitResult& HitResult) const
{
    float MouseX = 0.0f;
    float MouseY = 0.0f;
    return GetMousePosition(MouseX, MouseY)
        && GetHitResultAtScreenPosition(FVector2D(MouseX, MouseY), TraceChannel, bTraceComplex, HitResult);
}

// ---- Camera ----

void APlayerController::SpawnPlayerCameraManager()
{
    UWorld* World = GetWorld();
    // An existing manager is kept, so a repeated call spawns no second one.
    if (World == nullptr || PlayerCameraManager != nullptr)
    {
        return;
    }
    FActorSpawnParameters SpawnInfo;
    SpawnInfo.Owner = this;
    SpawnInfo.Instigator = GetInstigator();
    // Keeps the manager out of a saved level; it is made anew for each controller.
    SpawnInfo.ObjectFlags |= RF_Transient;
    UClass* CameraClass = PlayerCameraManagerClass.Get() != nullptr ? PlayerCameraManagerClass.Get()
                                                                    : APlayerCameraManager::StaticClass();
    PlayerCameraManager = World->SpawnActor<APlayerCameraManager>(CameraClass, SpawnInfo);
    if (PlayerCameraManager != nullptr)
    {
        PlayerCameraManager->InitializeFor(this);
    }
    else
    {
        UE_LOG(LogPlayerController, Warning, TEXT("%s could not spawn its camera manager"), *GetName());
    }
}

void APlayerController::UpdateCameraManager(float DeltaSeconds)
{
    if (PlayerCameraManager != nullptr)
    {
        PlayerCameraManager->UpdateCamera(DeltaSeconds);
    }
}

void APlayerController::SetViewTarget(AActor* NewViewTarget)
{
    if (PlayerCameraManager != nullptr)
    {
        PlayerCameraManager->SetViewTarget(NewViewTarget);
    }
}

AActor* APlayerController::GetViewTarget() const
{
    AActor* Target = PlayerCameraManager != nullptr ? PlayerCameraManager->GetViewTarget() : nullptr;
    // Never null: without a camera manager or target the controller itself is the target. The cast
    // is needed because this method is const but returns an actor the caller may change.
    return Target != nullptr ? Target : const_cast<APlayerController*>(this);
}

void APlayerController::AutoManageActiveCameraTarget(AActor* SuggestedTarget)
{
    // Tested here as well as by the callers, so a direct call respects the setting too.
    if (bAutoManageActiveCameraTarget)
    {
        SetViewTarget(SuggestedTarget != nullptr ? SuggestedTarget : this);
    }
}

void APlayerController::GetPlayerViewPoint(FVector& Location, FRotator& Rotation) const
{
    if (PlayerCameraManager != nullptr)
    {
        PlayerCameraManager->GetCameraViewPoint(Location, Rotation);
        return;
    }
    // Before the camera manager exists, the view sits at the pawn's location, or the controller's
    // if there is none, and looks along the control rotation.
    const AActor* Target = GetPawnOrSpectator();
    Location = Target != nullptr ? Target->GetActorLocation() : GetActorLocation();
    Rotation = GetControlRotation();
}

// ---- Audio listener ----

void APlayerController::SetAudioListenerOverride(USceneComponent* AttachToComponent, FVector Location,
                                                 FRotator Rotation)
{
    bOverrideAudioListener = true;
    AudioListenerComponent = AttachToComponent;
    AudioListenerLocationOverride = Location;
    AudioListenerRotationOverride = Rotation;
}

void APlayerController::ClearAudioListenerOverride()
{
    bOverrideAudioListener = false;
    AudioListenerComponent = nullptr;
}

void APlayerController::GetAudioListenerPosition(FVector& OutLocation, FVector& OutFrontDir,
                                                 FVector& OutRightDir) const
{
    FVector ViewLocation;
    FRotator ViewRotation;
    if (bOverrideAudioListener)
    {
        if (const USceneComponent* ListenerComponent = AudioListenerComponent.Get())
        {
            // With a component, the override values are relative to it, and the offset turns with
            // the combined rotation. A component at (100, 0, 0) with yaw 90, an offset of (10, 0,
            // 0) and no extra rotation puts the listener at (100, 10, 0).
            ViewRotation = ListenerComponent->GetComponentRotation() + AudioListenerRotationOverride;
            ViewLocation =
                ListenerComponent->GetComponentLocation() + ViewRotation.RotateVector(AudioListenerLocationOverride);
        }
        else
        {
            // With no component the same values are read as a world location and rotation.
            ViewLocation = AudioListenerLocationOverride;
            ViewRotation = AudioListenerRotationOverride;
        }
    }
    else
    {
        GetPlayerViewPoint(ViewLocation, ViewRotation);
    }
    const FViewAxes Axes(ViewRotation);
    OutLocation = ViewLocation;
    OutFrontDir = Axes.Forward;
    OutRightDir = Axes.Right;
}

// ---- Cheats and console ----

void APlayerController::EnableCheats()
{
    AddCheats(true);
}

void APlayerController::AddCheats(bool bForce)
{
    UWorld* World = GetWorld();
    AGameModeBase* GameMode = World != nullptr ? World->GetAuthGameMode() : nullptr;
    // Without bForce the game mode must agree. Clients have no game mode, so they get cheats only
    // by force. An existing manager is never replaced.
    if (CheatManager != nullptr || CheatClass.Get() == nullptr
        || !(bForce || (GameMode != nullptr && GameMode->AllowCheats(this))))
    {
        return;
    }
    CheatManager = NewObject<UCheatManager>(this, CheatClass.Get());
    // A cheat class that may not live inside this controller (its Within is another controller class) is
    // refused by NewObject: no cheats then.
    if (CheatManager == nullptr)
    {
        UE_LOG(LogPlayerController, Warning, TEXT("No cheats for %s: its cheat class %s cannot be made inside it"),
               *GetName(), *CheatClass.Get()->GetName());
        return;
    }
    CheatManager->InitCheatManager();
}

FString APlayerController::ConsoleCommand(const FString& Command, bool bWriteToLog)
{
    UE_CLOG(bWriteToLog, LogPlayerController, Log, TEXT("Console command: %s"), *Command);
    FConsoleOutput Output;
    UWorld* World = GetWorld();
    // The order sets who gets a command first: the search stops at the first object that accepts
    // it, so a function here hides one of the same name in the game mode. Entries may be null and
    // are skipped.
    UObject* const Handlers[] = {
        PlayerInput,
        this,
        GetPawn(),
        World != nullptr ? World->GetAuthGameMode() : nullptr,
        CheatManager,
        World != nullptr ? World->GetGameState() : nullptr,
        PlayerCameraManager,
        World != nullptr ? World->GetGameInstance() : nullptr,
    };
    TArray<FString> Lines;
    // Each line is a command of its own and empty lines are dropped. One unknown line adds a
    // message to the output but does not stop those after it.
    Command.ParseIntoArray(Lines, TEXT("\n"), true);
    for (const FString& Line : Lines)
    {
        bool bHandled = false;
        for (UObject* Handler : Handlers)
        {
            if (IsValid(Handler) && Handler->CallFunctionByNameWithArguments(*Line, Output, this))
            {
                bHandled = true;
                break;
            }
        }
        if (!bHandled)
        {
            Output.Logf(TEXT("Command not recognized: %s"), *Line);
        }
    }
    return Output.Output;
}

// ---- Pause ----

bool APlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
    UWorld* World = GetWorld();
    AGameModeBase* GameMode = World != nullptr ? World->GetAuthGameMode() : nullptr;
    // Only the side that has the game mode can pause or resume the game.
    if (GetNetMode() == NM_Client || GameMode == nullptr)
    {
        return false;
    }
    const bool bCurrentlyPaused = IsPaused();
    if (bPause && !bCurrentlyPaused)
    {
        // If the caller gives no condition of its own, DefaultCanUnpause ties the pause to the
        // player who asked for it.
        if (!CanUnpauseDelegate.IsBound())
        {
            CanUnpauseDelegate.BindUObject(this, &APlayerController::DefaultCanUnpause);
        }
        return GameMode->SetPause(this, CanUnpauseDelegate);
    }
    if (!bPause && bCurrentlyPaused)
    {
        return GameMode->ClearPause();
    }
    // The game is already in the requested state, so nothing was changed.
    return false;
}

bool APlayerController::IsPaused() const
{
    const UWorld* World = GetWorld();
    return World != nullptr && World->IsPaused();
}

bool APlayerController::DefaultCanUnpause()
{
    const AWorldSettings* Settings = GetWorldSettings();
    return Settings != nullptr && Settings->GetPauserPlayerState<APlayerState>() == PlayerState;
}

// ---- Actor ----

void APlayerController::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    // The server makes the player state; a client receives it by replication.
    if (!IsPendingKillPending() && GetNetMode() != NM_Client)
    {
        InitPlayerState();
    }
    SpawnPlayerCameraManager();
    AddCheats();
    // Not ChangeState: the spectator pawn waits until the player is known.
    StateName = NameSpectating();
}

void APlayerController::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
    if (IsPendingKillPending() || GetWorld() == nullptr)
    {
        return;
    }
    // Input still runs while paused, or a player could not use a key to resume the game.
    const bool bPaused = TickType == LEVELTICK_PauseTick && IsPaused();
    // The server's copy of a remote player's controller does no input work.
    if (IsLocalController() && GetLocalRole() > ROLE_SimulatedProxy)
    {
        // The input object is made late when SetPlayer has not done it. A player that is not local
        // is left out, as its input is handled on another machine.
        if (PlayerInput == nullptr && (Player == nullptr || Cast<ULocalPlayer>(Player) != nullptr))
        {
            InitInputSystem();
        }
        if (bPaused)
        {
            // Skips PlayerTick, so what a subclass adds there stops during a pause while the input
            // stack still runs.
            TickPlayerInput(DeltaTime, true);
        }
        else
        {
            PlayerTick(DeltaTime);
        }
        // An input handler may have destroyed this controller, and the base tick must not run on
        // it then.
        if (IsPendingKillPending())
        {
            return;
        }
    }
    Super::TickActor(DeltaTime, TickType, ThisTickFunction);
}

void APlayerController::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    // The player no longer plays through this controller (destroyed, or its world ended).
    if (Player != nullptr && Player->PlayerController == this)
    {
        // Cleared only if the player still points here; SetPlayer may already have given it to a
        // new controller, whose link must stay.
        Player->PlayerController = nullptr;
    }
    Super::EndPlay(EndPlayReason);
}

void APlayerController::Destroyed()
{
    // The spectator pawn goes first, because its removal may move the view target and that needs
    // the camera manager.
    DestroySpectatorPawn();
    if (PlayerCameraManager != nullptr)
    {
        PlayerCameraManager->Destroy();
        PlayerCameraManager = nullptr;
    }
    Super::Destroyed();
}
