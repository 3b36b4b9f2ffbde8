/*
 * Gives the obstacle one solid box from half sizes, 120 by 200 by 120 in full.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Walls/BP_Obstacle.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"

ABP_Obstacle_C::ABP_Obstacle_C()
{
    Body = VQLevelObjectContent::AddBox(*this, TEXT("Body"), FVector(60.0f, 100.0f, 60.0f),
                                        VQLevelObjectContent::SolidProfile);
}
