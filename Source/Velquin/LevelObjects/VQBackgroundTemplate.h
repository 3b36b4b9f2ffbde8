#pragma once

// Scenery behind the play plane; content gives it its look. It is a pawn, not a placeable item.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "VQBackgroundTemplate.generated.h"

UCLASS()
class AVQBackgroundTemplate : public APawn
{
    GENERATED_BODY()

public:
    // Ticks (the engine's pawn tick only).
    AVQBackgroundTemplate();

    void PostInitializeComponents() override;
};
