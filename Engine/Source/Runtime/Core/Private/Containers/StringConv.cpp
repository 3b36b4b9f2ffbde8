/*
 * Converts between UTF-8 and UTF-16 without rejecting input: malformed parts become U+FFFD and
 * decoding goes on. Going to UTF-16, ClassifyLeadByte says what may follow a lead byte,
 * Utf8ToUtf16 gathers the bits, and AppendUtf16 writes one unit or a surrogate pair. Going back,
 * Utf16ToUtf8 joins the pairs and AppendUtf8 writes one to four bytes.
 */
#include "Containers/StringConv.h"

namespace
{
constexpr char32_t ReplacementCharacter = 0xFFFD;

// Does not check CodePoint: the caller must already have replaced surrogates and keep it at or
// below U+10FFFF.
void AppendUtf8(std::string& Out, char32_t CodePoint)
{
    if (CodePoint < 0x80)
    {
        Out.push_back(static_cast<char>(CodePoint));
    }
    else if (CodePoint < 0x800)
    {
        Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
        Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    }
    else if (CodePoint < 0x10000)
    {
        // U+20AC becomes E2 82 AC: 2 in the lead byte, then 0x02 and 0x2C in the low six bits of
        // the others.
        Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    }
    else
    {
        Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    }
}

// What a lead byte starts: the number of continuation bytes and the range
// allowed for the first of them (which rules out overlong forms, encoded
// surrogates and values above U+10FFFF). A negative count marks a byte that
// cannot start a sequence.
struct FLeadByte
{
    int32 ContinuationCount;
    uint8 SecondMin;
    uint8 SecondMax;
    char32_t InitialBits;
};

FLeadByte ClassifyLeadByte(uint8 Byte)
{
    if (Byte < 0x80)
    {
        return {0, 0x80, 0xBF, Byte};
    }
    // C0 and C1 are left out, as they could only start overlong forms of ASCII.
    if (Byte >= 0xC2 && Byte <= 0xDF)
    {
        return {1, 0x80, 0xBF, static_cast<char32_t>(Byte & 0x1F)};
    }
    if (Byte >= 0xE0 && Byte <= 0xEF)
    {
        // E0 followed by less than A0 would encode a value below 0x800, and ED followed by more
        // than 9F a surrogate.
        const uint8 Min = Byte == 0xE0 ? 0xA0 : 0x80;
        const uint8 Max = Byte == 0xED ? 0x9F : 0xBF;
        return {2, Min, Max, static_cast<char32_t>(Byte & 0x0F)};
    }
    if (Byte >= 0xF0 && Byte <= 0xF4)
    {
        // For F0 the floor keeps the value at 0x10000 or more; for F4 the ceiling keeps it at
        // 0x10FFFF or less.
        const uint8 Min = Byte == 0xF0 ? 0x90 : 0x80;
        const uint8 Max = Byte == 0xF4 ? 0x8F : 0xBF;
        return {3, Min, Max, static_cast<char32_t>(Byte & 0x07)};
    }
    return {-1, 0, 0, 0};
}
}

void FStringConv::AppendUtf16(std::u16string& Out, char32_t CodePoint)
{
    if ((CodePoint >= 0xD800 && CodePoint <= 0xDFFF) || CodePoint > 0x10FFFF)
    {
        CodePoint = ReplacementCharacter;
    }
    if (CodePoint < 0x10000)
    {
        Out.push_back(static_cast<char16_t>(CodePoint));
    }
    else
    {
        // U+1F600 leaves 0xF600, whose high ten bits give D83D and low ten bits DE00.
        CodePoint -= 0x10000;
        Out.push_back(static_cast<char16_t>(0xD800 + (CodePoint >> 10)));
        Out.push_back(static_cast<char16_t>(0xDC00 + (CodePoint & 0x3FF)));
    }
}

std::u16string FStringConv::Utf8ToUtf16(std::string_view Utf8)
{
    std::u16string Out;
    Out.reserve(Utf8.size());
    SIZE_T Index = 0;
    while (Index < Utf8.size())
    {
        const FLeadByte Lead = ClassifyLeadByte(static_cast<uint8>(Utf8[Index]));
        ++Index;
        if (Lead.ContinuationCount < 0)
        {
            FStringConv::AppendUtf16(Out, ReplacementCharacter);
            continue;
        }
        char32_t CodePoint = Lead.InitialBits;
        bool bComplete = true;
        for (int32 Continuation = 0; Continuation < Lead.ContinuationCount; ++Continuation)
        {
            const uint8 Min = Continuation == 0 ? Lead.SecondMin : 0x80;
            const uint8 Max = Continuation == 0 ? Lead.SecondMax : 0xBF;
            // Past the end this is 0, below every Min, so a cut-off sequence fails like a bad
            // byte.
            const uint8 Byte = Index < Utf8.size() ? static_cast<uint8>(Utf8[Index]) : 0;
            if (Byte < Min || Byte > Max)
            {
                // The offending byte is not consumed: it may start the next sequence.
                bComplete = false;
                break;
            }
            CodePoint = (CodePoint << 6) | (Byte & 0x3F);
            ++Index;
        }
        // E2 82 41 gives one U+FFFD for the first two bytes, then 'A' from the third.
        FStringConv::AppendUtf16(Out, bComplete ? CodePoint : ReplacementCharacter);
    }
    return Out;
}

std::string FStringConv::Utf16ToUtf8(std::u16string_view Utf16)
{
    std::string Out;
    Out.reserve(Utf16.size());
    for (SIZE_T Index = 0; Index < Utf16.size(); ++Index)
    {
        const char32_t Unit = Utf16[Index];
        const bool bHigh = Unit >= 0xD800 && Unit <= 0xDBFF;
        const bool bLow = Unit >= 0xDC00 && Unit <= 0xDFFF;
        if (bHigh && Index + 1 < Utf16.size() && Utf16[Index + 1] >= 0xDC00 && Utf16[Index + 1] <= 0xDFFF)
        {
            AppendUtf8(Out, 0x10000 + ((Unit - 0xD800) << 10) + (Utf16[Index + 1] - 0xDC00));
            ++Index;
        }
        else
        {
            // A surrogate without its partner becomes U+FFFD.
            AppendUtf8(Out, (bHigh || bLow) ? ReplacementCharacter : Unit);
        }
    }
    return Out;
}
