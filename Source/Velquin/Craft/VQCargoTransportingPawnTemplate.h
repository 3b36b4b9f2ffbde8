#pragma once

// The pawn layer of the cargo hold.

#include "CoreMinimal.h"
#include "Craft/VQLandablePawnTemplate.h"
#include "VQCargoTransportingPawnTemplate.generated.h"

UCLASS()
class AVQCargoTransportingPawnTemplate : public AVQLandablePawnTemplate
{
    GENERATED_BODY()
};
