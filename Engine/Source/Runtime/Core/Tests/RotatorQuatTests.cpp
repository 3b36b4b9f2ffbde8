/*
 * Pins down the conventions of the rotation types: which way positive pitch, yaw and roll turn, in
 * which order they combine, and how rotators, quaternions, matrices and text convert into one
 * another. Rotators hold degrees, while the axis-angle constructor of the quaternion takes
 * radians. Expected values come from hand-worked tables, or from sending the constant
 * RoundTripRotators list through a conversion and back. One orientation can have several sets of
 * angles and two quaternions of opposite sign, so many checks compare orientations instead of raw
 * components. The tests share no mutable state and can run in any order.
 */
#include "Containers/String.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "MathTestHelpers.h"
#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Builds a turn straight from axis and angle, without going through FRotator, so it can serve as
// an independent reference for the rotator conversions. The callers pass unit axes. Positive
// angles are right-handed: about +Y, +Z goes to +X.
FQuat AxisTurnDegrees(const FVector& Axis, float Degrees)
{
    return FQuat(Axis, FMath::DegreesToRadians(Degrees));
}

// Rotators away from the poles, some outside (-180, 180].
const FRotator RoundTripRotators[] = {
    FRotator(0, 0, 0),       FRotator(30, 45, 60),    FRotator(-45, -170, 10), FRotator(89, 10, 20),
    FRotator(-89, 0, -179),  FRotator(10, -90, 170),  FRotator(0, 180, 0),     FRotator(-60, 135, -45),
    FRotator(45, 0, 90),     FRotator(5, 359, 1),     FRotator(-20, 720, -30), FRotator(70, -45, 180),
};
}

TEST(Rotator, RotatesVectorsTheEngineWay)
{
    struct FCase
    {
        const char* Name;
        FRotator Rotation;
        FVector In;
        // In turned by Rotation. The loop also uses it backwards, as the input that must unrotate
        // to In.
        FVector Out;
    };
    // Tilting a unit vector by 30 degrees leaves cos 30 = 0.866 along the ground and sin 30 = 0.5
    // in height.
    const float C30 = std::cos(FMath::DegreesToRadians(30.0f));
    // The combined rows fix the order. For (90, 0, 90), roll first takes +Z to +Y and pitch leaves
    // it there. Pitch first would give -X, which roll cannot move. Adding yaw 90 then carries +Y
    // on to -X.
    const FCase Cases[] = {
        {"yaw turns +X toward +Y", FRotator(0, 90, 0), FVector(1, 0, 0), FVector(0, 1, 0)},
        {"yaw -90 turns -X to +Y", FRotator(0, -90, 0), FVector(-1, 0, 0), FVector(0, 1, 0)},
        {"pitch tilts +X toward +Z", FRotator(90, 0, 0), FVector(1, 0, 0), FVector(0, 0, 1)},
        {"pitch 30 of forward", FRotator(30, 0, 0), FVector(1, 0, 0), FVector(C30, 0, 0.5f)},
        {"pitch 90 of up", FRotator(90, 0, 0), FVector(0, 0, 1), FVector(-1, 0, 0)},
        {"pitch -90 of up", FRotator(-90, 0, 0), FVector(0, 0, 1), FVector(1, 0, 0)},
        {"pitch -90 of forward (clockwise seen from +Y)", FRotator(-90, 0, 0), FVector(1, 0, 0),
         FVector(0, 0, -1)},
        {"pitch leaves Y", FRotator(37, 0, 0), FVector(0, 1, 0), FVector(0, 1, 0)},
        {"roll turns +Y toward -Z", FRotator(0, 0, 90), FVector(0, 1, 0), FVector(0, 0, -1)},
        {"roll turns +Z toward +Y", FRotator(0, 0, 90), FVector(0, 0, 1), FVector(0, 1, 0)},
        {"pitch then yaw", FRotator(30, 90, 0), FVector(1, 0, 0), FVector(0, C30, 0.5f)},
        {"roll before pitch", FRotator(90, 0, 90), FVector(0, 0, 1), FVector(0, 1, 0)},
        {"roll, then pitch, then yaw", FRotator(90, 90, 90), FVector(0, 0, 1), FVector(-1, 0, 0)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        EXPECT_TRUE(NearlyEqual(Case.Rotation.RotateVector(Case.In), Case.Out, 1e-6f));
        EXPECT_TRUE(NearlyEqual(Case.Rotation.Quaternion().RotateVector(Case.In), Case.Out, 1e-6f));
        EXPECT_TRUE(NearlyEqual(Case.Rotation.UnrotateVector(Case.Out), Case.In, 1e-6f));
        EXPECT_TRUE(NearlyEqual(Case.Rotation.Quaternion().UnrotateVector(Case.Out), Case.In, 1e-6f));
    }
}

TEST(Rotator, YawTurnsForwardOntoTheUnitCircle)
{
    // Yaws beyond one turn must work without being wrapped first: -1000 is the same heading as 80,
    // and 400 the same as 40.
    const float Yaws[] = {0.0f, 30.0f, 90.0f, -90.0f, 135.0f, 180.0f, -180.0f, 270.0f, 400.0f, -1000.0f};
    for (const float Yaw : Yaws)
    {
        SCOPED_TRACE(Yaw);
        const float Radians = FMath::DegreesToRadians(Yaw);
        const FVector Expected(std::cos(Radians), std::sin(Radians), 0.0f);
        EXPECT_TRUE(NearlyEqual(FRotator(0, Yaw, 0).RotateVector(FVector(1, 0, 0)), Expected, 1e-5f));
        EXPECT_TRUE(NearlyEqual(FRotator(0, Yaw, 0).Vector(), Expected, 1e-5f));
    }
}

// Roll turns about the forward axis itself, so it cannot change the direction that Vector()
// returns; the list has many nonzero rolls to show this.
TEST(Rotator, VectorIsTheRotatedForwardAxis)
{
    for (const FRotator& R : RoundTripRotators)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        EXPECT_TRUE(NearlyEqual(R.Vector(), R.RotateVector(FVector::ForwardVector), 1e-6f));
        EXPECT_TRUE(NearlyEqual(R.Vector(), R.Quaternion().GetForwardVector(), 1e-6f));
    }
}

TEST(Rotator, AxisRangesTable)
{
    struct FCase
    {
        float In;
        // Expected angle in the range from 0 up to 360.
        float Clamped;
        // Expected angle in (-180, 180]. The half turn belongs to the positive end, so -180 and
        // -540 both become 180.
        float Normalized;
    };
    const FCase Cases[] = {
        {0.0f, 0.0f, 0.0f},       {180.0f, 180.0f, 180.0f}, {-180.0f, 180.0f, 180.0f}, {190.0f, 190.0f, -170.0f},
        {-90.0f, 270.0f, -90.0f}, {360.0f, 0.0f, 0.0f},     {720.0f, 0.0f, 0.0f},      {370.0f, 10.0f, 10.0f},
        {-360.0f, 0.0f, 0.0f},    {540.0f, 180.0f, 180.0f}, {-540.0f, 180.0f, 180.0f}, {359.5f, 359.5f, -0.5f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.In);
        EXPECT_FLOAT_EQ(FRotator::ClampAxis(Case.In), Case.Clamped);
        EXPECT_FLOAT_EQ(FRotator::NormalizeAxis(Case.In), Case.Normalized);
    }
    // A tiny negative angle plus 360 rounds to 360 in single precision.
    EXPECT_EQ(FRotator::ClampAxis(-1e-7f), 360.0f);
    // Read in the signed range, the same tiny angle comes out as exactly 0, not as a full turn.
    EXPECT_EQ(FRotator::NormalizeAxis(-1e-7f), 0.0f);
}

TEST(Rotator, NormalizeClampAndEquals)
{
    // Each axis wraps by itself: 190 - 360 = -170, -190 + 360 = 170 and 540 - 360 = 180. Pitch is
    // treated like the others here and is not folded into -90 to 90; that happens when a
    // quaternion is read back.
    FRotator R(190, -190, 540);
    EXPECT_TRUE(NearlyEqual(R.GetNormalized(), FRotator(-170, 170, 180), 1e-4f));
    EXPECT_TRUE(NearlyEqual(R.Clamp(), FRotator(190, 170, 180), 1e-4f));
    EXPECT_EQ(R.GetDenormalized(), R.Clamp());
    // Normalize changes R in place, so it has to come after the checks that need the unwrapped
    // angles.
    R.Normalize();
    EXPECT_TRUE(NearlyEqual(R, FRotator(-170, 170, 180), 1e-4f));

    // Equals and IsNearlyZero compare around the circle.
    EXPECT_TRUE(FRotator(0, 180, 0).Equals(FRotator(0, -180, 0)));
    // The yaws are about 0.00006 degrees apart across the 360 seam, which the default tolerance
    // accepts. It rejects the 0.01 degrees of the next check, which passes only with a wider
    // tolerance.
    EXPECT_TRUE(FRotator(0, 359.99995f, 0).Equals(FRotator(0, 0, 0)));
    EXPECT_FALSE(FRotator(0, 10, 0).Equals(FRotator(0, 10.01f, 0)));
    EXPECT_TRUE(FRotator(0, 10, 0).Equals(FRotator(0, 10.01f, 0), 0.1f));
    EXPECT_TRUE(FRotator(360, -720, 0).IsNearlyZero());
    // Whole turns count as zero even in the strict test, whereas 0.001 degrees does not.
    EXPECT_TRUE(FRotator(360, -720, 0).IsZero());
    EXPECT_FALSE(FRotator(0, 0, 0.001f).IsZero());
    EXPECT_TRUE(FRotator::ZeroRotator.IsZero());
    EXPECT_EQ(FRotator(), FRotator::ZeroRotator);
}

TEST(Rotator, OperatorsAndEuler)
{
    EXPECT_EQ(FRotator(1, 2, 3) + FRotator(10, 20, 30), FRotator(11, 22, 33));
    EXPECT_EQ(FRotator(1, 2, 3) - FRotator(10, 20, 30), FRotator(-9, -18, -27));
    EXPECT_EQ(FRotator(1, 2, 3) * 2.0f, FRotator(2, 4, 6));
    FRotator R(1, 2, 3);
    R.Add(1, 1, 1);
    EXPECT_EQ(R, FRotator(2, 3, 4));
    // Euler vectors are ordered roll, pitch, yaw, while the FRotator constructor takes pitch, yaw,
    // roll. Swapping the two orders still compiles, so these values are all different on purpose
    // of telling the axes apart.
    EXPECT_EQ(FRotator(10, 20, 30).Euler(), FVector(30, 10, 20));
    EXPECT_EQ(FRotator::MakeFromEuler(FVector(30, 10, 20)), FRotator(10, 20, 30));
    EXPECT_TRUE(FQuat::MakeFromEuler(FVector(30, 10, 20)).Equals(FRotator(10, 20, 30).Quaternion(), 1e-7f));
    EXPECT_TRUE(NearlyEqual(FRotator(10, 20, 30).Quaternion().Euler(), FVector(30, 10, 20), 1e-4f));
}

// Undoing a rotation means undoing yaw, then pitch, then roll. Negating the three angles would
// keep the original order and fail for rotators that turn about several axes, such as (30, 45,
// 60).
TEST(Rotator, InverseUndoesTheRotation)
{
    for (const FRotator& R : RoundTripRotators)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        const FVector V(3, -4, 5);
        EXPECT_TRUE(NearlyEqual(R.GetInverse().RotateVector(R.RotateVector(V)), V, 1e-4f));
    }
}

TEST(Rotator, MakeFromXTable)
{
    struct FCase
    {
        FVector Direction;
        FRotator Expected;
    };
    // Directions need not have unit length: (3, 0, -3) gives pitch -45. At the two vertical rows
    // local Z must end on world +X. Pitch -90 takes it there by itself, but pitch 90 takes it to
    // -X, so that row needs roll 180 as well.
    const FCase Cases[] = {
        {FVector(1, 0, 0), FRotator(0, 0, 0)},
        {FVector(0, 1, 0), FRotator(0, 90, 0)},
        {FVector(0, -2, 0), FRotator(0, -90, 0)},
        {FVector(-1, 0, 0), FRotator(0, 180, 0)},
        {FVector(1, 1, 0), FRotator(0, 45, 0)},
        {FVector(1, 0, 1), FRotator(45, 0, 0)},
        {FVector(-1, 0, 1), FRotator(45, 180, 0)},
        {FVector(3, 0, -3), FRotator(-45, 0, 0)},
        // Straight up the up hint becomes world X, which turns the roll over.
        {FVector(0, 0, 1), FRotator(90, 0, 180)},
        {FVector(0, 0, -1), FRotator(-90, 0, 0)},
        {FVector(0, 0, 0), FRotator(0, 0, 0)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(Case.Direction));
        const FMatrix M = FRotationMatrix::MakeFromX(Case.Direction);
        EXPECT_TRUE(NearlyEqual(M.Rotator(), Case.Expected, 1e-4f));
        // A zero vector has no direction to compare with; its result is checked as the identity
        // after the loop.
        if (!Case.Direction.IsZero())
        {
            EXPECT_TRUE(NearlyEqual(M.Rotator().Vector(), Case.Direction.GetSafeNormal(), 1e-5f));
            // The direction check above cannot see roll, so the full orientation is compared too.
            EXPECT_TRUE(M.ToQuat().Equals(Case.Expected.Quaternion(), 1e-5f));
        }
    }
    EXPECT_TRUE(FRotationMatrix::MakeFromX(FVector::ZeroVector).ToQuat().Equals(FQuat::Identity));
}

// X is matched exactly and Z merely picks the roll around it, so a Z that is not perpendicular to
// X is honoured as far as X allows.
TEST(Rotator, MakeFromXZKeepsZAsCloseAsItCan)
{
    // Z tilted toward +Y: the right side goes down, a positive roll.
    EXPECT_TRUE(NearlyEqual(FRotationMatrix::MakeFromXZ(FVector(1, 0, 0), FVector(0, 1, 1)).Rotator(),
                            FRotator(0, 0, 45), 1e-4f));
    // Z is already perpendicular to X here, so no roll appears, and the length 2 of X has no
    // effect.
    EXPECT_TRUE(NearlyEqual(FRotationMatrix::MakeFromXZ(FVector(0, 2, 0), FVector(0, 0, 1)).Rotator(),
                            FRotator(0, 90, 0), 1e-4f));
    // A Z parallel to X, or none, falls back to the up hint of MakeFromX.
    EXPECT_TRUE(FRotationMatrix::MakeFromXZ(FVector(0, 0, 1), FVector(0, 0, 5))
                    .Equals(FRotationMatrix::MakeFromX(FVector(0, 0, 1))));
    EXPECT_TRUE(FRotationMatrix::MakeFromXZ(FVector(1, 1, 0), FVector::ZeroVector)
                    .Equals(FRotationMatrix::MakeFromX(FVector(1, 1, 0))));
}

TEST(Rotator, ToStringWritesSixDecimals)
{
    EXPECT_EQ(U8(FRotator(0, 90, 0).ToString()), "P=0.000000 Y=90.000000 R=0.000000");
    // The sign of a negative zero survives into the text, so R=-0.000000 is expected output.
    EXPECT_EQ(U8(FRotator(-12.5f, 0, -0.0f).ToString()), "P=-12.500000 Y=0.000000 R=-0.000000");
}

TEST(Rotator, InitFromStringReadsLabelsInOrder)
{
    // Labels match in either case. A missing label ends the reading: "P=10 R=30" keeps pitch 10,
    // stops at the absent Y and leaves roll 0 although R is there. The call then reports failure,
    // but the axes read so far stay set.
    const TInitFromStringCase<FRotator> Cases[] = {
        {TEXT("P=0.000000 Y=90.000000 R=0.000000"), FRotator(0, 90, 0), true},
        {TEXT("p=-45 y=10.5 r=180"), FRotator(-45, 10.5f, 180), true},
        {TEXT("P=10 R=30"), FRotator(10, 0, 0), false},
        {TEXT("Y=20 R=30"), FRotator(0, 0, 0), false},
        {TEXT("P=1 Y=2"), FRotator(1, 2, 0), false},
    };
    ExpectInitFromStringReads(Cases, FRotator(9, 9, 9));
}

TEST(Rotator, TextOfAReadBackRotationReadsToTheSameOrientation)
{
    for (const FRotator& R : RoundTripRotators)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        const FRotator Stored = R.Quaternion().Rotator();
        FRotator Read;
        // A failed read leaves nothing worth comparing, so this ends the whole test, including the
        // rotators still to come.
        ASSERT_TRUE(Read.InitFromString(Stored.ToString()));
        // Six decimals move an angle by at most 0.0000005 degrees, well inside this tolerance.
        EXPECT_TRUE(NearlyEqual(Read, Stored, 1e-5f));
        // Compared with R as an orientation, since the angles themselves may differ by whole
        // turns: yaw 720 is read back as 0.
        EXPECT_TRUE(SameOrientation(Read, R, 1e-5f));
    }
}

TEST(Quat, RotatorIsYawTimesPitchTimesRoll)
{
    for (const FRotator& R : RoundTripRotators)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        // The rightmost factor acts first, so this is roll, then pitch, then yaw. Pitch and roll
        // are negated because a positive turn about +Y takes +X to -Z and one about +X takes +Y to
        // +Z, both opposite to the rotator's sense.
        const FQuat Composed = AxisTurnDegrees(FVector::UpVector, R.Yaw) *
                               AxisTurnDegrees(FVector::RightVector, -R.Pitch) *
                               AxisTurnDegrees(FVector::ForwardVector, -R.Roll);
        EXPECT_TRUE(R.Quaternion().Equals(Composed, 1e-6f));
        EXPECT_TRUE(FQuat(R).Equals(Composed, 1e-6f));
    }
}

TEST(Quat, RotatorRoundTripsAwayFromThePoles)
{
    for (const FRotator& R : RoundTripRotators)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        const FRotator Back = R.Quaternion().Rotator();
        // A quaternion keeps no count of whole turns, so the comparison has to work around the
        // circle. At pitch 89 the forward axis has a horizontal length of just cos 89 = 0.017,
        // which magnifies rounding errors in yaw about 57 times and calls for a loose tolerance.
        EXPECT_TRUE(NearlyEqual(Back, R, 2e-3f));
        EXPECT_TRUE(NearlyEqual(FRotator(R.Quaternion()), R, 2e-3f));
        EXPECT_GE(Back.Pitch, -90.0f);
        EXPECT_LE(Back.Pitch, 90.0f);
    }
}

// A pitch read from a quaternion stays within -90 to 90. A turn of 100 therefore reads as pitch 80
// with yaw and roll 180: the nose points backwards and the body is upside down.
TEST(Quat, PitchPastTheVerticalFoldsBackWithYawAndRoll180)
{
    struct FCase
    {
        float Turn;
        float Pitch;
        // True where the turn leaves +X pointing backwards, that is where cos(Turn) is negative:
        // at 225 it is, at 300 it is not.
        bool bFolded;
    };
    const FCase Cases[] = {
        {0.0f, 0.0f, false},    {45.0f, 45.0f, false},  {-80.0f, -80.0f, false}, {100.0f, 80.0f, true},
        {135.0f, 45.0f, true},  {180.0f, 0.0f, true},   {225.0f, -45.0f, true},  {260.0f, -80.0f, true},
        {-100.0f, -80.0f, true}, {-180.0f, 0.0f, true}, {300.0f, -60.0f, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Turn);
        // An in-plane turn about world Y that tilts +X toward +Z.
        const FQuat Turn = AxisTurnDegrees(FVector::RightVector, -Case.Turn);
        const FRotator Read = Turn.Rotator();
        EXPECT_NEAR(Read.Pitch, Case.Pitch, 1e-3f);
        const float ExpectedYawAndRoll = Case.bFolded ? 180.0f : 0.0f;
        // A half turn may come back as 180 or -180, and a value near 0 as just under 360.
        // Normalizing and dropping the sign brings both cases to one number.
        EXPECT_NEAR(FMath::Abs(FRotator::NormalizeAxis(Read.Yaw)), ExpectedYawAndRoll, 1e-3f);
        EXPECT_NEAR(FMath::Abs(FRotator::NormalizeAxis(Read.Roll)), ExpectedYawAndRoll, 1e-3f);
        EXPECT_TRUE(SameOrientation(Read, FRotator(Case.Turn, 0, 0), 1e-5f));
    }
}

TEST(Quat, FourClockwiseQuarterTurnsComposeToIdentity)
{
    const FQuat Clockwise = FRotator(-90, 0, 0).Quaternion();
    const FQuat CounterClockwise = FRotator(90, 0, 0).Quaternion();

    // World-space turns: new = delta * current.
    FQuat Current = FQuat::Identity;
    // Starting from identity, the accumulated pitch runs -90, -180, -270, -360.
    Current = Clockwise * Current;
    EXPECT_TRUE(NearlyEqual(Current.GetForwardVector(), FVector(0, 0, -1), 1e-6f));
    EXPECT_TRUE(NearlyEqual(Current.Rotator(), FRotator(-90, 0, 0), 1e-4f));

    Current = Clockwise * Current;
    EXPECT_TRUE(NearlyEqual(Current.GetForwardVector(), FVector(-1, 0, 0), 1e-6f));
    // Upside down, yaw and roll may be 180 with either sign, so just the pitch is checked.
    EXPECT_NEAR(Current.Rotator().Pitch, 0.0f, 1e-4f);

    Current = Clockwise * Current;
    EXPECT_TRUE(NearlyEqual(Current.GetForwardVector(), FVector(0, 0, 1), 1e-6f));
    // Three clockwise quarters, -270 degrees, read back as pitch 90.
    EXPECT_TRUE(NearlyEqual(Current.Rotator(), FRotator(90, 0, 0), 1e-4f));

    Current = Clockwise * Current;
    // Four quarter turns multiply out to minus the identity, because a quaternion holds the half
    // angle and cos 180 = -1. Equals must accept both signs for this to pass.
    EXPECT_TRUE(Current.Equals(FQuat::Identity, 1e-6f));
    EXPECT_TRUE(Current.Rotator().IsNearlyZero(1e-4f));

    EXPECT_TRUE((CounterClockwise * Clockwise).Equals(FQuat::Identity, 1e-6f));
}

// At the poles yaw and roll turn about the same vertical line, so they cannot be told apart: (90,
// 0, 45) is the same orientation as (90, -45, 0), and (-90, 120, 30) the same as (-90, 150, 0).
// Only the pitch and the orientation as a whole are compared in the loop.
TEST(Quat, ReadsBackPoleOrientationsAsTheSameRotation)
{
    const FRotator Cases[] = {
        FRotator(90, 30, 0),   FRotator(90, 0, 45),    FRotator(-90, 120, 30),
        FRotator(90, -170, 100), FRotator(-90, 0, 0),  FRotator(90, 0, 0),
    };
    for (const FRotator& R : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        const FRotator Read = R.Quaternion().Rotator();
        // Exact equality: the pitch must snap to 90 or -90, not land close to it.
        EXPECT_EQ(Read.Pitch, R.Pitch);
        EXPECT_TRUE(SameOrientation(Read, R, 1e-5f));
    }
    // With roll 0 at the pole the rotator comes back as it was set.
    EXPECT_TRUE(NearlyEqual(FRotator(90, 30, 0).Quaternion().Rotator(), FRotator(90, 30, 0), 1e-3f));
    EXPECT_TRUE(NearlyEqual(FRotator(-90, -60, 0).Quaternion().Rotator(), FRotator(-90, -60, 0), 1e-3f));
}

TEST(Quat, ReadsBackNearPoleOrientationsKeepingTheirYaw)
{
    // Within the pole band the pitch snaps to 90 while the forward axis still has a
    // horizontal direction: the yaw is kept and the roll derived from it.
    const FRotator Cases[] = {FRotator(89.95f, 30, 20), FRotator(-89.95f, 120, -40), FRotator(89.97f, -100, 70),
                              FRotator(-89.97f, -15, 160)};
    for (const FRotator& R : Cases)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        const FRotator Read = R.Quaternion().Rotator();
        EXPECT_EQ(Read.Pitch, R.Pitch > 0.0f ? 90.0f : -90.0f);
        EXPECT_NEAR(Read.Yaw, R.Yaw, 0.1f);
        // Snapping 89.95 to 90 costs 0.05 degrees by itself, half of what is allowed here.
        EXPECT_LT(Read.Quaternion().AngularDistance(R.Quaternion()), FMath::DegreesToRadians(0.1f));
    }
}

TEST(Quat, RotateVectorFollowsAxisAngle)
{
    const FQuat AboutZ(FVector::UpVector, HALF_PI);
    EXPECT_TRUE(NearlyEqual(AboutZ.RotateVector(FVector(1, 0, 0)), FVector(0, 1, 0), 1e-6f));
    EXPECT_TRUE(NearlyEqual(AboutZ * FVector(0, 1, 0), FVector(-1, 0, 0), 1e-6f));
    EXPECT_TRUE(NearlyEqual(AboutZ.UnrotateVector(FVector(0, 1, 0)), FVector(1, 0, 0), 1e-6f));
    EXPECT_TRUE(NearlyEqual(AboutZ.Inverse().RotateVector(FVector(0, 1, 0)), FVector(1, 0, 0), 1e-6f));

    const FQuat AboutY(FVector::RightVector, HALF_PI);
    // This is the opposite of positive pitch, which takes +Z to -X; hence the minus sign wherever
    // a pitch is built from a turn about Y.
    EXPECT_TRUE(NearlyEqual(AboutY.RotateVector(FVector(0, 0, 1)), FVector(1, 0, 0), 1e-6f));

    EXPECT_TRUE(NearlyEqual(AboutZ.GetForwardVector(), FVector(0, 1, 0), 1e-6f));
    EXPECT_TRUE(NearlyEqual(AboutZ.GetRightVector(), FVector(-1, 0, 0), 1e-6f));
    EXPECT_TRUE(NearlyEqual(AboutZ.GetUpVector(), FVector(0, 0, 1), 1e-6f));
}

TEST(Quat, CompositionAppliesTheRightOperandFirst)
{
    const FQuat Yaw90 = FRotator(0, 90, 0).Quaternion();
    const FQuat Pitch90 = FRotator(90, 0, 0).Quaternion();
    // Pitch lifts +X to +Z, where yaw cannot move it. In the swapped product yaw takes +X to +Y
    // first, which pitch leaves alone.
    EXPECT_TRUE(NearlyEqual((Yaw90 * Pitch90).RotateVector(FVector(1, 0, 0)), FVector(0, 0, 1), 1e-6f));
    EXPECT_TRUE(NearlyEqual((Pitch90 * Yaw90).RotateVector(FVector(1, 0, 0)), FVector(0, 1, 0), 1e-6f));

    FQuat Accumulated = Yaw90;
    // The new factor goes on the right, so it acts before what was accumulated. Zero tolerance
    // demands the same result as the plain product.
    Accumulated *= Pitch90;
    EXPECT_TRUE(Accumulated.Equals(Yaw90 * Pitch90, 0.0f));
    EXPECT_TRUE((Yaw90 * Yaw90.Inverse()).Equals(FQuat::Identity, 1e-6f));
}

TEST(Quat, NormalizeAndEquals)
{
    EXPECT_EQ(FQuat(), FQuat::Identity);
    EXPECT_TRUE(FQuat::Identity.IsIdentity());

    const FQuat Q = FRotator(10, 20, 30).Quaternion();
    EXPECT_TRUE(Q.IsNormalized());
    // Negating the four components gives the same rotation.
    EXPECT_TRUE(Q.Equals(Q * -1.0f));
    EXPECT_FALSE(Q.Equals(FQuat::Identity));

    FQuat Scaled(0, 0, 2, 0);
    Scaled.Normalize();
    EXPECT_EQ(Scaled, FQuat(0, 0, 1, 0));
    // A zero quaternion has no direction to scale, so it becomes the identity instead of dividing
    // by zero.
    EXPECT_EQ(FQuat(0, 0, 0, 0).GetNormalized(), FQuat::Identity);
    EXPECT_FALSE(FQuat(0, 0, 2, 0).IsNormalized());
    EXPECT_FLOAT_EQ(FQuat(0, 3, 0, 4).Size(), 5.0f);
}

TEST(Quat, AngleAxisAndDistance)
{
    const FVector Axis = FVector(1, 2, 2).GetSafeNormal();
    const FQuat Q(Axis, 1.25f);
    FVector OutAxis;
    float OutAngle = 0.0f;
    Q.ToAxisAndAngle(OutAxis, OutAngle);
    EXPECT_NEAR(OutAngle, 1.25f, 1e-5f);
    EXPECT_TRUE(NearlyEqual(OutAxis, Axis, 1e-5f));

    EXPECT_EQ(FQuat::Identity.GetAngle(), 0.0f);
    // The identity has no axis of its own; the forward vector is the agreed answer.
    EXPECT_EQ(FQuat::Identity.GetRotationAxis(), FVector::ForwardVector);

    const FQuat Yaw90 = FRotator(0, 90, 0).Quaternion();
    EXPECT_NEAR(FQuat::Identity.AngularDistance(Yaw90), HALF_PI, 1e-5f);
    // Opposite signs mean the same rotation, so the distance is 0 and not a full turn.
    EXPECT_NEAR(Yaw90.AngularDistance(Yaw90 * -1.0f), 0.0f, 1e-3f);
}

TEST(Quat, SlerpBlendsAlongTheShorterArc)
{
    const FQuat Yaw90 = FRotator(0, 90, 0).Quaternion();
    EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, Yaw90, 0.0f).Equals(FQuat::Identity, 1e-6f));
    EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, Yaw90, 1.0f).Equals(Yaw90, 1e-6f));
    EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, Yaw90, 0.5f).Equals(FRotator(0, 45, 0).Quaternion(), 1e-6f));
    // With the sign flipped, a blend that ignored it would go the long way round, 270 degrees, and
    // stop halfway at yaw -135 instead of 45.
    EXPECT_TRUE(FQuat::Slerp(FQuat::Identity, Yaw90 * -1.0f, 0.5f).Equals(FRotator(0, 45, 0).Quaternion(), 1e-6f));
    // Nearly equal rotations blend without dividing by a vanishing sine.
    const FQuat Tiny = FRotator(0, 0.001f, 0).Quaternion();
    // The cosine of this half angle differs from 1 by about 4e-11, which single precision cannot
    // hold, so a sine derived from it would be 0.
    EXPECT_FALSE(FQuat::Slerp(FQuat::Identity, Tiny, 0.5f).ContainsNaN());
}

TEST(Quat, MatrixConversionsAgree)
{
    for (const FRotator& R : RoundTripRotators)
    {
        SCOPED_TRACE(testing::PrintToString(R));
        const FQuat Q = R.Quaternion();
        const FRotationMatrix M(R);
        EXPECT_TRUE(M.Equals(FRotationMatrix::Make(Q), 1e-6f));
        EXPECT_TRUE(M.ToQuat().Equals(Q, 1e-6f));
        EXPECT_TRUE(FQuat(FRotationMatrix::Make(Q)).Equals(Q, 1e-6f));
        EXPECT_TRUE(NearlyEqual(M.Rotator(), R, 2e-3f));
        const FVector V(3, -4, 5);
        EXPECT_TRUE(NearlyEqual(M.TransformVector(V), Q.RotateVector(V), 1e-5f));
        // The transpose of a pure rotation is its inverse.
        EXPECT_TRUE(NearlyEqual(M.GetTransposed().TransformVector(M.TransformVector(V)), V, 1e-5f));
    }
}

// Matrices combine in the opposite order to quaternions: here the left operand acts first.
TEST(Quat, MatrixProductAppliesTheLeftOperandFirst)
{
    FMatrix Translate;
    // Only the origin is set, so the results below rely on a default FMatrix being the identity.
    Translate.SetOrigin(FVector(10, 0, 0));
    const FMatrix Yaw90 = FRotationMatrix(FRotator(0, 90, 0));
    const FVector P(1, 0, 0);
    // Moving first gives (11, 0, 0), which yaw turns to (0, 11, 0). Turning first gives (0, 1, 0),
    // which then moves to (10, 1, 0).
    EXPECT_TRUE(NearlyEqual((Translate * Yaw90).TransformPosition(P), FVector(0, 11, 0), 1e-5f));
    EXPECT_TRUE(NearlyEqual((Yaw90 * Translate).TransformPosition(P), FVector(10, 1, 0), 1e-5f));
    // Directions ignore the translation.
    EXPECT_TRUE(NearlyEqual((Yaw90 * Translate).TransformVector(P), FVector(0, 1, 0), 1e-5f));
    EXPECT_EQ(FMatrix::Identity * Translate, Translate);
    EXPECT_EQ((Yaw90 * Translate).GetOrigin(), FVector(10, 0, 0));
}
