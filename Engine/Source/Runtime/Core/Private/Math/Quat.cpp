#include "Math/Quat.h"

#include "Math/Matrix.h"

FQuat::FQuat(const FVector& Axis, float AngleRad)
{
    float S, C;
    FMath::SinCos(&S, &C, 0.5f * AngleRad);
    X = S * Axis.X;
    Y = S * Axis.Y;
    Z = S * Axis.Z;
    W = C;
}

FQuat::FQuat(const FRotator& R)
{
    *this = R.Quaternion();
}

FQuat::FQuat(const FMatrix& M)
{
    *this = M.ToQuat();
}

void FQuat::Normalize(float Tolerance)
{
    const float SquareSum = SizeSquared();
    if (SquareSum >= Tolerance)
    {
        *this = *this * FMath::InvSqrt(SquareSum);
    }
    else
    {
        *this = Identity;
    }
}

FQuat FQuat::GetNormalized(float Tolerance) const
{
    FQuat Result = *this;
    Result.Normalize(Tolerance);
    return Result;
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance &&
                       FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
    const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance &&
                          FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
    return bSame || bNegated;
}

FVector FQuat::RotateVector(const FVector& V) const
{
    // V + 2W (Q x V) + 2 Q x (Q x V), with Q the vector part.
    const FVector Q(X, Y, Z);
    const FVector T = (Q ^ V) * 2.0f;
    return V + T * W + (Q ^ T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    return Inverse().RotateVector(V);
}

float FQuat::GetAngle() const
{
    return 2.0f * FMath::Acos(W);
}

FVector FQuat::GetRotationAxis() const
{
    const float S = FMath::Sqrt(FMath::Max(1.0f - W * W, 0.0f));
    if (S >= 0.0001f)
    {
        return FVector(X / S, Y / S, Z / S);
    }
    return FVector::ForwardVector;
}

void FQuat::ToAxisAndAngle(FVector& Axis, float& Angle) const
{
    Angle = GetAngle();
    Axis = GetRotationAxis();
}

float FQuat::AngularDistance(const FQuat& Q) const
{
    const float InnerProd = *this | Q;
    return FMath::Acos(2.0f * InnerProd * InnerProd - 1.0f);
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, float Alpha)
{
    const float RawCosom = Quat1 | Quat2;
    const float Cosom = FMath::Abs(RawCosom);

    float Scale0;
    float Scale1;
    if (Cosom < 0.9999f)
    {
        const float Omega = FMath::Acos(Cosom);
        const float InvSin = 1.0f / FMath::Sin(Omega);
        Scale0 = FMath::Sin((1.0f - Alpha) * Omega) * InvSin;
        Scale1 = FMath::Sin(Alpha * Omega) * InvSin;
    }
    else
    {
        // Nearly the same rotation: a straight blend is accurate and avoids 0 / 0.
        Scale0 = 1.0f - Alpha;
        Scale1 = Alpha;
    }

    // Q and -Q are one rotation; blend toward the nearer of the two.
    if (RawCosom < 0.0f)
    {
        Scale1 = -Scale1;
    }
    return (Quat1 * Scale0 + Quat2 * Scale1).GetNormalized();
}

FRotator FQuat::Rotator() const
{
    constexpr float RadToDeg = 180.0f / PI;

    // Forward axis (1 - 2(Y^2 + Z^2), 2(WZ + XY), 2(XZ - WY)): its Z gives the pitch,
    // its X and Y the yaw.
    const float SingularityTest = Z * X - W * Y;
    const float YawY = 2.0f * (W * Z + X * Y);
    const float YawX = 1.0f - 2.0f * (FMath::Square(Y) + FMath::Square(Z));

    // Beyond this the forward axis is within about 0.08 degrees of straight up or down.
    constexpr float SingularityThreshold = 0.4999995f;

    // Closer still to the pole the forward axis's horizontal part is rounding noise,
    // and the yaw it would give is arbitrary.
    constexpr float DegenerateHorizontalSquared = 1.e-10f;

    if (FMath::Abs(SingularityTest) <= SingularityThreshold)
    {
        return FRotator(FMath::Asin(2.0f * SingularityTest) * RadToDeg,
                        FMath::Atan2(YawY, YawX) * RadToDeg,
                        FMath::Atan2(-2.0f * (W * X + Y * Z), 1.0f - 2.0f * (FMath::Square(X) + FMath::Square(Y))) *
                            RadToDeg);
    }

    // At the poles only yaw minus roll (straight up) or yaw plus roll (straight
    // down) is defined; it equals +-2 atan2(X, W). Keep the yaw where the forward
    // axis still has one and derive the roll; otherwise put the whole turn in yaw.
    const float Sign = SingularityTest > 0.0f ? 1.0f : -1.0f;
    const float TwiceAtan = 2.0f * FMath::Atan2(X, W) * RadToDeg;
    const bool bDegenerate = FMath::Square(YawX) + FMath::Square(YawY) < DegenerateHorizontalSquared;

    FRotator Result;
    Result.Pitch = 90.0f * Sign;
    if (bDegenerate)
    {
        Result.Yaw = FRotator::NormalizeAxis(Sign * TwiceAtan);
        Result.Roll = 0.0f;
    }
    else
    {
        Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
        Result.Roll = FRotator::NormalizeAxis(Sign * Result.Yaw - TwiceAtan);
    }
    return Result;
}

FVector FQuat::Euler() const
{
    return Rotator().Euler();
}

FQuat FQuat::MakeFromEuler(const FVector& Euler)
{
    return FRotator::MakeFromEuler(Euler).Quaternion();
}
