/*
 * Sets the grace margin to 150 units on each axis.
 */
#include "Blueprints/InGame/Actors/LevelObjects/BP_MapBoundaries.h"

ABP_MapBoundaries_C::ABP_MapBoundaries_C()
{
    DestroyVelquinGrace = FVector(150.0f, 150.0f, 150.0f);
}
