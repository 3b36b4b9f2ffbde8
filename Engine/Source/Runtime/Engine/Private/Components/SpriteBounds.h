#pragma once

// Bounds of sprites, which turn to face the camera: a cube about the location, HalfSize times the largest
// axis of the scale.

#include "CoreMinimal.h"
#include "Math/BoxSphereBounds.h"

FBoxSphereBounds FacingSpriteBounds(const FTransform& LocalToWorld, float HalfSize);
