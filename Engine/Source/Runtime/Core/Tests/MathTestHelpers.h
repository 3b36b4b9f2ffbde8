#pragma once

// Tolerant comparisons and printers for the math value types in test output.

#include "Containers/String.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "StringTestHelpers.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const FVector& V, std::ostream* Os)
{
    *Os << "(" << V.X << ", " << V.Y << ", " << V.Z << ")";
}

inline void PrintTo(const FRotator& R, std::ostream* Os)
{
    *Os << "(P=" << R.Pitch << " Y=" << R.Yaw << " R=" << R.Roll << ")";
}

inline void PrintTo(const FQuat& Q, std::ostream* Os)
{
    *Os << "(" << Q.X << ", " << Q.Y << ", " << Q.Z << ", " << Q.W << ")";
}

template <typename T>
::testing::AssertionResult NearlyEqual(const T& Actual, const T& Expected, float Tolerance)
{
    if (Actual.Equals(Expected, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(Actual) << " differs from "
                                         << ::testing::PrintToString(Expected) << " by more than " << Tolerance;
}

// Two rotators name the same orientation when their quaternions agree.
inline ::testing::AssertionResult SameOrientation(const FRotator& Actual, const FRotator& Expected, float Tolerance)
{
    if (Actual.Quaternion().Equals(Expected.Quaternion(), Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(Actual) << " is not the orientation "
                                         << ::testing::PrintToString(Expected);
}

// A row of an InitFromString table: the text, the value read from it, and whether every label was found.
template <typename ValueType>
struct TInitFromStringCase
{
    const TCHAR* Text;
    ValueType Expected;
    bool bAllRead;
};

// Reads each row's text into a value that starts out as Stale, so that a component the reading fails to reset
// shows up.
template <typename ValueType, SIZE_T NumCases>
void ExpectInitFromStringReads(const TInitFromStringCase<ValueType> (&Cases)[NumCases], const ValueType& Stale)
{
    for (const TInitFromStringCase<ValueType>& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Text));
        ValueType Value = Stale;
        EXPECT_EQ(Value.InitFromString(FString(Case.Text)), Case.bAllRead);
        EXPECT_EQ(Value, Case.Expected);
    }
}
