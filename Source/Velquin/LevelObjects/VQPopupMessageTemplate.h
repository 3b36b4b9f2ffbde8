#pragma once

// A marker placed in a map that shows a pop-up message when scripts ask for it. A modal marker holds the match
// in "Pause" while its message is shown, and hides the message itself when the local player releases a key of
// the "Respawn" action once the message has been up for a minimum time. Every copy of the game keeps its own
// marker state; only a copy with an in-game game mode (server or standalone) touches the match state.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "InputCoreTypes.h"
#include "Templates/SubclassOf.h"
#include "VQPopupMessageTemplate.generated.h"

class AVQInGameMode;
class AVQPopupMessageTemplate;
class UVQPopupMessageWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPopupMessageHiddenDelegate, AVQPopupMessageTemplate*, PopupMessage);

UCLASS()
class AVQPopupMessageTemplate : public AActor
{
    GENERATED_BODY()

public:
    AVQPopupMessageTemplate();

    // Counts the time the message is up; a shown modal message is hidden by the first hide key that was just
    // released, once the minimum time has passed.
    void Tick(float DeltaSeconds) override;
    // Takes the hide keys from the "Respawn" bindings (keyboard first), else SpaceBar and the bottom face button.
    void PostInitializeComponents() override;

    // Shows the message unless it is shown: makes the widget on the first show, prepares and shows it; a modal
    // marker asks for "Pause", except when the match has been asked to end or has ended.
    UFUNCTION(BlueprintCallable)
    virtual void ShowMessage();

    // Hides a shown message; a modal marker asks for "Playing" when the match is in "Pause", and takes back a
    // pause it asked for that the match has not entered yet.
    UFUNCTION(BlueprintCallable)
    virtual void HideMessage();

    UFUNCTION(BlueprintPure)
    virtual bool GetIsMessageShown() const { return IsMessageShown; }

    // Raised at the end of a show.
    UFUNCTION(BlueprintImplementableEvent)
    void OnShowMessage();

    // Raised during a hide, before OnMessageHidden.
    UFUNCTION(BlueprintImplementableEvent)
    void OnHideMessage();

    UVQPopupMessageWidget* GetWidget() const { return Widget; }
    const TArray<FKey>& GetHideMessageKeys() const { return HideMessageKeys; }

    // The widget class made on the first show.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TSubclassOf<UVQPopupMessageWidget> WidgetClass;

    // Pauses the match and waits for a hide key.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool IsModal = false;

    // Seconds a modal message stays up before a hide key counts.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float MinTimeAfterWhichModalMessageCanBeHidden = 0.25f;

    // Raised after the message is hidden.
    UPROPERTY(BlueprintAssignable)
    FPopupMessageHiddenDelegate OnMessageHidden;

protected:
    // Prepares the widget between its creation and each show; nothing here.
    virtual void InitWidget();

    // Made once, then shown and hidden again.
    UPROPERTY()
    UVQPopupMessageWidget* Widget = nullptr;

    UPROPERTY()
    bool IsMessageShown = false;

    UPROPERTY()
    float ElapsedTimeSinceMessageIsShown = 0.0f;

    // Keys whose release hides a modal message; built once.
    UPROPERTY()
    TArray<FKey> HideMessageKeys;

private:
    // The world's authority game mode when it is an in-game mode.
    AVQInGameMode* GetInGameMode() const;
    void RequestPause(AVQInGameMode& Mode);
    void RequestEndOfPause(AVQInGameMode& Mode) const;

    // The request that this marker's pending "Pause" replaced; pending again if the message is hidden before
    // the match enters the pause.
    FName RequestReplacedByPause;
};
