#pragma once

// The backdrop of a map: a wide panel far behind the play plane that nothing collides with.

#include "CoreMinimal.h"
#include "LevelObjects/VQBackgroundTemplate.h"
#include "BP_Background.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Scenery/BP_Background"))
class ABP_Background_C : public AVQBackgroundTemplate
{
    GENERATED_BODY()

public:
    ABP_Background_C();

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Panel = nullptr;
};
