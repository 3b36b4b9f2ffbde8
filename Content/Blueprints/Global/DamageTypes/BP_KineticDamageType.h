#pragma once

// The damage of collisions: a crash deals the craft's remaining health with this type.

#include "CoreMinimal.h"
#include "Craft/VQDamageType.h"
#include "BP_KineticDamageType.generated.h"

UCLASS(Const, meta = (ContentPackage = "/Game/Blueprints/Global/DamageTypes/BP_KineticDamageType"))
class UBP_KineticDamageType_C : public UVQDamageType
{
    GENERATED_BODY()
};
