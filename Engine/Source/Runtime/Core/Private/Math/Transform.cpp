/*
 * Applies and combines transforms in the order scale, rotation, translation; the inverse calls
 * undo these steps backwards, and the NoScale versions leave scale out. Products work part by part
 * and multiply scales per axis, so the shear that a non-uniform parent scale gives a rotated child
 * is not represented. ToMatrixWithScale expresses the same mapping as a matrix.
 */
#include "Math/Transform.h"

#include "Math/RotationMatrix.h"

namespace
{
// 1 / Scale per component; a component within SMALL_NUMBER of zero gives 0.
FVector GetSafeScaleReciprocal(const FVector& Scale)
{
    // A plain 1 / 0 would give infinity and then NaN when multiplied by 0. With 0, a coordinate
    // flattened by the scale comes back as 0.
    const auto Reciprocal = [](float S) { return FMath::Abs(S) <= SMALL_NUMBER ? 0.0f : 1.0f / S; };
    return FVector(Reciprocal(Scale.X), Reciprocal(Scale.Y), Reciprocal(Scale.Z));
}

FVector UnitVectorOf(EAxis::Type Axis)
{
    switch (Axis)
    {
    case EAxis::X:
        return FVector::ForwardVector;
    case EAxis::Y:
        return FVector::RightVector;
    case EAxis::Z:
        return FVector::UpVector;
    case EAxis::None:
        break;
    }
    checkNoEntry();
}
}

FTransform::FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D)
    : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
{
}

FVector FTransform::GetScaledAxis(EAxis::Type Axis) const
{
    // The axis keeps its scale: a Scale3D.X of 2 gives an X axis of length 2, where GetUnitAxis
    // gives 1.
    return TransformVector(UnitVectorOf(Axis));
}

FVector FTransform::GetUnitAxis(EAxis::Type Axis) const
{
    return TransformVectorNoScale(UnitVectorOf(Axis));
}

FVector FTransform::TransformPosition(const FVector& V) const
{
    // Scale acts along the local axes, so it must come before the rotation. With scale (2, 1, 1),
    // a yaw of 90 and translation (0, 0, 5), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2,
    // 0), then (0, 2, 5).
    return Rotation.RotateVector(Scale3D * V) + Translation;
}

FVector FTransform::TransformPositionNoScale(const FVector& V) const
{
    return Rotation.RotateVector(V) + Translation;
}

FVector FTransform::TransformVector(const FVector& V) const
{
    return Rotation.RotateVector(Scale3D * V);
}

FVector FTransform::TransformVectorNoScale(const FVector& V) const
{
    return Rotation.RotateVector(V);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    // Runs the same example backwards: (0, 2, 5) becomes (0, 2, 0), then (2, 0, 0), then (1, 0,
    // 0).
    return Rotation.UnrotateVector(V - Translation) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformPositionNoScale(const FVector& V) const
{
    return Rotation.UnrotateVector(V - Translation);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) * GetSafeScaleReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVectorNoScale(const FVector& V) const
{
    return Rotation.UnrotateVector(V);
}

FTransform FTransform::operator*(const FTransform& Parent) const
{
    // This transform applies first and Parent second. Quaternion products apply their right factor
    // first, hence Parent on the left. The translation goes through Parent like a point: with a
    // parent scale of 2 and translation (10, 0, 0), a child at (1, 0, 0) ends at (12, 0, 0).
    return FTransform(Parent.Rotation * Rotation,
                      Parent.Rotation.RotateVector(Parent.Scale3D * Translation) + Parent.Translation,
                      Scale3D * Parent.Scale3D);
}

FTransform FTransform::GetRelativeTransform(const FTransform& Other) const
{
    // The result times Other gives this transform back: scales 6 and 2 give a relative scale of 3.
    // On an axis where the scale of Other is 0 the relative scale is 0 too, and the original
    // cannot be regained.
    const FVector InvScale = GetSafeScaleReciprocal(Other.Scale3D);
    const FQuat InvRotation = Other.Rotation.Inverse();
    return FTransform(InvRotation * Rotation, InvRotation.RotateVector(Translation - Other.Translation) * InvScale,
                      Scale3D * InvScale);
}

FTransform FTransform::Inverse() const
{
    const FQuat InvRotation = Rotation.Inverse();
    const FVector InvScale = GetSafeScaleReciprocal(Scale3D);
    return FTransform(InvRotation, InvRotation.RotateVector(InvScale * -Translation), InvScale);
}

FMatrix FTransform::ToMatrixWithScale() const
{
    FMatrix Result = FRotationMatrix::Make(Rotation);
    // Scaling a whole row applies the scale before the rotation for row vectors, which matches
    // TransformPosition.
    Result.SetAxis(0, Result.GetScaledAxis(EAxis::X) * Scale3D.X);
    Result.SetAxis(1, Result.GetScaledAxis(EAxis::Y) * Scale3D.Y);
    Result.SetAxis(2, Result.GetScaledAxis(EAxis::Z) * Scale3D.Z);
    Result.SetOrigin(Translation);
    return Result;
}

FMatrix FTransform::ToMatrixNoScale() const
{
    FMatrix Result = FRotationMatrix::Make(Rotation);
    Result.SetOrigin(Translation);
    return Result;
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
    // The rotation test also accepts the negated quaternion, so transforms that differ just in
    // that sign are equal.
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
           Scale3D.Equals(Other.Scale3D, Tolerance);
}
