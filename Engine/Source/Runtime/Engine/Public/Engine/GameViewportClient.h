#pragma once

// UGameViewportClient: the game's view of its world context. Headless: it keeps the viewport size that a
// window would have, settable by tests and user settings.
//
// Input: key events come in here (from the engine loop's input source). The installed input layer (the
// widgets) sees each one first; what it does not handle goes to the first local player's controller. Axis
// samples go to the controller only. The viewport also keeps the mouse position, the modifier keys and
// whether the game holds the mouse capture.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "Math/IntPoint.h"
#include "Math/Vector2D.h"
#include "UObject/Object.h"
#include "GameViewportClient.generated.h"

class APlayerController;
class IViewportInputLayer;
class UGameInstance;
struct FWorldContext;

// One key event as the viewport receives it.
struct FInputKeyEventArgs
{
    FKey Key;
    EInputEvent Event = IE_Pressed;
    float AmountDepressed = 1.0f;
    bool bIsRepeat = false;
    bool bIsGamepad = false;
    int32 ControllerId = 0;
    // The modifier keys as they are with this event applied (filled in by the viewport).
    FModifierKeysState ModifierKeys;

    FInputKeyEventArgs() = default;
    FInputKeyEventArgs(const FKey& InKey, EInputEvent InEvent, float InAmountDepressed = 1.0f)
        : Key(InKey)
        , Event(InEvent)
        , AmountDepressed(InAmountDepressed)
        , bIsRepeat(InEvent == IE_Repeat)
        , bIsGamepad(InKey.IsGamepadKey())
    {
    }
};

UCLASS(Transient)
class UGameViewportClient : public UObject
{
    GENERATED_BODY()

public:
    UGameViewportClient();
    explicit UGameViewportClient(const FObjectInitializer& ObjectInitializer);

    // The size a viewport starts with.
    static constexpr int32 DefaultSizeX = 1280;
    static constexpr int32 DefaultSizeY = 720;

    virtual void Init(FWorldContext& InWorldContext, UGameInstance* InGameInstance);

    UWorld* GetWorld() const override;
    UGameInstance* GetGameInstance() const { return GameInstance; }

    void GetViewportSize(FVector2D& OutViewportSize) const;
    FIntPoint GetViewportSizeXY() const { return ViewportSize; }
    // Sizes below one pixel are raised to one.
    void SetViewportSize(int32 SizeX, int32 SizeY);

    // ---- Input ----

    // The input layer first (if it handles the event the game never sees it), then the first local
    // player's controller. A release of a key that the game holds down always reaches the game, so no key
    // stays stuck down. True when the layer or the game handled it.
    virtual bool InputKey(const FInputKeyEventArgs& EventArgs);
    // An analog sample, for the first local player's controller.
    virtual bool InputAxis(const FKey& Key, float Delta, float DeltaTime, int32 NumSamples = 1, bool bGamepad = false);

    // Once a frame, also while the game is paused: ticks the input layer.
    virtual void Tick(float DeltaSeconds);

    // Not owned; null removes it.
    void SetInputLayer(IViewportInputLayer* InInputLayer) { InputLayer = InInputLayer; }
    IViewportInputLayer* GetInputLayer() const { return InputLayer; }

    // The mouse position in viewport pixels; none while the mouse is not over the viewport.
    void SetMousePosition(const FVector2D& Position);
    void ClearMousePosition();
    bool GetMousePosition(FVector2D& OutPosition) const;

    // True while the last mouse-button press went to the game (not to the input layer) and is still held.
    bool HasMouseCapture() const { return !MouseCaptureKey.GetFName().IsNone(); }

    const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }

private:
    // The first local player's controller, when it has its player input.
    APlayerController* GetGamePlayerController() const;
    bool SendKeyToGame(const FInputKeyEventArgs& EventArgs, bool bHandledByLayer);
    bool IsKeyDownInGame(const FKey& Key) const;

    UPROPERTY()
    UGameInstance* GameInstance = nullptr;

    IViewportInputLayer* InputLayer = nullptr;
    FVector2D MousePosition;
    bool bHasMousePosition = false;
    // The mouse button whose press the game holds; unset while the game holds none.
    FKey MouseCaptureKey;
    FModifierKeysState ModifierKeys;

    FWorldContext* WorldContext = nullptr;
    FIntPoint ViewportSize = FIntPoint(DefaultSizeX, DefaultSizeY);
};
