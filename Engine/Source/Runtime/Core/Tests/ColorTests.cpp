/*
 * Checks the two colour types, FLinearColor with float channels and FColor with 8-bit channels,
 * and the conversions between them. Building an FLinearColor from an FColor decodes sRGB, and
 * ToFColor(true) encodes it again; ReinterpretAsLinear and ToFColor(false) only rescale between 0
 * to 255 and 0 to 1. Alpha is rescaled on both paths and does not follow the sRGB curve.
 */
#include "Math/Color.h"

#include <gtest/gtest.h>

#include <limits>

// A default colour has alpha 0, but leaving out alpha next to given channels makes it opaque.
TEST(Color, DefaultsAndNamedColours)
{
    EXPECT_EQ(FLinearColor(), FLinearColor(0, 0, 0, 0));
    EXPECT_EQ(FLinearColor(ForceInit), FLinearColor(0, 0, 0, 0));
    EXPECT_EQ(FLinearColor::White, FLinearColor(1, 1, 1, 1));
    EXPECT_EQ(FLinearColor::Black, FLinearColor(0, 0, 0, 1));
    EXPECT_EQ(FLinearColor::Transparent, FLinearColor(0, 0, 0, 0));
    EXPECT_EQ(FLinearColor::Red, FLinearColor(1, 0, 0));
    EXPECT_EQ(FLinearColor(0.2f, 0.3f, 0.4f).A, 1.0f);

    EXPECT_EQ(FColor(), FColor(0, 0, 0, 0));
    EXPECT_EQ(FColor::Blue, FColor(0, 0, 255, 255));
    EXPECT_EQ(FColor::White, FColor(255, 255, 255));
    EXPECT_EQ(FColor(255, 185, 35).A, 255);
    EXPECT_NE(FColor::Red, FColor::Green);
}

TEST(Color, LinearArithmeticAndComparison)
{
    const FLinearColor A(0.5f, 0.25f, 1.0f, 1.0f);
    EXPECT_EQ(A * 2.0f, FLinearColor(1.0f, 0.5f, 2.0f, 2.0f));
    EXPECT_EQ(2.0f * A, A * 2.0f);
    EXPECT_EQ(A / 2.0f, FLinearColor(0.25f, 0.125f, 0.5f, 0.5f));
    EXPECT_EQ(A + A, A * 2.0f);
    // Alpha takes part in the arithmetic too, so the difference is fully transparent and not
    // opaque black.
    EXPECT_EQ(A - A, FLinearColor::Transparent);
    EXPECT_EQ(A * FLinearColor(0, 1, 0.5f, 1), FLinearColor(0, 0.25f, 0.5f, 1));
    // The default tolerance accepts a difference of 0.00005 but not one of 0.01.
    EXPECT_TRUE(A.Equals(FLinearColor(0.50005f, 0.25f, 1.0f, 1.0f)));
    EXPECT_FALSE(A.Equals(FLinearColor(0.51f, 0.25f, 1.0f, 1.0f)));
    EXPECT_EQ(FLinearColor(2, -1, 0.5f, 3).GetClamped(), FLinearColor(1, 0, 0.5f, 1));
    EXPECT_EQ(FMath::Lerp(FLinearColor::Black, FLinearColor::White, 0.5f), FLinearColor(0.5f, 0.5f, 0.5f, 1));
}

TEST(Color, SRGBDecodingTable)
{
    struct FCase
    {
        uint8 Channel;
        float Linear;
    };
    // Channel 10 lies on the straight part of the sRGB curve: 10 / 255 / 12.92 = 0.003035. The
    // values 128 and 185 lie on its power part.
    const FCase Cases[] = {
        {0, 0.0f}, {10, 0.0030352699f}, {128, 0.21586050f}, {185, 0.48514994f}, {255, 1.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(static_cast<int32>(Case.Channel));
        const FLinearColor Decoded(FColor(Case.Channel, Case.Channel, Case.Channel, Case.Channel));
        EXPECT_NEAR(Decoded.R, Case.Linear, 1e-6f);
        EXPECT_NEAR(Decoded.B, Case.Linear, 1e-6f);
        // Alpha is linear already.
        EXPECT_FLOAT_EQ(Decoded.A, static_cast<float>(Case.Channel) / 255.0f);
    }
}

TEST(Color, EveryChannelValueSurvivesTheSRGBRoundTrip)
{
    for (int32 Value = 0; Value < 256; ++Value)
    {
        const uint8 Channel = static_cast<uint8>(Value);
        // Green runs against the other channels, so a mix-up with them would show.
        const FColor Original(Channel, static_cast<uint8>(255 - Value), Channel, Channel);
        EXPECT_EQ(FLinearColor(Original).ToFColor(true), Original) << Value;
        EXPECT_EQ(Original.ReinterpretAsLinear().ToFColor(false), Original) << Value;
    }
}

TEST(Color, ToFColorClampsAndQuantises)
{
    // 0.5 becomes 127: 127.5 is not rounded up to 128.
    EXPECT_EQ(FLinearColor(0.5f, 0.0f, 1.0f, 0.5f).ToFColor(false), FColor(127, 0, 255, 127));
    EXPECT_EQ(FLinearColor(2.0f, -1.0f, 1.5f, -0.5f).ToFColor(false), FColor(255, 0, 255, 0));
    EXPECT_EQ(FLinearColor(2.0f, -1.0f, 1.5f, 7.0f).ToFColor(true), FColor(255, 0, 255, 255));
    // sRGB encoding lifts the mid tones; alpha stays linear.
    EXPECT_EQ(FLinearColor(0.21586050f, 0.21586050f, 0.21586050f, 0.5f).ToFColor(true), FColor(128, 128, 128, 127));
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // NaN must end up at a defined value, since converting it straight to an integer is undefined
    // in C++.
    EXPECT_EQ(FLinearColor(NaN, 0, 0, 1).ToFColor(false).R, 255);
    EXPECT_EQ(FColor(255, 0, 51, 102).ReinterpretAsLinear(), FLinearColor(1.0f, 0.0f, 0.2f, 0.4f));
}
