#pragma once

// Socket transforms in the space a caller asks for, from a socket given relative to its component.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class USceneComponent;

FTransform SocketToSpace(const USceneComponent& Component, const FTransform& SocketToComponent,
                         ERelativeTransformSpace TransformSpace);
