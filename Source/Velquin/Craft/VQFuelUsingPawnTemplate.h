#pragma once

// The pawn layer of fuel.

#include "CoreMinimal.h"
#include "Craft/VQMovablePawnTemplate.h"
#include "VQFuelUsingPawnTemplate.generated.h"

UCLASS()
class AVQFuelUsingPawnTemplate : public AVQMovablePawnTemplate
{
    GENERATED_BODY()
};
