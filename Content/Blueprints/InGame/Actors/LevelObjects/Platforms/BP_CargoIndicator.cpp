/*
 * Looks up the indicator's active and inactive materials by path. ConstructorHelpers finders work
 * only while a constructor runs, so the lookups cannot move to BeginPlay.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoIndicator.h"

#include "Materials/Material.h"
#include "Materials/Platforms/CargoIndicatorMaterials.h"
#include "UObject/ConstructorHelpers.h"

UBP_CargoIndicator_C::UBP_CargoIndicator_C()
{
    CargoActiveMaterial = ConstructorHelpers::FObjectFinder<UMaterial>(VQCargoIndicatorMaterials::ActivePath).Object;
    CargoInactiveMaterial =
        ConstructorHelpers::FObjectFinder<UMaterial>(VQCargoIndicatorMaterials::InactivePath).Object;
}
