#pragma once

// What the content's platforms share: a solid slab that crafts land on, with its top a fixed height above the
// platform's location, and, on cargo platforms, the indicator above it.

#include "CoreMinimal.h"

class AActor;
class UBoxComponent;
class UVQCargoIndicatorComponent;

namespace VQPlatformContent
{
// Half the slab's height: the top is this far above the platform's location.
constexpr float SlabHalfHeight = 25.0f;

// Makes the slab "Body" of the platform (call it from the constructor).
UBoxComponent* AddSlab(AActor& Platform);
// Makes the indicator "CargoIndicator" above the slab.
UVQCargoIndicatorComponent* AddCargoIndicator(AActor& Platform);
}
