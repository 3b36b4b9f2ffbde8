#pragma once

// The root of the in-game HUD; its layout comes from the content subclass that the controller names.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "VQInGameWidget.generated.h"

UCLASS()
class UVQInGameWidget : public UUserWidget
{
    GENERATED_BODY()
};
