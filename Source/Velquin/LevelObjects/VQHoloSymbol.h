#pragma once

// A hologram symbol shown in a map; content gives it its look.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "VQHoloSymbol.generated.h"

UCLASS()
class AVQHoloSymbol : public AActor
{
    GENERATED_BODY()

public:
    // Replicated; ticks (the engine's tick only).
    AVQHoloSymbol();
};
