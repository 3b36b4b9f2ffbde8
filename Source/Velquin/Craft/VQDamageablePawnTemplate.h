#pragma once

// The pawn layer of health, damage and destruction.

#include "CoreMinimal.h"
#include "Craft/VQInGamePawnTemplate.h"
#include "VQDamageablePawnTemplate.generated.h"

UCLASS()
class AVQDamageablePawnTemplate : public AVQInGamePawnTemplate
{
    GENERATED_BODY()
};
