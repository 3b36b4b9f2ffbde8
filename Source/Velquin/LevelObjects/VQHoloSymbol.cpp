/*
 * Sets up an actor that replicates and ticks, nothing more.
 */
#include "LevelObjects/VQHoloSymbol.h"

AVQHoloSymbol::AVQHoloSymbol()
{
    PrimaryActorTick.bCanEverTick = true;
    SetReplicates(true);
}
