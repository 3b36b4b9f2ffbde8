/*
 * Makes info actors hidden and closed to damage from construction on.
 */
#include "GameFramework/Info.h"

AInfo::AInfo()
{
    bHidden = true;
    bCanBeDamaged = false;
}

AInfo::AInfo(const FObjectInitializer& ObjectInitializer)
    : AActor(ObjectInitializer)
{
    bHidden = true;
    bCanBeDamaged = false;
}
