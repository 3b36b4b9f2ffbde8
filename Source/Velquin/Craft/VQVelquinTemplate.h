#pragma once

// The craft that the player flies.

#include "CoreMinimal.h"
#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "VQVelquinTemplate.generated.h"

UCLASS()
class AVQVelquinTemplate : public AVQCargoTransportingPawnTemplate
{
    GENERATED_BODY()
};
