#pragma once

// The pop-up message of a plain marker: one text, written by the marker before every showing.

#include "CoreMinimal.h"
#include "UI/VQPopupMessageWidget.h"
#include "BP_PopupMessageWidget.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/UI/BP_PopupMessageWidget"))
class UBP_PopupMessageWidget_C : public UVQPopupMessageWidget
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FText MessageText;
};
