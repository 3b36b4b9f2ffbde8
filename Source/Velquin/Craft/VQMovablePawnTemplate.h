#pragma once

// The pawn layer of thrust.

#include "CoreMinimal.h"
#include "Craft/VQArmedPawnTemplate.h"
#include "VQMovablePawnTemplate.generated.h"

UCLASS()
class AVQMovablePawnTemplate : public AVQArmedPawnTemplate
{
    GENERATED_BODY()
};
