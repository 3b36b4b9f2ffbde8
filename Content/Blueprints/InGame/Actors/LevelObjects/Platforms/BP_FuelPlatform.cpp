/*
 * Builds the refuelling pad from the shared slab and a fill rate of 100.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_FuelPlatform.h"

#include "Blueprints/InGame/Actors/LevelObjects/Platforms/PlatformContent.h"

ABP_FuelPlatform_C::ABP_FuelPlatform_C()
{
    Body = VQPlatformContent::AddSlab(*this);
    FuelAddedPerSecond = 100.0f;
}
