#pragma once

// The core math structs as reflected structs (declared here for HeaderTool only; the types are Core's), so that
// properties of these types can be found, copied, compared and written as text. FTransform, whose members are
// private, is registered by hand (MathStructs.cpp).

#include "Math/Box.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "UObject/ObjectMacros.h"
#include "NoExportTypes.generated.h"

#if !CPP
USTRUCT(noexport)
struct FVector
{
    UPROPERTY(EditAnywhere)
    float X;
    UPROPERTY(EditAnywhere)
    float Y;
    UPROPERTY(EditAnywhere)
    float Z;
};

USTRUCT(noexport)
struct FVector2D
{
    UPROPERTY(EditAnywhere)
    float X;
    UPROPERTY(EditAnywhere)
    float Y;
};

USTRUCT(noexport)
struct FRotator
{
    UPROPERTY(EditAnywhere)
    float Pitch;
    UPROPERTY(EditAnywhere)
    float Yaw;
    UPROPERTY(EditAnywhere)
    float Roll;
};

USTRUCT(noexport)
struct FQuat
{
    UPROPERTY(EditAnywhere)
    float X;
    UPROPERTY(EditAnywhere)
    float Y;
    UPROPERTY(EditAnywhere)
    float Z;
    UPROPERTY(EditAnywhere)
    float W;
};

USTRUCT(noexport)
struct FLinearColor
{
    UPROPERTY(EditAnywhere)
    float R;
    UPROPERTY(EditAnywhere)
    float G;
    UPROPERTY(EditAnywhere)
    float B;
    UPROPERTY(EditAnywhere)
    float A;
};

USTRUCT(noexport)
struct FColor
{
    UPROPERTY(EditAnywhere)
    uint8 R;
    UPROPERTY(EditAnywhere)
    uint8 G;
    UPROPERTY(EditAnywhere)
    uint8 B;
    UPROPERTY(EditAnywhere)
    uint8 A;
};

USTRUCT(noexport)
struct FBox
{
    UPROPERTY(EditAnywhere)
    FVector Min;
    UPROPERTY(EditAnywhere)
    FVector Max;
    UPROPERTY()
    bool IsValid;
};

USTRUCT(noexport)
struct FIntPoint
{
    UPROPERTY(EditAnywhere)
    int32 X;
    UPROPERTY(EditAnywhere)
    int32 Y;
};
#endif
