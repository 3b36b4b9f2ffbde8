/*
 * Checks the float vectors, the integer point and the vector's conversions to rotations and text
 * against values worked out by hand. Many inputs sit at a limit: lengths near the zero threshold,
 * a clamp at exactly the vector's size, division by zero, NaN components, directions straight up
 * and down. Larger groups run as tables of input and expected output. The text tests write a
 * vector with three decimals and read it back, with labels reordered, missing or followed by
 * something that is no number.
 */
#include "Containers/String.h"
#include "Math/IntPoint.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"
#include "MathTestHelpers.h"
#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Vector, DefaultIsZeroAndNamedVectorsPointAlongTheAxes)
{
    EXPECT_EQ(FVector(), FVector::ZeroVector);
    EXPECT_EQ(FVector(ForceInit), FVector::ZeroVector);
    EXPECT_EQ(FVector::UpVector, FVector(0, 0, 1));
    EXPECT_EQ(FVector::ForwardVector, FVector(1, 0, 0));
    EXPECT_EQ(FVector::RightVector, FVector(0, 1, 0));
    // A single float fills all three components.
    EXPECT_EQ(FVector::OneVector, FVector(1.0f));
    EXPECT_EQ(-FVector::UpVector, FVector::DownVector);
}

TEST(Vector, ArithmeticIsComponentWise)
{
    const FVector A(1, 2, 3);
    const FVector B(4, -5, 6);
    EXPECT_EQ(A + B, FVector(5, -3, 9));
    EXPECT_EQ(A - B, FVector(-3, 7, -3));
    EXPECT_EQ(A * B, FVector(4, -10, 18));
    EXPECT_EQ(B / A, FVector(4, -2.5f, 2));
    EXPECT_EQ(A * 2.0f, FVector(2, 4, 6));
    EXPECT_EQ(2.0f * A, FVector(2, 4, 6));
    EXPECT_EQ(B / 2.0f, FVector(2, -2.5f, 3));
    EXPECT_EQ(A + 1.0f, FVector(2, 3, 4));

    // Each step feeds the next: (5, -3, 9), then (4, -4, 8), then (8, -8, 16), then (4, -4, 8).
    FVector C = A;
    C += B;
    C -= FVector(1, 1, 1);
    C *= 2.0f;
    C /= FVector(2, 2, 2);
    EXPECT_EQ(C, FVector(4, -4, 8));
}

TEST(Vector, DotAndCrossProducts)
{
    const FVector A(1, 2, 3);
    const FVector B(4, -5, 6);
    // 1 * 4 + 2 * -5 + 3 * 6 = 12.
    EXPECT_EQ(A | B, 12.0f);
    EXPECT_EQ(FVector::DotProduct(A, B), 12.0f);
    // X is 2 * 6 - 3 * -5 = 27, Y is 3 * 4 - 1 * 6 = 6, Z is 1 * -5 - 2 * 4 = -13. The result is
    // perpendicular to both operands, hence the zero dot product below.
    EXPECT_EQ(A ^ B, FVector(27, 6, -13));
    EXPECT_EQ(FVector::CrossProduct(A, B), FVector(27, 6, -13));
    EXPECT_EQ((A ^ B) | A, 0.0f);

    // Fixes the sign of the product: forward, right, up in cyclic order give the next axis, and
    // swapping the operands would negate it.
    EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
    EXPECT_EQ(FVector::RightVector ^ FVector::UpVector, FVector::ForwardVector);
    EXPECT_EQ(FVector::UpVector ^ FVector::ForwardVector, FVector::RightVector);
}

TEST(Vector, SizesAndDistances)
{
    // Chosen for whole roots, 5 for (3, 4) and 13 for (3, 4, 12), so that exact comparison works.
    // The distance checks use points that differ by the same (3, 4, 12).
    const FVector V(3, 4, 12);
    EXPECT_EQ(V.Size(), 13.0f);
    EXPECT_EQ(V.SizeSquared(), 169.0f);
    EXPECT_EQ(V.Size2D(), 5.0f);
    EXPECT_EQ(V.SizeSquared2D(), 25.0f);
    EXPECT_EQ(FVector::Dist(FVector(1, 1, 1), FVector(4, 5, 13)), 13.0f);
    EXPECT_EQ(FVector::Distance(FVector(1, 1, 1), FVector(4, 5, 13)), 13.0f);
    EXPECT_EQ(FVector::DistSquared(FVector(1, 1, 1), FVector(4, 5, 13)), 169.0f);
    // The heights 100 and -7 must have no effect.
    EXPECT_EQ(FVector::Dist2D(FVector(1, 1, 100), FVector(4, 5, -7)), 5.0f);
}

TEST(Vector, GetSafeNormalTable)
{
    struct FCase
    {
        FVector In;
        FVector Out;
    };
    // The threshold applies to the squared length, so 1e-3 passes with 1e-6 while 1e-5 gives the
    // zero vector. The last row is 1 / √3 in each component.
    const FCase Cases[] = {
        {FVector(0, 0, 0), FVector(0, 0, 0)},
        {FVector(1e-5f, 0, 0), FVector(0, 0, 0)}, // squared size 1e-10 is below SMALL_NUMBER
        {FVector(1e-3f, 0, 0), FVector(1, 0, 0)},
        {FVector(3, 4, 0), FVector(0.6f, 0.8f, 0)},
        {FVector(0, 0, -7), FVector(0, 0, -1)},
        {FVector(2, 2, 2), FVector(0.57735027f)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.In));
        EXPECT_TRUE(NearlyEqual(Case.In.GetSafeNormal(), Case.Out, 1e-6f));
    }
    // The argument replaces the default threshold: a squared length of about 1 passes 0.5 and
    // gives the usual normal, 0.01 does not and gives zero.
    EXPECT_EQ(FVector(0.6f, 0.8f, 0).GetSafeNormal(0.5f), FVector(0.6f, 0.8f, 0).GetSafeNormal());
    EXPECT_EQ(FVector(0.1f, 0, 0).GetSafeNormal(0.5f), FVector::ZeroVector);
    // Z is dropped before the length is taken, so the 100 does not shrink X and Y: 3 / 5 and 4 /
    // 5.
    EXPECT_TRUE(NearlyEqual(FVector(3, 4, 100).GetSafeNormal2D(), FVector(0.6f, 0.8f, 0), 1e-6f));
}

TEST(Vector, NormalizeLeavesTinyVectorsAlone)
{
    FVector V(0, 3, 4);
    EXPECT_TRUE(V.Normalize());
    EXPECT_TRUE(NearlyEqual(V, FVector(0, 0.6f, 0.8f), 1e-6f));
    EXPECT_TRUE(V.IsNormalized());

    // Where GetSafeNormal returns a zero vector, Normalize returns false and keeps the old value,
    // so callers have to look at the result.
    FVector Tiny(1e-5f, 0, 0);
    EXPECT_FALSE(Tiny.Normalize());
    EXPECT_EQ(Tiny, FVector(1e-5f, 0, 0));
    EXPECT_FALSE(FVector(2, 0, 0).IsNormalized());
}

TEST(Vector, ClampingTable)
{
    // The length is 50, so a maximum of 10 scales by 0.2 to (6, -8, 0). At a maximum of 50 or more
    // the vector must come back exactly as it was, with no rounding from a needless scale.
    const FVector V(30, -40, 0);
    EXPECT_TRUE(NearlyEqual(V.GetClampedToMaxSize(10.0f), FVector(6, -8, 0), 1e-5f));
    EXPECT_EQ(V.GetClampedToMaxSize(50.0f), V);
    EXPECT_EQ(V.GetClampedToMaxSize(100.0f), V);
    EXPECT_EQ(V.GetClampedToMaxSize(0.0f), FVector::ZeroVector);
    // Clamps each component to ±35 on its own, so unlike the size clamp it can change the
    // direction.
    EXPECT_EQ(V.BoundToCube(35.0f), FVector(30, -35, 0));
    EXPECT_EQ(FVector(1, 5, -2).ComponentMin(FVector(3, 2, -4)), FVector(1, 2, -4));
    EXPECT_EQ(FVector(1, 5, -2).ComponentMax(FVector(3, 2, -4)), FVector(3, 5, -2));
    EXPECT_EQ(FVector(1, 5, -7).GetMax(), 5.0f);
    EXPECT_EQ(FVector(1, 5, -7).GetMin(), -7.0f);
    EXPECT_EQ(FVector(1, 5, -7).GetAbsMax(), 7.0f);
    EXPECT_EQ(FVector(1, -5, -7).GetAbs(), FVector(1, 5, 7));
}

TEST(Vector, ComparisonsUseTheirTolerances)
{
    EXPECT_TRUE(FVector(1e-4f, -1e-4f, 0).IsNearlyZero());
    EXPECT_FALSE(FVector(0, 0, 2e-4f).IsNearlyZero());
    // A component equal to the tolerance still counts as nearly zero.
    EXPECT_TRUE(FVector(0, 0, 0.5f).IsNearlyZero(0.5f));
    EXPECT_TRUE(FVector::ZeroVector.IsZero());
    // IsZero has no tolerance, so even 1e-30 is not zero.
    EXPECT_FALSE(FVector(0, 1e-30f, 0).IsZero());
    EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1.00005f, 2, 3)));
    EXPECT_FALSE(FVector(1, 2, 3).Equals(FVector(1, 2, 3.001f)));
    EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1, 2, 3.001f), 0.01f));
    EXPECT_NE(FVector(1, 2, 3), FVector(1, 2, 3.001f));
}

TEST(Vector, ContainsNaNFindsNaNsAndInfinities)
{
    EXPECT_FALSE(FVector(1, 2, 3).ContainsNaN());
    EXPECT_TRUE(FVector(1, std::numeric_limits<float>::quiet_NaN(), 3).ContainsNaN());
    EXPECT_TRUE(FVector(std::numeric_limits<float>::infinity(), 2, 3).ContainsNaN());
}

TEST(Vector, DivisionByZeroStaysIEEE)
{
    const FVector Result = FVector(1, -1, 0) / 0.0f;
    EXPECT_EQ(Result.X, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Result.Y, -std::numeric_limits<float>::infinity());
    // 0 / 0 is NaN, which compares unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(FMath::IsNaN(Result.Z));
}

TEST(Vector, IndexOperatorReadsAndWritesComponents)
{
    FVector V(1, 2, 3);
    EXPECT_EQ(V[0], 1.0f);
    EXPECT_EQ(V[1], 2.0f);
    EXPECT_EQ(V[2], 3.0f);
    V[1] = 7.0f;
    EXPECT_EQ(V, FVector(1, 7, 3));
}

// GoogleTest runs suites whose names end in DeathTest before the others.
TEST(VectorDeathTest, IndexOutOfRangeStops)
{
    FVector V(1, 2, 3);
    // The statement runs in a child process, which has to die with this text in its error output;
    // the test process goes on.
    EXPECT_DEATH((void)V[3], "Assertion failed");
}

TEST(Vector, RotationOfADirectionTable)
{
    struct FCase
    {
        FVector Direction;
        FRotator Expected;
    };
    // Yaw comes from X and Y, pitch from Z against the horizontal length, and the vector's own
    // length does not matter. For (-1, 0, -1) that is a yaw of 180 and a pitch of -45. Straight up
    // or down has no horizontal direction, and yaw is then expected to be 0; the zero vector gives
    // no rotation at all.
    const FCase Cases[] = {
        {FVector(1, 0, 0), FRotator(0, 0, 0)},
        {FVector(0, 1, 0), FRotator(0, 90, 0)},
        {FVector(0, -3, 0), FRotator(0, -90, 0)},
        {FVector(-1, 0, 0), FRotator(0, 180, 0)},
        {FVector(1, 1, 0), FRotator(0, 45, 0)},
        {FVector(1, 0, 1), FRotator(45, 0, 0)},
        {FVector(-1, 0, -1), FRotator(-45, 180, 0)},
        {FVector(0, 0, 5), FRotator(90, 0, 0)},
        {FVector(0, 0, -5), FRotator(-90, 0, 0)},
        {FVector(0, 0, 0), FRotator(0, 0, 0)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Direction));
        EXPECT_TRUE(NearlyEqual(Case.Direction.Rotation(), Case.Expected, 1e-4f));
        EXPECT_EQ(Case.Direction.ToOrientationRotator(), Case.Direction.Rotation());
        EXPECT_TRUE(Case.Direction.ToOrientationQuat().Equals(Case.Expected.Quaternion(), 1e-6f));
    }
}

TEST(Vector, ToStringWritesThreeDecimals)
{
    EXPECT_EQ(U8(FVector(100, 0, -250.5f).ToString()), "X=100.000 Y=0.000 Z=-250.500");
    // The third decimal is rounded, 1.23456 to 1.235, and negative zero keeps its sign in the
    // text.
    EXPECT_EQ(U8(FVector(-0.0f, 1.23456f, 12345.6789f).ToString()), "X=-0.000 Y=1.235 Z=12345.679");
}

TEST(Vector, InitFromStringReadsLabelsInOrder)
{
    // Labels may stand in another order in the text, as they are looked up by name. Success means
    // that the labels were found, not that numbers followed them: "X=abc" reads as 0 and still
    // returns true.
    const TInitFromStringCase<FVector> Cases[] = {
        {TEXT("X=100.000 Y=0.000 Z=-250.500"), FVector(100, 0, -250.5f), true},
        {TEXT("x=1.5 y=-2 z=3e2"), FVector(1.5f, -2, 300), true},
        {TEXT("Z=3 Y=2 X=1"), FVector(1, 2, 3), true},
        // A missing label stops the reading: the later components stay 0 though present.
        {TEXT("X=1 Z=3"), FVector(1, 0, 0), false},
        {TEXT("Y=2 Z=3"), FVector(0, 0, 0), false},
        {TEXT(""), FVector(0, 0, 0), false},
        // A label directly after a letter or digit is not the label.
        {TEXT("AX=9 X=1 Y=2 Z=3"), FVector(1, 2, 3), true},
        {TEXT("X=abc Y=2 Z=3"), FVector(0, 2, 3), true},
    };
    ExpectInitFromStringReads(Cases, FVector(9, 9, 9));
}

TEST(Vector, TextRoundTripKeepsThreeDecimals)
{
    // The first write drops what lies past three decimals: 123.4564 becomes 123.456 and -0.0004
    // becomes zero.
    const FVector Original(123.4564f, -0.0004f, 98765.4321f);
    FVector Read;
    ASSERT_TRUE(Read.InitFromString(Original.ToString()));
    EXPECT_TRUE(NearlyEqual(Read, FVector(123.456f, 0.0f, 98765.43f), 1e-3f));
    FVector Again;
    ASSERT_TRUE(Again.InitFromString(Read.ToString()));
    // The second trip starts from values already rounded, so it must lose nothing and is compared
    // exactly.
    EXPECT_EQ(Again, Read);
}

TEST(Vector2D, ArithmeticSizesAndNormals)
{
    const FVector2D A(3, 4);
    EXPECT_EQ(FVector2D(), FVector2D::ZeroVector);
    EXPECT_EQ(A + FVector2D(1, 1), FVector2D(4, 5));
    EXPECT_EQ(A - FVector2D(1, 1), FVector2D(2, 3));
    EXPECT_EQ(A * 2.0f, FVector2D(6, 8));
    EXPECT_EQ(2.0f * A, FVector2D(6, 8));
    EXPECT_EQ(A / 2.0f, FVector2D(1.5f, 2));
    EXPECT_EQ(A * FVector2D(2, 3), FVector2D(6, 12));
    EXPECT_EQ(A.Size(), 5.0f);
    EXPECT_EQ(FVector2D::DotProduct(A, FVector2D(1, 2)), 11.0f);
    // In two dimensions the cross product is a single number, here 1 * 1 - 0 * 0 = 1.
    EXPECT_EQ(FVector2D::CrossProduct(FVector2D(1, 0), FVector2D(0, 1)), 1.0f);
    EXPECT_EQ(FVector2D::Distance(FVector2D(1, 1), FVector2D(4, 5)), 5.0f);
    EXPECT_TRUE(A.GetSafeNormal().Equals(FVector2D(0.6f, 0.8f), 1e-6f));
    EXPECT_EQ(FVector2D(1e-5f, 0).GetSafeNormal(), FVector2D::ZeroVector);
    EXPECT_TRUE(FVector2D(1e-5f, 0).IsNearlyZero());
    EXPECT_EQ(A[1], 4.0f);
    // The second argument supplies Z.
    EXPECT_EQ(FVector(A, 7), FVector(3, 4, 7));
}

TEST(Vector2D, IntPointArithmeticAndConversion)
{
    const FIntPoint Resolution(1920, 1080);
    EXPECT_EQ(FIntPoint(), FIntPoint::ZeroValue);
    EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(INDEX_NONE, INDEX_NONE));
    EXPECT_EQ(Resolution + FIntPoint(80, 20), FIntPoint(2000, 1100));
    EXPECT_EQ(Resolution - FIntPoint(920, 80), FIntPoint(1000, 1000));
    EXPECT_EQ(Resolution * 2, FIntPoint(3840, 2160));
    EXPECT_EQ(Resolution / 2, FIntPoint(960, 540));
    // Integer division drops the fraction towards zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(FIntPoint(-7, 7) / 2, FIntPoint(-3, 3));
    EXPECT_EQ(Resolution.GetMax(), 1920);
    EXPECT_EQ(Resolution.GetMin(), 1080);
    EXPECT_EQ(Resolution[0], 1920);
    EXPECT_EQ(FIntPoint(3, 4).SizeSquared(), 25);
    EXPECT_EQ(FIntPoint(3, 9).ComponentMin(FIntPoint(5, 2)), FIntPoint(3, 2));
    EXPECT_EQ(FVector2D(Resolution), FVector2D(1920.0f, 1080.0f));
}
