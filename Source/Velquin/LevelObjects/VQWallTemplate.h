#pragma once

// A solid, static part of a map: a craft destroyed against one has crashed. Its mesh and collision come from
// content; doors, obstacles and procedural walls are walls too.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQWallTemplate.generated.h"

UCLASS()
class AVQWallTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    // Replicated; never ticks.
    AVQWallTemplate();

    void PostInitializeComponents() override;
};
