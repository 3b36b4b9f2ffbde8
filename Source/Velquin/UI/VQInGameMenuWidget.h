#pragma once

// The in-game pause menu; its layout comes from the content subclass that the controller names.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "VQInGameMenuWidget.generated.h"

UCLASS()
class UVQInGameMenuWidget : public UUserWidget
{
    GENERATED_BODY()
};
