#pragma once

// Test classes of the pop-up messages: a marker that logs its events in order, a widget that counts the calls
// of its events and keeps the defaults, and a layout whose show replaces the default without calling it.

#include "CoreMinimal.h"
#include "LevelObjects/VQPopupMessageTemplate.h"
#include "UI/VQPopupMessageWidget.h"
#include "VQPopupTestItems.generated.h"

// Logs "show", "hide" and "hidden <marker>" as its script events and its hidden event run.
UCLASS()
class AVQPopupTestMarker : public AVQPopupMessageTemplate
{
    GENERATED_BODY()

public:
    void OnShowMessage_Implementation() override;
    void OnHideMessage_Implementation() override;

    // Bound to OnMessageHidden by ListenToHiddenEvent.
    UFUNCTION()
    void HeardMessageHidden(AVQPopupMessageTemplate* PopupMessage);

    void ListenToHiddenEvent();
    float GetElapsedTimeSinceMessageIsShown() const { return ElapsedTimeSinceMessageIsShown; }

    TArray<FString> Log;
};

// Counts its events; the default bodies still run.
UCLASS()
class UVQPopupTestWidget : public UVQPopupMessageWidget
{
    GENERATED_BODY()

public:
    void ShowMessage_Implementation() override;
    void HideMessage_Implementation() override;

    int32 Shows = 0;
    int32 Hides = 0;
};

// A layout that shows itself its own way and never calls the default.
UCLASS()
class UVQPopupTestOwnShowWidget : public UVQPopupMessageWidget
{
    GENERATED_BODY()

public:
    void ShowMessage_Implementation() override;

    int32 Shows = 0;
};
