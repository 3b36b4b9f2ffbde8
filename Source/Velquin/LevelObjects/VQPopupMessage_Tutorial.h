#pragma once

// A modal pop-up marker whose widget shows a list of lines; the lines reach the widget before every show, so
// edits made between shows appear on the next one.

#include "CoreMinimal.h"
#include "LevelObjects/VQPopupMessageTemplate.h"
#include "VQPopupMessage_Tutorial.generated.h"

UCLASS()
class AVQPopupMessage_Tutorial : public AVQPopupMessageTemplate
{
    GENERATED_BODY()

public:
    AVQPopupMessage_Tutorial();

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TArray<FText> MessageLines;

protected:
    // Copies MessageLines into a tutorial widget; another widget class shows without lines.
    void InitWidget() override;
};
