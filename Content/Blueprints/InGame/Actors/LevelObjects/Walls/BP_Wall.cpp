/*
 * Gives the wall one solid box, 200 along each side until a placement changes its extent or scale.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Walls/BP_Wall.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Components/BoxComponent.h"

ABP_Wall_C::ABP_Wall_C()
{
    Body = VQLevelObjectContent::AddBox(*this, TEXT("Body"), FVector(100.0f, 100.0f, 100.0f),
                                        VQLevelObjectContent::SolidProfile);
}
