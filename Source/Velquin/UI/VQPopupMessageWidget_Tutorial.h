#pragma once

// The pop-up message of a tutorial marker: a list of lines that its layout shows. The marker writes the lines
// before every showing.

#include "CoreMinimal.h"
#include "UI/VQPopupMessageWidget.h"
#include "VQPopupMessageWidget_Tutorial.generated.h"

UCLASS()
class UVQPopupMessageWidget_Tutorial : public UVQPopupMessageWidget
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TArray<FText> MessageLines;
};
