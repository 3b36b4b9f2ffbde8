/*
 * Looks up the default craft blueprint by path, in the constructor because ConstructorHelpers
 * finders may only run there; the static finder keeps its result for later instances.
 */
#include "MatchFlow/VQPlayerStateSubController.h"

#include "Craft/VQVelquinTemplate.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "UObject/ConstructorHelpers.h"

UVQPlayerStateSubController::UVQPlayerStateSubController()
{
    static const ConstructorHelpers::FClassFinder<AVQVelquinTemplate> DefaultVelquin(
        *GetLoadableBlueprintClassPath(TEXT("/Game/Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin")));
    VelquinClass = DefaultVelquin.Class;
}
