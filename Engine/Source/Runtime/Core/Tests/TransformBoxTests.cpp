/*
 * Checks transforms, axis-aligned boxes and box-sphere bounds against results worked out by hand.
 * The transform tests fix the order of scale, rotation and translation, then confirm that inverse,
 * composition and matrix form agree with it on a shared set of sample points. The box tests give
 * much room to the empty state, which has to survive growing, shifting and transforming, and
 * compare a transformed box with the hull of its eight moved corners. The bounds test carries a
 * box and its sphere radius through a rotation, a scale and a matrix.
 */
#include "Math/Box.h"
#include "Math/BoxSphereBounds.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "Math/Vector.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// The origin shows the translation alone; the other points mix signs and sizes so that errors in
// rotation or scale show as well.
const FVector SamplePoints[] = {
    FVector(0, 0, 0), FVector(1, 2, 3), FVector(-5, 4, 0.5f), FVector(100, -50, 25),
};
}

TEST(Transform, DefaultIsIdentity)
{
    const FTransform T;
    EXPECT_EQ(T.GetRotation(), FQuat::Identity);
    EXPECT_EQ(T.GetLocation(), FVector::ZeroVector);
    EXPECT_EQ(T.GetScale3D(), FVector::OneVector);
    EXPECT_TRUE(T.Equals(FTransform::Identity));
    EXPECT_EQ(FTransform::Identity.TransformPosition(FVector(1, 2, 3)), FVector(1, 2, 3));
}

TEST(Transform, ConstructorsAndAccessors)
{
    // The rotator takes pitch, yaw and roll, so this is a quarter turn about Z.
    const FTransform FromRotator(FRotator(0, 90, 0), FVector(1, 2, 3), FVector(2, 2, 2));
    // Zero tolerance, because the constructor has to give the same quaternion as the explicit
    // conversion. Reading the angles back involves rounding, hence the 1e-4 in the next check.
    EXPECT_TRUE(FromRotator.GetRotation().Equals(FRotator(0, 90, 0).Quaternion(), 0.0f));
    EXPECT_TRUE(NearlyEqual(FromRotator.Rotator(), FRotator(0, 90, 0), 1e-4f));
    EXPECT_EQ(FromRotator.GetTranslation(), FVector(1, 2, 3));
    EXPECT_EQ(FromRotator.GetScale3D(), FVector(2, 2, 2));

    const FTransform FromQuat(FRotator(0, 90, 0).Quaternion(), FVector(1, 2, 3), FVector(2, 2, 2));
    EXPECT_TRUE(FromQuat.Equals(FromRotator, 0.0f));
    EXPECT_EQ(FTransform(FVector(4, 5, 6)).GetLocation(), FVector(4, 5, 6));

    FTransform T;
    T.SetLocation(FVector(7, 8, 9));
    T.SetRotation(FRotator(10, 0, 0).Quaternion());
    T.SetScale3D(FVector(1, 2, 3));
    EXPECT_EQ(T.GetLocation(), FVector(7, 8, 9));
    EXPECT_TRUE(NearlyEqual(T.Rotator(), FRotator(10, 0, 0), 1e-4f));
    EXPECT_EQ(T.GetScale3D(), FVector(1, 2, 3));
    T.SetIdentity();
    EXPECT_TRUE(T.Equals(FTransform::Identity, 0.0f));
}

TEST(Transform, MapsPointsByScaleThenRotationThenTranslation)
{
    // The point (1, 1, 1) is scaled to (2, 3, 4), turned to (-3, 2, 4) because the yaw takes (x,
    // y) to (-y, x), then moved to (7, 2, 4). The vector forms leave out the move and the NoScale
    // forms the scale. The three scale factors differ so that scaling after the rotation would
    // give another result.
    const FTransform T(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 3, 4));
    EXPECT_TRUE(NearlyEqual(T.TransformPosition(FVector(1, 1, 1)), FVector(7, 2, 4), 1e-5f));
    EXPECT_TRUE(NearlyEqual(T.TransformVector(FVector(1, 1, 1)), FVector(-3, 2, 4), 1e-5f));
    EXPECT_TRUE(NearlyEqual(T.TransformPositionNoScale(FVector(1, 1, 1)), FVector(9, 1, 1), 1e-5f));
    EXPECT_TRUE(NearlyEqual(T.TransformVectorNoScale(FVector(1, 1, 1)), FVector(-1, 1, 1), 1e-5f));
    EXPECT_TRUE(NearlyEqual(T.GetScaledAxis(EAxis::X), FVector(0, 2, 0), 1e-5f));
    EXPECT_TRUE(NearlyEqual(T.GetUnitAxis(EAxis::Y), FVector(-1, 0, 0), 1e-5f));

    // Each inverse has to undo its own forward form in reverse order: move back, turn back, then
    // divide by the scale.
    for (const FVector& P : SamplePoints)
    {
        SCOPED_TRACE(testing::PrintToString(P));
        EXPECT_TRUE(NearlyEqual(T.InverseTransformPosition(T.TransformPosition(P)), P, 1e-4f));
        EXPECT_TRUE(NearlyEqual(T.InverseTransformVector(T.TransformVector(P)), P, 1e-4f));
        EXPECT_TRUE(NearlyEqual(T.InverseTransformPositionNoScale(T.TransformPositionNoScale(P)), P, 1e-4f));
        EXPECT_TRUE(NearlyEqual(T.InverseTransformVectorNoScale(T.TransformVectorNoScale(P)), P, 1e-4f));
    }
}

TEST(Transform, InverseMappingOfAFlattenedAxisGivesZero)
{
    // Subtracting the translation from (5, 7, 9) gives (4, 6, 8). X is halved to 2 and Z stays 8,
    // but Y has scale 0 and no inverse, so it must come out as 0 instead of the infinity a plain
    // division would give.
    const FTransform Flat(FQuat::Identity, FVector(1, 1, 1), FVector(2, 0, 1));
    EXPECT_EQ(Flat.InverseTransformPosition(FVector(5, 7, 9)), FVector(2, 0, 8));
    EXPECT_FALSE(Flat.Inverse().ContainsNaN());
}

TEST(Transform, ChildRelativeToARotatedScaledParent)
{
    // The parent's scale is uniform on purpose of the point check below: a rotated child under an
    // uneven scale would be sheared, which one rotation, translation and scale cannot express.
    const FTransform Parent(FRotator(0, 90, 0), FVector(100, 0, 0), FVector(2, 2, 2));
    const FTransform Child(FRotator(30, 0, 0), FVector(10, 0, 0), FVector(1.5f, 1.5f, 1.5f));
    // The left operand is applied first. The child's location (10, 0, 0) is doubled to (20, 0, 0),
    // turned to (0, 20, 0) and moved to (100, 20, 0); the scales multiply to 3.
    const FTransform World = Child * Parent;

    EXPECT_TRUE(NearlyEqual(World.GetLocation(), FVector(100, 20, 0), 1e-4f));
    EXPECT_TRUE(NearlyEqual(World.Rotator(), FRotator(30, 90, 0), 1e-3f));
    EXPECT_TRUE(NearlyEqual(World.GetScale3D(), FVector(3, 3, 3), 1e-6f));
    for (const FVector& P : SamplePoints)
    {
        SCOPED_TRACE(testing::PrintToString(P));
        EXPECT_TRUE(NearlyEqual(World.TransformPosition(P), Parent.TransformPosition(Child.TransformPosition(P)),
                                1e-3f));
    }

    FTransform Accumulated = Child;
    Accumulated *= Parent;
    EXPECT_TRUE(Accumulated.Equals(World, 0.0f));
    // Going back from world to parent space has to recover the child.
    EXPECT_TRUE(World.GetRelativeTransform(Parent).Equals(Child, 1e-4f));
}

TEST(Transform, InverseUndoesTheTransform)
{
    // A uniform scale again, since inverting scale then rotation gives rotation then scale, and
    // the two can be swapped only when the scale is the same on all axes.
    const FTransform T(FRotator(20, -40, 60), FVector(5, -6, 7), FVector(2, 2, 2));
    const FTransform Inverse = T.Inverse();
    EXPECT_TRUE((T * Inverse).Equals(FTransform::Identity, 1e-5f));
    EXPECT_TRUE((Inverse * T).Equals(FTransform::Identity, 1e-5f));
    for (const FVector& P : SamplePoints)
    {
        SCOPED_TRACE(testing::PrintToString(P));
        EXPECT_TRUE(NearlyEqual(Inverse.TransformPosition(T.TransformPosition(P)), P, 1e-4f));
        EXPECT_TRUE(NearlyEqual(Inverse.TransformPosition(P), T.InverseTransformPosition(P), 1e-4f));
    }
}

TEST(Transform, EqualsTreatsANegatedQuaternionAsTheSameRotation)
{
    const FQuat Q = FRotator(10, 20, 30).Quaternion();
    const FTransform A(Q, FVector(1, 2, 3));
    // A quaternion and its negation describe the same rotation, though a plain comparison of
    // components would call them different.
    const FTransform B(Q * -1.0f, FVector(1, 2, 3));
    EXPECT_TRUE(A.Equals(B));
    EXPECT_FALSE(A.Equals(FTransform(Q, FVector(1, 2, 3.01f))));
    EXPECT_FALSE(A.Equals(FTransform(Q, FVector(1, 2, 3), FVector(1, 1, 1.01f))));
}

TEST(Transform, MatrixFormMapsPointsAlike)
{
    // An uneven scale works here because the matrix of a single transform can hold it; nothing is
    // composed or inverted.
    const FTransform T(FRotator(20, -40, 60), FVector(5, -6, 7), FVector(1, 2, 3));
    const FMatrix WithScale = T.ToMatrixWithScale();
    const FMatrix NoScale = T.ToMatrixNoScale();
    for (const FVector& P : SamplePoints)
    {
        SCOPED_TRACE(testing::PrintToString(P));
        EXPECT_TRUE(NearlyEqual(WithScale.TransformPosition(P), T.TransformPosition(P), 1e-4f));
        EXPECT_TRUE(NearlyEqual(NoScale.TransformPosition(P), T.TransformPositionNoScale(P), 1e-4f));
    }
}

TEST(Box, StartsEmptyAndGrowsByPointsAndBoxes)
{
    FBox Box;
    EXPECT_FALSE(Box.IsValid);
    EXPECT_FALSE(FBox(ForceInit).IsValid);

    // The first point becomes both corners. Growing from a zeroed box instead would leave Min at
    // the origin.
    Box += FVector(1, 2, 3);
    EXPECT_TRUE(Box.IsValid);
    EXPECT_EQ(Box.Min, FVector(1, 2, 3));
    EXPECT_EQ(Box.Max, FVector(1, 2, 3));

    Box += FVector(-1, 5, 0);
    EXPECT_EQ(Box.Min, FVector(-1, 2, 0));
    EXPECT_EQ(Box.Max, FVector(1, 5, 3));

    // An empty box adds nothing; added to an empty box, a box is taken whole.
    FBox Unchanged = Box;
    Unchanged += FBox();
    EXPECT_EQ(Unchanged, Box);
    FBox Empty;
    Empty += Box;
    EXPECT_EQ(Empty, Box);

    // The + operator returns a new box and leaves Box as it was, which the check after the next
    // one relies on: its Min is still (-1, 2, 0).
    const FBox Union = Box + FBox(FVector(0, 0, -10), FVector(0.5f, 0.5f, 10));
    EXPECT_EQ(Union, FBox(FVector(-1, 0, -10), FVector(1, 5, 10)));
    EXPECT_EQ(Box + FVector(2, 2, 2), FBox(FVector(-1, 2, 0), FVector(2, 5, 3)));

    const FVector Points[] = {FVector(3, -1, 2), FVector(-2, 4, 0), FVector(0, 0, 5)};
    EXPECT_EQ(FBox(Points, 3), FBox(FVector(-2, -1, 0), FVector(3, 4, 5)));
    EXPECT_FALSE(FBox(Points, 0).IsValid);
    // A box of zero size at the origin is still a valid box, so it must not equal an empty one.
    EXPECT_NE(FBox(), FBox(FVector::ZeroVector, FVector::ZeroVector));
    EXPECT_EQ(FBox(), FBox(ForceInit));
}

TEST(Box, MeasuresExpandAndShift)
{
    const FBox Box(FVector(-1, 0, 2), FVector(3, 4, 4));
    EXPECT_EQ(Box.GetCenter(), FVector(1, 2, 3));
    // The extent is half the size, measured from the centre: a size of (4, 4, 2) gives (2, 2, 1).
    EXPECT_EQ(Box.GetExtent(), FVector(2, 2, 1));
    EXPECT_EQ(Box.GetSize(), FVector(4, 4, 2));
    EXPECT_EQ(Box.GetVolume(), 32.0f);
    FVector Center;
    FVector Extent;
    Box.GetCenterAndExtents(Center, Extent);
    EXPECT_EQ(Center, FVector(1, 2, 3));
    EXPECT_EQ(Extent, FVector(2, 2, 1));

    // The amount is added on both sides, so the size grows by twice as much. Below, X goes from -1
    // and 3 to -251 and 253.
    EXPECT_EQ(Box.ExpandBy(1.0f), FBox(FVector(-2, -1, 1), FVector(4, 5, 5)));
    EXPECT_EQ(Box.ExpandBy(FVector(250, 0, 10)), FBox(FVector(-251, 0, -8), FVector(253, 4, 14)));
    EXPECT_EQ(Box.ShiftBy(FVector(1, 1, 1)), FBox(FVector(0, 1, 3), FVector(4, 5, 5)));
    // Takes centre and extent, the same pair that GetCenterAndExtents gives out, and so rebuilds
    // the box.
    EXPECT_EQ(FBox::BuildAABB(FVector(1, 2, 3), FVector(2, 2, 1)), Box);

    // Growing or moving an empty box leaves it empty instead of making a box at the origin.
    EXPECT_FALSE(FBox().ExpandBy(100.0f).IsValid);
    EXPECT_FALSE(FBox().ShiftBy(FVector(1, 1, 1)).IsValid);
}

TEST(Box, InsideAndIntersectionTable)
{
    const FBox Box(FVector(-1920, -100, -1080), FVector(1920, 100, 1080));
    struct FCase
    {
        FVector Point;
        bool bInside;
        bool bInsideOrOn;
    };
    // IsInside is strict while IsInsideOrOn accepts the faces, so the two differ just for points
    // on a face, such as X = 1920 or Y = -100.
    const FCase Cases[] = {
        {FVector(0, 0, 0), true, true},
        {FVector(1920, 0, 0), false, true},
        {FVector(1921, 0, 0), false, false},
        {FVector(-1919.5f, 99, -1079), true, true},
        {FVector(0, -100, 0), false, true},
        {FVector(0, 0, 2000), false, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Point));
        EXPECT_EQ(Box.IsInside(Case.Point), Case.bInside);
        EXPECT_EQ(Box.IsInsideOrOn(Case.Point), Case.bInsideOrOn);
    }

    EXPECT_TRUE(Box.IsInside(FBox(FVector(-10, -10, -10), FVector(10, 10, 10))));
    // The inner box reaches the face at X = 1920, and the strict rule holds for boxes too.
    EXPECT_FALSE(Box.IsInside(FBox(FVector(-10, -10, -10), FVector(1920, 10, 10))));

    const FBox Unit(FVector(0, 0, 0), FVector(1, 1, 1));
    EXPECT_TRUE(Unit.Intersect(FBox(FVector(0.5f, 0.5f, 0.5f), FVector(2, 2, 2))));
    EXPECT_TRUE(Unit.Intersect(FBox(FVector(1, 0, 0), FVector(2, 1, 1)))); // touching faces
    EXPECT_FALSE(Unit.Intersect(FBox(FVector(1.01f, 0, 0), FVector(2, 1, 1))));
    // The boxes overlap in X and Y, but one gap is enough: Z ends at -2 and the unit box starts at
    // 0.
    EXPECT_FALSE(Unit.Intersect(FBox(FVector(0, 0, -3), FVector(1, 1, -2))));
    EXPECT_FALSE(FBox().Intersect(FBox()));
    EXPECT_FALSE(Unit.Intersect(FBox()));
}

TEST(Box, TransformByEnclosesTheTransformedCorners)
{
    const FBox Local(FVector(-1, -2, -3), FVector(1, 2, 3));
    const FTransform Transforms[] = {
        FTransform::Identity,
        FTransform(FVector(10, 20, 30)),
        FTransform(FRotator(0, 90, 0)),
        FTransform(FRotator(0, 45, 0), FVector(5, 0, 0)),
        FTransform(FRotator(30, -60, 10), FVector(-7, 3, 2), FVector(2, 0.5f, 3)),
        FTransform(FRotator(90, 0, 0), FVector::ZeroVector, FVector(1, 1, 2)),
    };
    for (const FTransform& T : Transforms)
    {
        SCOPED_TRACE(testing::PrintToString(T.Rotator()));
        // Starts empty so that the first corner sets both ends and the origin is not drawn in.
        FBox Hull;
        for (int32 Corner = 0; Corner < 8; ++Corner)
        {
            // Bits 0, 1 and 2 of Corner choose the maximum for X, Y and Z. Corner 5 is binary 101
            // and gives (1, -2, 3).
            const FVector Local3((Corner & 1) ? Local.Max.X : Local.Min.X, (Corner & 2) ? Local.Max.Y : Local.Min.Y,
                                 (Corner & 4) ? Local.Max.Z : Local.Min.Z);
            Hull += T.TransformPosition(Local3);
        }
        const FBox Transformed = Local.TransformBy(T);
        ASSERT_TRUE(Transformed.IsValid);
        EXPECT_TRUE(NearlyEqual(Transformed.Min, Hull.Min, 1e-4f));
        EXPECT_TRUE(NearlyEqual(Transformed.Max, Hull.Max, 1e-4f));
        // Compared exactly: the transform and matrix overloads have to arrive at the same floats.
        EXPECT_EQ(Local.TransformBy(T.ToMatrixWithScale()), Transformed);
    }

    // A quarter turn about Z swaps the X and Y extents, so (1, 2, 3) becomes (2, 1, 3).
    const FBox Turned = Local.TransformBy(FTransform(FRotator(0, 90, 0)));
    EXPECT_TRUE(NearlyEqual(Turned.GetExtent(), FVector(2, 1, 3), 1e-5f));
    EXPECT_FALSE(FBox().TransformBy(FTransform(FVector(1, 2, 3))).IsValid);
}

TEST(BoxSphereBounds, FromABoxAndTransformed)
{
    // A capsule of radius 34 and half-height 88: its local box and the sphere through its corners.
    const FVector Extent(34, 34, 88);
    const FBoxSphereBounds Local(FBox(-Extent, Extent));
    EXPECT_EQ(Local.Origin, FVector::ZeroVector);
    EXPECT_EQ(Local.BoxExtent, Extent);
    // The distance from the centre to a corner: the square root of 34² + 34² + 88² = 10056, about
    // 100.28.
    EXPECT_FLOAT_EQ(Local.SphereRadius, Extent.Size());
    EXPECT_EQ(Local.GetBox(), FBox(-Extent, Extent));

    // Pitched by 90 degrees the capsule lies along X.
    const FTransform Lying(FRotator(90, 0, 0), FVector(100, 0, 50), FVector(1, 1, 1));
    const FBoxSphereBounds World = Local.TransformBy(Lying);
    EXPECT_TRUE(NearlyEqual(World.Origin, FVector(100, 0, 50), 1e-4f));
    // The pitch swaps the X and Z extents. The radius stays, as turning and moving do not change a
    // sphere's size.
    EXPECT_TRUE(NearlyEqual(World.BoxExtent, FVector(88, 34, 34), 1e-3f));
    EXPECT_FLOAT_EQ(World.SphereRadius, Local.SphereRadius);

    // The radius grows with the largest axis scale.
    const FTransform Scaled(FQuat::Identity, FVector::ZeroVector, FVector(1, 3, 2));
    const FBoxSphereBounds Grown = Local.TransformBy(Scaled);
    EXPECT_TRUE(NearlyEqual(Grown.BoxExtent, FVector(34, 102, 176), 1e-3f));
    // The box grows per axis, to 34 * 3 = 102 and 88 * 2 = 176, but a sphere has a single radius
    // and must take the largest factor. The result is about 300.8, more than the grown box's
    // corner distance of about 206, so it is scaled and not measured anew.
    EXPECT_FLOAT_EQ(Grown.SphereRadius, Local.SphereRadius * 3.0f);

    // The given radius of 7 is below the corner distance of about 8.77, so a radius recomputed
    // from the box would show up in the last check.
    const FBoxSphereBounds Explicit(FVector(1, 2, 3), FVector(4, 5, 6), 7.0f);
    const FBoxSphereBounds Moved = Explicit.TransformBy(FTransform(FVector(10, 0, 0)).ToMatrixWithScale());
    EXPECT_EQ(Moved.Origin, FVector(11, 2, 3));
    EXPECT_EQ(Moved.BoxExtent, FVector(4, 5, 6));
    EXPECT_EQ(Moved.SphereRadius, 7.0f);
}
