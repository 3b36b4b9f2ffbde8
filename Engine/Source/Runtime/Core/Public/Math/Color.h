/*
 * Colour arithmetic is done on floats, and 8-bit values are the storage form. FLinearColor and
 * FColor convert into each other: the explicit constructor and ToFColor(true) go through the sRGB
 * curve, while ReinterpretAsLinear and ToFColor(false) leave it out. A value must go back the way
 * it came, or its brightness shifts. The float operators treat alpha like any other channel and
 * never clamp, so sums may leave [0, 1] until GetClamped or ToFColor brings them back.
 */
#pragma once

// Colours: FLinearColor holds linear floats (R, G, B, A), FColor 8-bit sRGB
// channels. A default-made colour of either kind is (0, 0, 0, 0).

#include "CoreTypes.h"
#include "Math/MathUtility.h"

// Declared ahead because FLinearColor names FColor in its constructor and as the return type of
// ToFColor; an incomplete type is enough for those declarations.
struct FColor;

struct FLinearColor
{
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    // Only declared here, since the class is still incomplete inside its own body; the values
    // follow at the end of the header.
    static const FLinearColor White;
    static const FLinearColor Gray;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
    static const FLinearColor Yellow;

    constexpr FLinearColor() = default;
    constexpr explicit FLinearColor(EForceInit) {}
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}

    // Decodes the sRGB colour channels; alpha is taken as it stands (divided by 255).
    explicit FLinearColor(const FColor& Color);

    // Exact float comparison: a colour with a NaN channel is unequal even to itself. Use Equals
    // for computed values.
    [[nodiscard]] constexpr bool operator==(const FLinearColor& C) const
    {
        return R == C.R && G == C.G && B == C.B && A == C.A;
    }
    [[nodiscard]] constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }

    [[nodiscard]] constexpr FLinearColor operator+(const FLinearColor& C) const
    {
        return {R + C.R, G + C.G, B + C.B, A + C.A};
    }
    [[nodiscard]] constexpr FLinearColor operator-(const FLinearColor& C) const
    {
        return {R - C.R, G - C.G, B - C.B, A - C.A};
    }
    [[nodiscard]] constexpr FLinearColor operator*(const FLinearColor& C) const
    {
        return {R * C.R, G * C.G, B * C.B, A * C.A};
    }
    // Alpha is scaled too: White * 0.5f is (0.5, 0.5, 0.5, 0.5), which is not Gray, whose alpha is
    // 1.
    [[nodiscard]] constexpr FLinearColor operator*(float Scale) const
    {
        return {R * Scale, G * Scale, B * Scale, A * Scale};
    }
    // Scale must not be 0 if the result is to stay finite.
    [[nodiscard]] constexpr FLinearColor operator/(float Scale) const
    {
        return {R / Scale, G / Scale, B / Scale, A / Scale};
    }

    constexpr FLinearColor& operator+=(const FLinearColor& C) { return *this = *this + C; }
    constexpr FLinearColor& operator*=(float Scale) { return *this = *this * Scale; }

    // The comparison is strict and made per channel, so a Tolerance of 0 yields false even for
    // identical colours.
    [[nodiscard]] bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance &&
               FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
    }

    // Every channel clamped to [InMin, InMax].
    [[nodiscard]] constexpr FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
    {
        // For example, (2, -1, 0.5, 1) becomes (1, 0, 0.5, 1) with the default range.
        return {FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
                FMath::Clamp(A, InMin, InMax)};
    }

    // Channels clamped to [0, 1] and quantised to 8 bits; with bSRGB the colour
    // channels are sRGB-encoded first (alpha never is).
    [[nodiscard]] FColor ToFColor(bool bSRGB) const;
};

[[nodiscard]] constexpr FLinearColor operator*(float Scale, const FLinearColor& C)
{
    return C * Scale;
}

struct FColor
{
    uint8 R = 0;
    uint8 G = 0;
    uint8 B = 0;
    uint8 A = 0;

    static const FColor White;
    static const FColor Black;
    static const FColor Transparent;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Cyan;
    static const FColor Magenta;

    constexpr FColor() = default;
    constexpr explicit FColor(EForceInit) {}
    // Wider integers passed in parentheses wrap modulo 256, so 256 arrives as 0; clamp before the
    // call.
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : R(InR), G(InG), B(InB), A(InA) {}

    // Compares all four channels; C++20 derives != from it.
    [[nodiscard]] constexpr bool operator==(const FColor& C) const = default;

    // The channels divided by 255, without sRGB decoding.
    [[nodiscard]] FLinearColor ReinterpretAsLinear() const;
};

// Being inline, these definitions may appear in every source file that includes the header; being
// constexpr, they are ready before any dynamic initialisation runs.
inline constexpr FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f, 1.0f);
// Half intensity in linear light, which sRGB encoding turns into about 0.735.
inline constexpr FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f, 1.0f);
inline constexpr FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f, 1.0f);

inline constexpr FColor FColor::White(255, 255, 255, 255);
inline constexpr FColor FColor::Black(0, 0, 0, 255);
// Differs from Black only in alpha, and equals a default-made FColor.
inline constexpr FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr FColor FColor::Red(255, 0, 0, 255);
inline constexpr FColor FColor::Green(0, 255, 0, 255);
inline constexpr FColor FColor::Blue(0, 0, 255, 255);
inline constexpr FColor FColor::Yellow(255, 255, 0, 255);
inline constexpr FColor FColor::Cyan(0, 255, 255, 255);
inline constexpr FColor FColor::Magenta(255, 0, 255, 255);
