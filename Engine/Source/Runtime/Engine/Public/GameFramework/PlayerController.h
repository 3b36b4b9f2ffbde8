#pragma once

// APlayerController: the controller of a human player. It plays for a UPlayer (a local player, or a network
// connection), turns key and axis input into the bound actions of its input stack, owns the camera manager and
// the cheat manager, runs console commands and can pause the game.

#include "CoreMinimal.h"
#include "Engine/CollisionTypes.h"
#include "Engine/EngineBaseTypes.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "InputCoreTypes.h"
#include "Math/Vector2D.h"
#include "Templates/SubclassOf.h"
#include "PlayerController.generated.h"

class APlayerCameraManager;
class ASpectatorPawn;
class UCheatManager;
class UInputComponent;
class ULocalPlayer;
class UPlayer;
class UPlayerInput;
struct FHitResult;

// The shapes of the mouse cursor.
namespace EMouseCursor
{
enum Type
{
    None,
    Default,
    TextEditBeam,
    ResizeLeftRight,
    ResizeUpDown,
    ResizeSouthEast,
    ResizeSouthWest,
    CardinalCross,
    Crosshairs,
    Hand,
    GrabHand,
    GrabHandClosed,
    SlashedCircle,
    EyeDropper,
};
}

UCLASS(Config = Game)
class APlayerController : public AController
{
    GENERATED_BODY()

public:
    APlayerController();
    explicit APlayerController(const FObjectInitializer& ObjectInitializer);

    // ---- Player ----

    // The local player or connection this controller plays for.
    UPROPERTY()
    UPlayer* Player = nullptr;

    ULocalPlayer* GetLocalPlayer() const;
    // Takes the player: a local player makes this a local controller and sets up its input.
    virtual void SetPlayer(UPlayer* InPlayer);
    // The player has been set.
    virtual void ReceivedPlayer();
    // Marks this controller as the one of a player on this machine (before it is initialised).
    void SetAsLocalPlayerController() { bIsLocalPlayerController = true; }
    bool IsLocalController() const override;
    // The client has loaded the world the server plays.
    virtual bool HasClientLoadedCurrentWorld() const { return true; }

    // ---- Possession ----

    void Possess(APawn* PawnToPossess) override;
    void UnPossess() override;
    void PawnPendingDestroy(APawn* InPawn) override;
    bool CanRestartPlayer() override;
    void ChangeState(FName NewState) override;

    // Tells the owning client that it possesses NewPawn: the input flags are reset and the pawn restarts.
    UFUNCTION(Client, Reliable)
    void ClientRestart(APawn* NewPawn);
    virtual void ClientRestart_Implementation(APawn* NewPawn);

    // Where the player is when it has no pawn.
    FVector GetSpawnLocation() const { return SpawnLocation; }
    void SetSpawnLocation(const FVector& NewLocation) { SpawnLocation = NewLocation; }
    void SetInitialLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation) override;

    // The player may only watch: it is never given a pawn.
    virtual void StartSpectatingOnly();
    // The pawn of a local player that watches, or null.
    ASpectatorPawn* GetSpectatorPawn() const { return SpectatorPawn; }
    APawn* GetPawnOrSpectator() const;

    // ---- Input ----

    UPROPERTY()
    UPlayerInput* PlayerInput = nullptr;

    // The player input class to use instead of UPlayerInput.
    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<UPlayerInput> OverridePlayerInputClass;

    // Makes the player input and sets up the input component.
    virtual void InitInputSystem();
    // Makes this controller's input component; subclasses bind their actions after calling this.
    virtual void SetupInputComponent();

    // A key event for this player; false when nothing took it.
    virtual bool InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
    // An axis movement for this player.
    virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

    // The per-frame work of a local controller: input processing.
    virtual void PlayerTick(float DeltaTime);
    // Runs the input stack through the player input.
    virtual void TickPlayerInput(float DeltaSeconds, bool bGamePaused);
    // The input stack, bottom first (the top takes input first): the pawn's components, this controller's own,
    // then the pushed ones by priority (the last pushed of equal priority on top).
    virtual void BuildInputStack(TArray<UInputComponent*>& InputStack);

    void PushInputComponent(UInputComponent* Input);
    bool PopInputComponent(UInputComponent* Input);
    void FlushPressedKeys();

    bool IsInputKeyDown(FKey Key) const;
    bool WasInputKeyJustPressed(FKey Key) const;
    bool WasInputKeyJustReleased(FKey Key) const;
    float GetInputKeyTimeDown(FKey Key) const;
    float GetInputAnalogKeyState(FKey Key) const;

    // Look input for the control rotation (ignored while look input is ignored).
    virtual void AddPitchInput(float Val);
    virtual void AddYawInput(float Val);
    virtual void AddRollInput(float Val);

    // ---- Mouse ----

    UPROPERTY(EditAnywhere)
    uint8 bShowMouseCursor : 1;

    UPROPERTY(EditAnywhere)
    uint8 bEnableClickEvents : 1;

    UPROPERTY(EditAnywhere)
    uint8 bEnableTouchEvents : 1;

    UPROPERTY(EditAnywhere)
    uint8 bEnableMouseOverEvents : 1;

    EMouseCursor::Type DefaultMouseCursor = EMouseCursor::Default;
    EMouseCursor::Type CurrentMouseCursor = EMouseCursor::Default;

    // How far traces under the cursor reach.
    UPROPERTY(EditAnywhere)
    float HitResultTraceDistance = 100000.0f;

    // The mouse position over the viewport in pixels; false without a local player, a viewport or a mouse.
    bool GetMousePosition(float& LocationX, float& LocationY) const;
    void GetViewportSize(int32& SizeX, int32& SizeY) const;
    // The point under the cursor on the camera's near plane and the direction into the world.
    bool DeprojectMousePositionToWorld(FVector& WorldLocation, FVector& WorldDirection) const;
    bool DeprojectScreenPositionToWorld(float ScreenX, float ScreenY, FVector& WorldLocation,
                                        FVector& WorldDirection) const;
    // The pixel at which a world location appears; false when it is behind the camera.
    bool ProjectWorldLocationToScreen(FVector WorldLocation, FVector2D& ScreenLocation) const;
    // The first blocking hit along the line through the screen position.
    bool GetHitResultAtScreenPosition(const FVector2D ScreenPosition, const ECollisionChannel TraceChannel,
                                      bool bTraceComplex, FHitResult& HitResult) const;
    bool GetHitResultUnderCursor(ECollisionChannel TraceChannel, bool bTraceComplex, FHitResult& HitResult) const;

    // ---- Camera ----

    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

    UPROPERTY()
    APlayerCameraManager* PlayerCameraManager = nullptr;

    // The view target follows the possessed pawn (or this controller without one).
    UPROPERTY(EditAnywhere)
    uint8 bAutoManageActiveCameraTarget : 1;

    virtual void SpawnPlayerCameraManager();
    // The camera's frame update (local controllers, every frame the world is not paused).
    virtual void UpdateCameraManager(float DeltaSeconds);
    virtual void SetViewTarget(AActor* NewViewTarget);
    AActor* GetViewTarget() const;
    void AutoManageActiveCameraTarget(AActor* SuggestedTarget);
    // The camera's place and rotation (the controller's own without a camera manager).
    virtual void GetPlayerViewPoint(FVector& Location, FRotator& Rotation) const;

    // ---- Audio listener ----

    // The listener follows AttachToComponent (offset by Location and Rotation, in its frame) instead of the
    // camera; with no component, Location and Rotation are the listener's place in the world.
    void SetAudioListenerOverride(USceneComponent* AttachToComponent, FVector Location, FRotator Rotation);
    void ClearAudioListenerOverride();
    bool HasAudioListenerOverride() const { return bOverrideAudioListener; }
    // Where the player hears from: the override if set, else the camera.
    void GetAudioListenerPosition(FVector& OutLocation, FVector& OutFrontDir, FVector& OutRightDir) const;

    // ---- Cheats and console ----

    UPROPERTY(EditDefaultsOnly)
    TSubclassOf<UCheatManager> CheatClass;

    UPROPERTY()
    UCheatManager* CheatManager = nullptr;

    // Makes the cheat manager even where the game mode does not allow cheats.
    virtual void EnableCheats();
    // Makes the cheat manager when the game mode allows cheats (or bForce).
    virtual void AddCheats(bool bForce = false);

    // Runs console lines ("Command Arg1 Arg2", one per line): the Exec function of that name is looked for on
    // the player input, this controller, the pawn, the game mode, the cheat manager, the game state, the camera
    // manager and the game instance, in that order. Answers what the commands wrote ("Command not recognized:
    // ..." for a line nothing took).
    virtual FString ConsoleCommand(const FString& Command, bool bWriteToLog = true);

    // ---- Pause ----

    // Pauses (asks the game mode) or unpauses the game; always false on a network client. The delegate says
    // when this pauser agrees to unpause (unbound: when it paused the game).
    virtual bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause());
    virtual bool IsPaused() const;
    // The pauser may unpause when it is the one that paused.
    bool DefaultCanUnpause();

    // ---- Actor ----

    void PostInitializeComponents() override;
    void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction) override;
    void EndPlay(EEndPlayReason::Type EndPlayReason) override;
    // The camera manager and the spectator pawn go with the controller.
    void Destroyed() override;

protected:
    // Spectating: a local player without a pawn gets a spectator pawn of the game state's class.
    virtual void BeginSpectatingState();
    virtual void EndSpectatingState();
    virtual ASpectatorPawn* SpawnSpectatorPawn();
    void DestroySpectatorPawn();

    UPROPERTY()
    ASpectatorPawn* SpectatorPawn = nullptr;

    // Pushed input components, in the order pushed.
    TArray<TWeakObjectPtr<UInputComponent>> CurrentInputStack;

    TWeakObjectPtr<USceneComponent> AudioListenerComponent;
    FVector AudioListenerLocationOverride = FVector::ZeroVector;
    FRotator AudioListenerRotationOverride = FRotator::ZeroRotator;
    bool bOverrideAudioListener = false;

    FVector SpawnLocation = FVector::ZeroVector;
    FRotator RotationInput = FRotator::ZeroRotator;
    bool bIsLocalPlayerController = false;
};
