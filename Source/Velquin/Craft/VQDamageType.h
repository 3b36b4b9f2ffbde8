#pragma once

// The damage type of the game's projectiles.

#include "CoreMinimal.h"
#include "GameFramework/DamageType.h"
#include "VQDamageType.generated.h"

UCLASS(Const)
class UVQDamageType : public UDamageType
{
    GENERATED_BODY()
};
