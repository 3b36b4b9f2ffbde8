#pragma once

// A platform that pawns land on.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQPlatformTemplate.generated.h"

UCLASS()
class AVQPlatformTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()
};
