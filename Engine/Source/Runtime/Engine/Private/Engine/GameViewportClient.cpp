/*
 * Passes input on to the game and keeps the viewport's size, mouse position and modifier state. A
 * key goes to the input layer first and then, depending on the layer's answer, to the first local
 * player's controller; axis input goes straight to that controller. Init has to link the world
 * context and game instance first, since without them there is no world and no controller to send
 * to.
 */
#include "Engine/GameViewportClient.h"

#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/ViewportInputLayer.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"

UGameViewportClient::UGameViewportClient() = default;

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UGameViewportClient::Init(FWorldContext& InWorldContext, UGameInstance* InGameInstance)
{
    WorldContext = &InWorldContext;
    GameInstance = InGameInstance;
    // Makes the link run both ways: players created later pick up this viewport from the context.
    InWorldContext.GameViewport = this;
}

UWorld* UGameViewportClient::GetWorld() const
{
    return WorldContext != nullptr ? WorldContext->World() : nullptr;
}

void UGameViewportClient::GetViewportSize(FVector2D& OutViewportSize) const
{
    OutViewportSize = FVector2D(static_cast<float>(ViewportSize.X), static_cast<float>(ViewportSize.Y));
}

void UGameViewportClient::SetViewportSize(int32 SizeX, int32 SizeY)
{
    // Both sides are at least 1, so 0 by 720 becomes 1 by 720 and callers can divide by either.
    ViewportSize = FIntPoint(FMath::Max(SizeX, 1), FMath::Max(SizeY, 1));
}

// ---- Input ----

APlayerController* UGameViewportClient::GetGamePlayerController() const
{
    const ULocalPlayer* LocalPlayer = GameInstance != nullptr ? GameInstance->GetFirstGamePlayer() : nullptr;
    APlayerController* PlayerController = LocalPlayer != nullptr ? LocalPlayer->PlayerController : nullptr;
    // A controller without PlayerInput counts as none, which lets IsKeyDownInGame use PlayerInput
    // without a check of its own.
    return IsValid(PlayerController) && PlayerController->PlayerInput != nullptr ? PlayerController : nullptr;
}

bool UGameViewportClient::IsKeyDownInGame(const FKey& Key) const
{
    const APlayerController* PlayerController = GetGamePlayerController();
    return PlayerController != nullptr && PlayerController->PlayerInput->IsPressed(Key);
}

bool UGameViewportClient::InputKey(const FInputKeyEventArgs& EventArgs)
{
    // Runs before the state is copied into Args, so the press of a modifier key already carries
    // that modifier. Other events, such as repeats, leave the state alone.
    if (EventArgs.Event == IE_Pressed || EventArgs.Event == IE_Released)
    {
        ModifierKeys.SetKeyDown(EventArgs.Key, EventArgs.Event == IE_Pressed);
    }
    FInputKeyEventArgs Args = EventArgs;
    Args.ModifierKeys = ModifierKeys;

    const bool bHandledByLayer = InputLayer != nullptr && InputLayer->InputKey(Args);
    // Called even for keys the layer handled, because the game may still need the release.
    const bool bHandledByGame = SendKeyToGame(Args, bHandledByLayer);

    if (Args.Key.IsMouseButton())
    {
        if (Args.Event == IE_Pressed)
        {
            // The latest press decides: with left and then right pressed in the game, right holds
            // the capture and releasing left does not end it. A press taken by the layer clears
            // the capture.
            MouseCaptureKey = bHandledByLayer ? FKey() : Args.Key;
        }
        else if (Args.Event == IE_Released && Args.Key == MouseCaptureKey)
        {
            MouseCaptureKey = FKey();
        }
    }
    return bHandledByLayer || bHandledByGame;
}

bool UGameViewportClient::SendKeyToGame(const FInputKeyEventArgs& EventArgs, bool bHandledByLayer)
{
    // A handled key is withheld from the game, except for the release of a key the game still sees
    // as down. If W is pressed in the game and the layer then takes its release, the release is
    // passed on as well; otherwise W would stay pressed.
    if (bHandledByLayer && !(EventArgs.Event == IE_Released && IsKeyDownInGame(EventArgs.Key)))
    {
        return false;
    }
    APlayerController* PlayerController = GetGamePlayerController();
    return PlayerController != nullptr
        && PlayerController->InputKey(EventArgs.Key, EventArgs.Event, EventArgs.AmountDepressed, EventArgs.bIsGamepad);
}

// Axis movement is not offered to the input layer and carries no modifier state.
bool UGameViewportClient::InputAxis(const FKey& Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad)
{
    APlayerController* PlayerController = GetGamePlayerController();
    return PlayerController != nullptr && PlayerController->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

void UGameViewportClient::Tick(float DeltaSeconds)
{
    if (InputLayer != nullptr)
    {
        InputLayer->Tick(DeltaSeconds);
    }
}

void UGameViewportClient::SetMousePosition(const FVector2D& Position)
{
    MousePosition = Position;
    bHasMousePosition = true;
}

void UGameViewportClient::ClearMousePosition()
{
    // The old position stays stored, but GetMousePosition now returns false and leaves its output
    // untouched.
    bHasMousePosition = false;
}

bool UGameViewportClient::GetMousePosition(FVector2D& OutPosition) const
{
    if (!bHasMousePosition)
    {
        return false;
    }
    OutPosition = MousePosition;
    return true;
}
