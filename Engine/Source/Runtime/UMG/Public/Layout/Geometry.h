#pragma once

// FGeometry: where a widget is on screen: its absolute position (top-left, in screen pixels), its local size
// and the scale from local to screen units. There is no layout pass: the place of each widget is set from
// outside (tests, or a future layout) and handed to the widget's tick, paint and input events.

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "UObject/ObjectMacros.h"
#include "Geometry.generated.h"

USTRUCT(BlueprintType)
struct FGeometry
{
    GENERATED_BODY()

    FGeometry() = default;
    FGeometry(const FVector2D& InAbsolutePosition, const FVector2D& InLocalSize, float InScale = 1.0f)
        : Size(InLocalSize)
        , Scale(InScale)
        , AbsolutePosition(InAbsolutePosition)
    {
    }

    const FVector2D& GetLocalSize() const { return Size; }
    const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
    FVector2D GetAbsoluteSize() const { return Size * Scale; }

    FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const
    {
        return AbsolutePosition + LocalCoordinate * Scale;
    }
    // A zero scale maps every point to the origin.
    FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const
    {
        return Scale != 0.0f ? (AbsoluteCoordinate - AbsolutePosition) / Scale : FVector2D(0.0f, 0.0f);
    }
    // The point lies in the widget's rectangle (edges included).
    bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const
    {
        const FVector2D End = AbsolutePosition + GetAbsoluteSize();
        return AbsoluteCoordinate.X >= AbsolutePosition.X && AbsoluteCoordinate.X <= End.X
            && AbsoluteCoordinate.Y >= AbsolutePosition.Y && AbsoluteCoordinate.Y <= End.Y;
    }

    bool operator==(const FGeometry& Other) const
    {
        return Size == Other.Size && Scale == Other.Scale && AbsolutePosition == Other.AbsolutePosition;
    }
    bool operator!=(const FGeometry& Other) const { return !(*this == Other); }

    FVector2D Size = FVector2D(0.0f, 0.0f);
    float Scale = 1.0f;
    FVector2D AbsolutePosition = FVector2D(0.0f, 0.0f);
};
