#pragma once

// The pawn layer of weapon events.

#include "CoreMinimal.h"
#include "Craft/VQDamageablePawnTemplate.h"
#include "VQArmedPawnTemplate.generated.h"

UCLASS()
class AVQArmedPawnTemplate : public AVQDamageablePawnTemplate
{
    GENERATED_BODY()
};
