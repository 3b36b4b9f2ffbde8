/*
 * Lets the scenery pawn tick; its component initialisation is the engine's own.
 */
#include "LevelObjects/VQBackgroundTemplate.h"

AVQBackgroundTemplate::AVQBackgroundTemplate()
{
    PrimaryActorTick.bCanEverTick = true;
}

void AVQBackgroundTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
}
