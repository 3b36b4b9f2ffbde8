#pragma once

// A content craft that notes the damage type class of every damage it is dealt.

#include "Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin.h"
#include "ContentDamageTypeTestItems.generated.h"

UCLASS()
class AContentDamageNotingCraft : public ABP_UFOVelquin_C
{
    GENERATED_BODY()

public:
    float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                     AActor* DamageCauser) override
    {
        DamageTypeClasses.Add(DamageEvent.DamageTypeClass.Get());
        return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
    }

    TArray<UClass*> DamageTypeClasses;
};
