#pragma once

// An axis-aligned box with a validity flag. A box starts empty (invalid); adding
// a point or a valid box grows it.

#include "CoreTypes.h"
#include "Math/Vector.h"

struct FMatrix;
struct FTransform;

struct FBox
{
    FVector Min = FVector::ZeroVector;
    FVector Max = FVector::ZeroVector;
    bool IsValid = false;

    constexpr FBox() = default;
    constexpr explicit FBox(EForceInit) {}
    constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(true) {}

    // The smallest box holding Count points; empty when Count is 0.
    FBox(const FVector* Points, int32 Count);

    // The box Origin +- Extent.
    [[nodiscard]] static constexpr FBox BuildAABB(const FVector& Origin, const FVector& Extent)
    {
        return FBox(Origin - Extent, Origin + Extent);
    }

    // Equal when both are empty, or both valid with the same corners.
    [[nodiscard]] constexpr bool operator==(const FBox& Other) const
    {
        return IsValid == Other.IsValid && (!IsValid || (Min == Other.Min && Max == Other.Max));
    }
    [[nodiscard]] constexpr bool operator!=(const FBox& Other) const { return !(*this == Other); }

    // ---- Growing ----

    FBox& operator+=(const FVector& Point);
    FBox& operator+=(const FBox& Other);
    [[nodiscard]] FBox operator+(const FVector& Point) const { return FBox(*this) += Point; }
    [[nodiscard]] FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }

    // Grown by W (or by each component of V) on every side. An empty box stays empty.
    [[nodiscard]] FBox ExpandBy(float W) const { return ExpandBy(FVector(W)); }
    [[nodiscard]] FBox ExpandBy(const FVector& V) const;

    // Moved by Offset. An empty box stays empty.
    [[nodiscard]] FBox ShiftBy(const FVector& Offset) const;

    // ---- Measures (of the corners as they stand; an empty box has zero corners) ----

    [[nodiscard]] constexpr FVector GetCenter() const { return (Min + Max) * 0.5f; }
    [[nodiscard]] constexpr FVector GetExtent() const { return (Max - Min) * 0.5f; }
    [[nodiscard]] constexpr FVector GetSize() const { return Max - Min; }
    void GetCenterAndExtents(FVector& Center, FVector& Extents) const;
    [[nodiscard]] float GetVolume() const;

    // ---- Tests ----

    // Strictly inside: a point on a face is outside.
    [[nodiscard]] bool IsInside(const FVector& In) const;

    // Inside or on a face.
    [[nodiscard]] bool IsInsideOrOn(const FVector& In) const;

    // Other lies strictly inside this box.
    [[nodiscard]] bool IsInside(const FBox& Other) const;

    // The boxes share a point (touching faces count). An empty box meets nothing.
    [[nodiscard]] bool Intersect(const FBox& Other) const;

    // ---- Transforming ----

    // The axis-aligned box around the transformed box. An empty box stays empty.
    [[nodiscard]] FBox TransformBy(const FMatrix& M) const;
    [[nodiscard]] FBox TransformBy(const FTransform& M) const;
};
