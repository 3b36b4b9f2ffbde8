#pragma once

// A solid, static part of a map: a craft destroyed against one has crashed.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQWallTemplate.generated.h"

UCLASS()
class AVQWallTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()
};
