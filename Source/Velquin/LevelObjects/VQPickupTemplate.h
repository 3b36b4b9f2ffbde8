#pragma once

// An item that a player picks up in flight.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQPickupTemplate.generated.h"

UCLASS()
class AVQPickupTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()
};
