/*
 * Converts between 8-bit and float colors. Building an FLinearColor from an FColor decodes R, G
 * and B from sRGB, ToFColor encodes them again on request, and ReinterpretAsLinear just divides by
 * 255. Alpha stays linear in both directions.
 */
#include "Math/Color.h"

namespace
{
float DecodeSRGB(uint8 Channel)
{
    const float C = static_cast<float>(Channel) / 255.0f;
    // Channel 10 gives C = 0.0392 and takes the straight segment; 11 gives 0.0431 and takes the
    // power curve.
    return C <= 0.04045f ? C / 12.92f : FMath::Pow((C + 0.055f) / 1.055f, 2.4f);
}

float EncodeSRGB(float Linear)
{
    return Linear <= 0.0031308f ? Linear * 12.92f : FMath::Pow(Linear, 1.0f / 2.4f) * 1.055f - 0.055f;
}

// A value in [0, 1] to 0..255, each of the 256 steps equally wide.
uint8 Quantize(float Unit)
{
    // 1.0 gives 255 and 0.5 gives 127; the clamp keeps the cast from wrapping.
    return static_cast<uint8>(FMath::Clamp(FMath::FloorToInt(Unit * 255.999f), 0, 255));
}
}

FLinearColor::FLinearColor(const FColor& Color)
    : R(DecodeSRGB(Color.R)), G(DecodeSRGB(Color.G)), B(DecodeSRGB(Color.B)),
      A(static_cast<float>(Color.A) / 255.0f)
{
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
    // Clamped first, so a NaN channel reads as 1.
    const FLinearColor Clamped = GetClamped();
    const auto Channel = [bSRGB](float Value) { return Quantize(bSRGB ? EncodeSRGB(Value) : Value); };
    return FColor(Channel(Clamped.R), Channel(Clamped.G), Channel(Clamped.B), Quantize(Clamped.A));
}

FLinearColor FColor::ReinterpretAsLinear() const
{
    return FLinearColor(static_cast<float>(R) / 255.0f, static_cast<float>(G) / 255.0f,
                        static_cast<float>(B) / 255.0f, static_cast<float>(A) / 255.0f);
}
