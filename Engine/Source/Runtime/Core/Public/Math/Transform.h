#pragma once

// Rotation, translation and 3-D scale. A point is scaled, then rotated, then
// translated. Child * Parent gives the child's transform in the parent's space
// (for a child relative to its parent: its world transform).

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FTransform
{
    static const FTransform Identity;

    constexpr FTransform() = default;
    constexpr explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
    constexpr explicit FTransform(const FQuat& InRotation, const FVector& InTranslation = FVector::ZeroVector,
                                  const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    explicit FTransform(const FRotator& InRotation, const FVector& InTranslation = FVector::ZeroVector,
                        const FVector& InScale3D = FVector::OneVector);

    // ---- Parts ----

    [[nodiscard]] const FQuat& GetRotation() const { return Rotation; }
    [[nodiscard]] FRotator Rotator() const { return Rotation.Rotator(); }
    [[nodiscard]] const FVector& GetTranslation() const { return Translation; }
    [[nodiscard]] const FVector& GetLocation() const { return Translation; }
    [[nodiscard]] const FVector& GetScale3D() const { return Scale3D; }

    void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
    void SetTranslation(const FVector& InTranslation) { Translation = InTranslation; }
    void SetLocation(const FVector& InLocation) { Translation = InLocation; }
    void SetScale3D(const FVector& InScale3D) { Scale3D = InScale3D; }
    void SetIdentity() { *this = FTransform(); }

    // The image of an axis, with and without the scale.
    [[nodiscard]] FVector GetScaledAxis(EAxis::Type Axis) const;
    [[nodiscard]] FVector GetUnitAxis(EAxis::Type Axis) const;

    // ---- Mapping points, directions and rotations ----

    [[nodiscard]] FVector TransformPosition(const FVector& V) const;
    [[nodiscard]] FVector TransformPositionNoScale(const FVector& V) const;
    [[nodiscard]] FVector TransformVector(const FVector& V) const;
    [[nodiscard]] FVector TransformVectorNoScale(const FVector& V) const;
    [[nodiscard]] FQuat TransformRotation(const FQuat& Q) const { return Rotation * Q; }

    // The inverse mappings. A scale component near zero maps to zero on that axis.
    [[nodiscard]] FVector InverseTransformPosition(const FVector& V) const;
    [[nodiscard]] FVector InverseTransformPositionNoScale(const FVector& V) const;
    [[nodiscard]] FVector InverseTransformVector(const FVector& V) const;
    [[nodiscard]] FVector InverseTransformVectorNoScale(const FVector& V) const;
    [[nodiscard]] FQuat InverseTransformRotation(const FQuat& Q) const { return Rotation.Inverse() * Q; }

    // ---- Composition ----

    // This transform, taken relative to Parent, in Parent's space: scales multiply,
    // rotations compose (Parent's applied last), the translation is carried through Parent.
    [[nodiscard]] FTransform operator*(const FTransform& Parent) const;
    FTransform& operator*=(const FTransform& Parent) { return *this = *this * Parent; }

    // The transform T with T * Other == *this.
    [[nodiscard]] FTransform GetRelativeTransform(const FTransform& Other) const;

    // The transform that undoes this one (exact for uniform scale).
    [[nodiscard]] FTransform Inverse() const;

    [[nodiscard]] FMatrix ToMatrixWithScale() const;
    [[nodiscard]] FMatrix ToMatrixNoScale() const;

    // ---- Comparison ----

    // Rotations compare as quaternions (Q and -Q equal), the rest per component.
    [[nodiscard]] bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;

    [[nodiscard]] bool ContainsNaN() const
    {
        return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN();
    }

private:
    FQuat Rotation = FQuat::Identity;
    FVector Translation = FVector::ZeroVector;
    FVector Scale3D = FVector::OneVector;
};

inline constexpr FTransform FTransform::Identity{};
