/*
 * Implements an axis-aligned box that grows from points or other boxes and can be moved, tested
 * and transformed. Min and Max describe a region only while IsValid is set, so growing, shifting
 * and transforming check that flag first.
 */
#include "Math/Box.h"

#include "BoundsTransform.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

FBox::FBox(const FVector* Points, int32 Count)
{
    check(Count >= 0 && (Points != nullptr || Count == 0));
    for (int32 Index = 0; Index < Count; ++Index)
    {
        *this += Points[Index];
    }
}

FBox& FBox::operator+=(const FVector& Point)
{
    if (IsValid)
    {
        Min = Min.ComponentMin(Point);
        Max = Max.ComponentMax(Point);
    }
    else
    {
        // The first point becomes both corners, so values left in an invalid box cannot affect the
        // result.
        Min = Point;
        Max = Point;
        IsValid = true;
    }
    return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
    if (IsValid && Other.IsValid)
    {
        Min = Min.ComponentMin(Other.Min);
        Max = Max.ComponentMax(Other.Max);
    }
    else if (Other.IsValid)
    {
        *this = Other;
    }
    return *this;
}

FBox FBox::ExpandBy(const FVector& V) const
{
    return IsValid ? FBox(Min - V, Max + V) : *this;
}

FBox FBox::ShiftBy(const FVector& Offset) const
{
    return IsValid ? FBox(Min + Offset, Max + Offset) : *this;
}

void FBox::GetCenterAndExtents(FVector& Center, FVector& Extents) const
{
    Extents = GetExtent();
    // Min 2 and Max 6 give an extent of 2 and a center of 4.
    Center = Min + Extents;
}

float FBox::GetVolume() const
{
    const FVector Size = GetSize();
    return Size.X * Size.Y * Size.Z;
}

// Strict on all sides: a point on a face is outside, and therefore a box is not inside itself.
bool FBox::IsInside(const FVector& In) const
{
    return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z;
}

bool FBox::IsInsideOrOn(const FVector& In) const
{
    return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z;
}

bool FBox::IsInside(const FBox& Other) const
{
    return IsInside(Other.Min) && IsInside(Other.Max);
}

bool FBox::Intersect(const FBox& Other) const
{
    if (!IsValid || !Other.IsValid)
    {
        return false;
    }
    // Boxes overlap when their ranges meet on all three axes; touching faces count.
    return Min.X <= Other.Max.X && Other.Min.X <= Max.X && Min.Y <= Other.Max.Y && Other.Min.Y <= Max.Y &&
           Min.Z <= Other.Max.Z && Other.Min.Z <= Max.Z;
}

FBox FBox::TransformBy(const FMatrix& M) const
{
    if (!IsValid)
    {
        return FBox();
    }
    const FVector NewCenter = M.TransformPosition(GetCenter());
    // Taking absolute axis values keeps opposite signs from cancelling. A quarter turn about Z
    // maps extent (2, 1, 0) to 2 * (0, 1, 0) + 1 * (1, 0, 0) = (1, 2, 0). The result encloses the
    // turned box and may be larger than it.
    const FVector NewExtent = TransformBoxExtent(M, GetExtent());
    return FBox(NewCenter - NewExtent, NewCenter + NewExtent);
}

FBox FBox::TransformBy(const FTransform& M) const
{
    return TransformBy(M.ToMatrixWithScale());
}
