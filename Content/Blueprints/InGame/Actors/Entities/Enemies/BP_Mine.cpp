/*
 * Sets up the mine as a solid, weightless ball of radius 40.
 */
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_Mine.h"

#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"

ABP_Mine_C::ABP_Mine_C()
{
    VQEnemyContent::MakeSolidBody(*this, 40.0f);
}
