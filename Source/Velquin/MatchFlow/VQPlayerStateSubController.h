#pragma once

// Holds the craft class of the player's next spawn.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "VQPlayerStateSubController.generated.h"

class AVQPlayerController;
class AVQVelquinTemplate;

UCLASS()
class UVQPlayerStateSubController : public UObject
{
    GENERATED_BODY()

public:
    UVQPlayerStateSubController();

    UPROPERTY()
    AVQPlayerController* PCOwner = nullptr;

    // The default craft "BP_UFOVelquin", looked up once per run; null when that class is missing.
    UPROPERTY()
    TSubclassOf<AVQVelquinTemplate> VelquinClass;
};
