#pragma once

// The pawn layer of landing gear and landing on platforms.

#include "CoreMinimal.h"
#include "Craft/VQFuelUsingPawnTemplate.h"
#include "VQLandablePawnTemplate.generated.h"

UCLASS()
class AVQLandablePawnTemplate : public AVQFuelUsingPawnTemplate
{
    GENERATED_BODY()
};
