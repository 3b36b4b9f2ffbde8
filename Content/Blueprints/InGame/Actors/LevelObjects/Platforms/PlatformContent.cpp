/*
 * Builds the slab and the cargo indicator for the platforms' constructors.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/PlatformContent.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoIndicator.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"

UBoxComponent* VQPlatformContent::AddSlab(AActor& Platform)
{
    // The extents are half sizes: the slab is 300 by 200 by 50.
    return VQLevelObjectContent::AddBox(Platform, TEXT("Body"), FVector(150.0f, 100.0f, SlabHalfHeight),
                                        VQLevelObjectContent::SolidProfile);
}

UVQCargoIndicatorComponent* VQPlatformContent::AddCargoIndicator(AActor& Platform)
{
    UVQCargoIndicatorComponent* Indicator =
        Platform.CreateDefaultSubobject<UBP_CargoIndicator_C>(TEXT("CargoIndicator"));
    // The root is read at this moment, so it must be set before; the cargo platforms call AddSlab
    // first.
    Indicator->SetupAttachment(Platform.GetRootComponent());
    // 25 + 150 = 175 above the root, so 150 above the slab's top.
    Indicator->SetRelativeLocation(FVector(0.0f, 0.0f, SlabHalfHeight + 150.0f));
    return Indicator;
}
