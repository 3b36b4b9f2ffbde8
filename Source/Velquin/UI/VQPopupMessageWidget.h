#pragma once

// The on-screen part of a pop-up message. The marker that owns it tells it when to show and when to hide;
// content layouts may override both events, and by default they put the widget on the viewport and take it
// off again.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "VQPopupMessageWidget.generated.h"

UCLASS()
class UVQPopupMessageWidget : public UUserWidget
{
    GENERATED_BODY()

public:
    // By default: onto the viewport at Z-order 0.
    UFUNCTION(BlueprintNativeEvent)
    void ShowMessage();
    virtual void ShowMessage_Implementation();

    // By default: off its parent, which takes it off the viewport.
    UFUNCTION(BlueprintNativeEvent)
    void HideMessage();
    virtual void HideMessage_Implementation();
};
