// FString::Printf: the type-checked printf-style formatter.

#include "Containers/String.h"

#include "Containers/StringConv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Widths and precisions above this are taken as this, so that a stray
// argument cannot make the formatter allocate without bound.
constexpr int32 MaxFieldSize = 10000;

// One parsed directive, from '%' to its conversion character. A Width or Precision of -1 means
// none was given, which differs from 0: %.0f asks for no decimals, %f for the default six.
struct FDirective
{
    bool bLeftAlign = false;
    bool bPlusSign = false;
    bool bSpaceSign = false;
    bool bZeroPad = false;
    bool bAlternate = false;
    int32 Width = -1;
    int32 Precision = -1;
    TCHAR Conversion = 0;
};

enum class EConversionClass
{
    Integer,
    Character,
    Float,
    Text,
    Pointer,
    Unknown,
};

// Decides which argument kinds WriteConversion accepts. '%' and 0, the value left when the format
// ends inside a directive, both fall to Unknown, so Run has to handle "%%" before it asks for the
// class.
EConversionClass ClassOf(TCHAR Conversion)
{
    switch (Conversion)
    {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
        return EConversionClass::Integer;
    case 'c':
        return EConversionClass::Character;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        return EConversionClass::Float;
    case 's':
        return EConversionClass::Text;
    case 'p':
        return EConversionClass::Pointer;
    default:
        return EConversionClass::Unknown;
    }
}

bool IsInteger(const FPrintfArg& Arg)
{
    return Arg.Kind == FPrintfArg::EKind::Signed || Arg.Kind == FPrintfArg::EKind::Unsigned;
}

bool IsText(const FPrintfArg& Arg)
{
    return Arg.Kind == FPrintfArg::EKind::String || Arg.Kind == FPrintfArg::EKind::Utf8String;
}

// The argument's bits as an unsigned number of the argument's own width, as C
// reads a negative int for %u or %x.
uint64 AsUnsigned(const FPrintfArg& Arg)
{
    if (Arg.Kind == FPrintfArg::EKind::Unsigned)
    {
        return Arg.UnsignedValue;
    }
    // A shift by 64 is undefined, so full-width values get their mask separately. A 32-bit -1 is
    // masked with 0xFFFFFFFF and gives 4294967295 rather than the 64-bit 18446744073709551615.
    const uint64 Mask = Arg.Bits >= 64 ? ~uint64(0) : (uint64(1) << Arg.Bits) - 1;
    return static_cast<uint64>(Arg.SignedValue) & Mask;
}

double AsDouble(const FPrintfArg& Arg)
{
    return Arg.Kind == FPrintfArg::EKind::Signed ? static_cast<double>(Arg.SignedValue)
                                                 : static_cast<double>(Arg.UnsignedValue);
}

// A float given for an integer conversion: truncated toward zero, clamped, NaN as 0.
FPrintfArg TruncateToInteger(double Value)
{
    if (std::isnan(Value))
    {
        return FPrintfArg(int64(0));
    }
    // 2^63: the first double above the int64 range.
    constexpr double Limit = 9223372036854775808.0;
    // The bounds are tested before the cast, because converting an out-of-range double to int64 is
    // undefined. The largest int64 has no exact double, hence >= 2^63; -2^63 has one and maps to
    // the minimum.
    if (Value >= Limit)
    {
        return FPrintfArg(std::numeric_limits<int64>::max());
    }
    return FPrintfArg(Value <= -Limit ? std::numeric_limits<int64>::min() : static_cast<int64>(Value));
}

// Walks the format once, appending literal text and converted arguments to Out. ParseDirective
// fills an FDirective, NextArg hands over the arguments in order, and WriteConversion picks a
// writer by conversion class and argument kind. A mismatch is reported, but formatting goes on.
// Args points into the caller's initializer_list, so the formatter must not outlive it, and Run
// may be called only once, since it moves Out away and uses up the arguments.
class FPrintfFormatter
{
public:
    FPrintfFormatter(const TCHAR* InFormat, std::initializer_list<FPrintfArg> InArgs)
        : Format(InFormat ? InFormat : TEXT(""))
        , Args(InArgs.begin())
        , ArgCount(static_cast<int32>(InArgs.size()))
    {
        if (!InFormat)
        {
            ReportMismatch();
        }
    }

    FString Run()
    {
        for (const TCHAR* Cursor = Format; *Cursor;)
        {
            if (*Cursor != '%')
            {
                Out.AppendChar(*Cursor++);
                continue;
            }
            const TCHAR* DirectiveStart = Cursor;
            FDirective Directive;
            ParseDirective(Cursor, Directive);
            if (Directive.Conversion == '%')
            {
                Out.AppendChar('%');
                continue;
            }
            // An unknown conversion takes no argument, so later directives still get theirs: "%y
            // %d" with 5 gives "%y 5". A lone '%' at the end is kept in the same way.
            const FPrintfArg* Arg = ClassOf(Directive.Conversion) == EConversionClass::Unknown ? nullptr : NextArg();
            if (!Arg)
            {
                // A bad conversion or a missing argument: keep the conversion as written.
                ReportMismatch();
                Out.Append(DirectiveStart, static_cast<int32>(Cursor - DirectiveStart));
                continue;
            }
            WriteConversion(Directive, *Arg);
        }
        if (NextArgIndex < ArgCount)
        {
            ReportMismatch();
        }
        return MoveTemp(Out);
    }

private:
    void ReportMismatch()
    {
        std::fprintf(stderr, "Printf: the arguments do not match the format \"%s\"\n", TCHAR_TO_UTF8(Format));
        const bool bPrintfArgumentsMatchFormat = false;
        (void)ensure(bPrintfArgumentsMatchFormat);
    }

    const FPrintfArg* NextArg() { return NextArgIndex < ArgCount ? &Args[NextArgIndex++] : nullptr; }

    static int32 ReadNumber(const TCHAR*& Cursor)
    {
        int32 Value = 0;
        for (; FChar::IsDigit(*Cursor); ++Cursor)
        {
            // Limiting after each digit keeps Value * 10 + 9 at or below 100009, so a long run of
            // digits cannot overflow. With no digits the result is 0, which makes "%.f" mean
            // precision 0 as in C.
            Value = std::min(Value * 10 + (*Cursor - '0'), MaxFieldSize);
        }
        return Value;
    }

    // A '*' width or precision: the next argument, which must be an integer.
    bool ReadStarArgument(int32& OutValue)
    {
        const FPrintfArg* Arg = NextArg();
        // An argument of the wrong kind has been used up all the same; the width or precision then
        // stays unset.
        if (!Arg || !IsInteger(*Arg))
        {
            ReportMismatch();
            return false;
        }
        // A large unsigned value is limited before the cast, which could otherwise turn it
        // negative and ask for left alignment.
        const int64 Value = Arg->Kind == FPrintfArg::EKind::Signed
            ? Arg->SignedValue
            : static_cast<int64>(std::min<uint64>(Arg->UnsignedValue, MaxFieldSize));
        OutValue = static_cast<int32>(std::clamp<int64>(Value, -MaxFieldSize, MaxFieldSize));
        return true;
    }

    // Reads from the '%' through the conversion character (Conversion stays 0 at the end of the format).
    void ParseDirective(const TCHAR*& Cursor, FDirective& Directive)
    {
        ++Cursor;
        // Flags may come in any order and repeat. A leading 0 is taken here, so in "%08d" it sets
        // bZeroPad and the width is 8.
        for (;; ++Cursor)
        {
            if (*Cursor == '-') { Directive.bLeftAlign = true; }
            else if (*Cursor == '+') { Directive.bPlusSign = true; }
            else if (*Cursor == ' ') { Directive.bSpaceSign = true; }
            else if (*Cursor == '0') { Directive.bZeroPad = true; }
            else if (*Cursor == '#') { Directive.bAlternate = true; }
            else { break; }
        }
        int32 StarValue = 0;
        if (*Cursor == '*')
        {
            ++Cursor;
            if (ReadStarArgument(StarValue))
            {
                // A negative width asks for left alignment.
                Directive.bLeftAlign = Directive.bLeftAlign || StarValue < 0;
                Directive.Width = std::abs(StarValue);
            }
        }
        else if (FChar::IsDigit(*Cursor))
        {
            Directive.Width = ReadNumber(Cursor);
        }
        if (*Cursor == '.')
        {
            ++Cursor;
            if (*Cursor == '*')
            {
                ++Cursor;
                // A negative precision counts as none.
                if (ReadStarArgument(StarValue) && StarValue >= 0)
                {
                    Directive.Precision = StarValue;
                }
            }
            else
            {
                Directive.Precision = ReadNumber(Cursor);
            }
        }
        // Length modifiers are skipped because each argument carries its own kind and size; "%d"
        // and "%lld" act alike.
        while (*Cursor == 'h' || *Cursor == 'l' || *Cursor == 'j' || *Cursor == 'z' || *Cursor == 't' || *Cursor == 'L')
        {
            ++Cursor;
        }
        if (*Cursor)
        {
            Directive.Conversion = *Cursor++;
        }
    }

    // Each accepted pairing writes and returns; a case that breaks out goes on to the report and
    // WriteInOwnForm. Numbers given for the other numeric class are reported too, but converted as
    // asked: "%d" with 2.9 writes 2.
    void WriteConversion(const FDirective& Directive, const FPrintfArg& Arg)
    {
        switch (ClassOf(Directive.Conversion))
        {
        case EConversionClass::Integer:
            if (IsInteger(Arg))
            {
                WriteInteger(Directive, Arg);
                return;
            }
            if (Arg.Kind == FPrintfArg::EKind::Float)
            {
                ReportMismatch();
                WriteInteger(Directive, TruncateToInteger(Arg.FloatValue));
                return;
            }
            break;
        case EConversionClass::Character:
            if (IsInteger(Arg))
            {
                WriteCharacter(Directive, Arg);
                return;
            }
            break;
        case EConversionClass::Float:
            if (Arg.Kind == FPrintfArg::EKind::Float)
            {
                WriteFloat(Directive, Arg.FloatValue);
                return;
            }
            if (IsInteger(Arg))
            {
                ReportMismatch();
                WriteFloat(Directive, AsDouble(Arg));
                return;
            }
            break;
        case EConversionClass::Text:
            if (IsText(Arg) || (Arg.Kind == FPrintfArg::EKind::Pointer && !Arg.PointerValue))
            {
                WriteText(Directive, Arg);
                return;
            }
            break;
        case EConversionClass::Pointer:
            if (Arg.Kind == FPrintfArg::EKind::Pointer || IsText(Arg))
            {
                WritePointer(Directive, Arg.PointerValue);
                return;
            }
            break;
        case EConversionClass::Unknown:
            break;
        }
        ReportMismatch();
        WriteInOwnForm(Directive, Arg);
    }

    // Takes the directive by value because it changes the conversion to suit the argument, while
    // width and flags still apply: "%5s" with 42 writes three spaces, then 42.
    void WriteInOwnForm(FDirective Directive, const FPrintfArg& Arg)
    {
        switch (Arg.Kind)
        {
        case FPrintfArg::EKind::Signed:
        case FPrintfArg::EKind::Unsigned:
            Directive.Conversion = 'd';
            WriteInteger(Directive, Arg);
            break;
        case FPrintfArg::EKind::Float:
            Directive.Conversion = 'g';
            WriteFloat(Directive, Arg.FloatValue);
            break;
        case FPrintfArg::EKind::String:
        case FPrintfArg::EKind::Utf8String:
            WriteText(Directive, Arg);
            break;
        case FPrintfArg::EKind::Pointer:
            WritePointer(Directive, Arg.PointerValue);
            break;
        }
    }

    // The narrow printf format for one conversion, with only the flags that are defined for it.
    static std::string NarrowFormat(const FDirective& Directive, const char* Length, char Conversion, bool bNumeric)
    {
        std::string Result = "%";
        if (Directive.bLeftAlign) { Result += '-'; }
        if (bNumeric)
        {
            if (Directive.bPlusSign) { Result += '+'; }
            if (Directive.bSpaceSign) { Result += ' '; }
            if (Directive.bZeroPad) { Result += '0'; }
            // C leaves '#' undefined for the decimal conversions.
            const bool bAlternateDefined = Conversion != 'd' && Conversion != 'i' && Conversion != 'u';
            if (Directive.bAlternate && bAlternateDefined) { Result += '#'; }
        }
        if (Directive.Width >= 0) { Result += std::to_string(Directive.Width); }
        if (bNumeric && Directive.Precision >= 0) { Result += '.'; Result += std::to_string(Directive.Precision); }
        Result += Length;
        Result += Conversion;
        return Result;
    }

    template <typename ValueType>
    void WriteNarrow(const std::string& NarrowFormatText, ValueType Value)
    {
        char Buffer[128];
        const int Length = std::snprintf(Buffer, sizeof(Buffer), NarrowFormatText.c_str(), Value);
        // snprintf returns the length it needed, even when the buffer was too small. The
        // comparison is strict because the terminator takes one byte, and signed so that a
        // negative error result appends nothing.
        if (Length < static_cast<int>(sizeof(Buffer)))
        {
            AppendAscii(Buffer, Length);
            return;
        }
        // Reached by wide fields or large %f values; MaxFieldSize bounds how much width and
        // precision can ask for here.
        std::vector<char> Large(static_cast<SIZE_T>(Length) + 1);
        std::snprintf(Large.data(), Large.size(), NarrowFormatText.c_str(), Value);
        AppendAscii(Large.data(), Length);
    }

    void AppendAscii(const char* Text, int Length)
    {
        for (int Index = 0; Index < Length; ++Index)
        {
            Out.AppendChar(static_cast<TCHAR>(Text[Index]));
        }
    }

    // The casts have to match the "ll" in the narrow format. The largest uint64 under %d prints
    // 18446744073709551615, not -1, and a 32-bit -1 under %x prints ffffffff.
    void WriteInteger(const FDirective& Directive, const FPrintfArg& Arg)
    {
        const char Conversion = static_cast<char>(Directive.Conversion);
        const bool bSigned = Conversion == 'd' || Conversion == 'i';
        if (bSigned && Arg.Kind == FPrintfArg::EKind::Signed)
        {
            WriteNarrow(NarrowFormat(Directive, "ll", 'd', true), static_cast<long long>(Arg.SignedValue));
        }
        else
        {
            // An unsigned value for %d is written as the value it is.
            WriteNarrow(NarrowFormat(Directive, "ll", bSigned ? 'u' : Conversion, true),
                        static_cast<unsigned long long>(AsUnsigned(Arg)));
        }
    }

    void WriteFloat(const FDirective& Directive, double Value)
    {
        WriteNarrow(NarrowFormat(Directive, "", static_cast<char>(Directive.Conversion), true), Value);
    }

    void WritePointer(const FDirective& Directive, const void* Value)
    {
        // The C library decides how a pointer looks; only width and left alignment are passed on.
        WriteNarrow(NarrowFormat(Directive, "", 'p', false), Value);
    }

    void WritePadded(const FDirective& Directive, const TCHAR* Text, int32 Length)
    {
        // Width counts UTF-16 units. An unset width of -1 or text longer than the field gives no
        // padding, and text is not cut here.
        const int32 Padding = std::max(Directive.Width - Length, 0);
        if (!Directive.bLeftAlign)
        {
            AppendSpaces(Padding);
        }
        Out.Append(Text, Length);
        if (Directive.bLeftAlign)
        {
            AppendSpaces(Padding);
        }
    }

    void AppendSpaces(int32 Count)
    {
        for (int32 Index = 0; Index < Count; ++Index)
        {
            Out.AppendChar(' ');
        }
    }

    void WriteText(const FDirective& Directive, const FPrintfArg& Arg)
    {
        // Text may point into Converted's buffer, so Converted must live until WritePadded has
        // run.
        FString Converted;
        const TCHAR* Text = TEXT("(null)");
        if (Arg.Kind == FPrintfArg::EKind::String && Arg.StringValue)
        {
            Text = Arg.StringValue;
        }
        else if (Arg.Kind == FPrintfArg::EKind::Utf8String && Arg.Utf8Value)
        {
            Converted = FString(Arg.Utf8Value);
            Text = *Converted;
        }
        // The whole text is measured before Precision cuts it, so it needs a terminator even with
        // "%.3s". The cut counts UTF-16 units, after any UTF-8 conversion.
        int32 Length = FCString::Strlen(Text);
        if (Directive.Precision >= 0)
        {
            Length = std::min(Length, Directive.Precision);
        }
        WritePadded(Directive, Text, Length);
    }

    // One character by its code; 0 writes nothing (a string holds no terminator characters).
    void WriteCharacter(const FDirective& Directive, const FPrintfArg& Arg)
    {
        // Kept apart because AsUnsigned hides the sign: an 8-bit -1 becomes 0xFF, a valid code.
        const bool bNegative = Arg.Kind == FPrintfArg::EKind::Signed && Arg.SignedValue < 0;
        const uint64 Code = AsUnsigned(Arg);
        std::u16string Encoded;
        if (Code != 0)
        {
            // Code is tested as 64 bits, since the cast alone would turn 0x100000041 into 'A'.
            FStringConv::AppendUtf16(Encoded, bNegative || Code > 0x10FFFF ? 0xFFFD : static_cast<char32_t>(Code));
        }
        // With code 0 the text is empty but the padding is still written, so "%3c" gives three
        // spaces.
        WritePadded(Directive, Encoded.c_str(), static_cast<int32>(Encoded.size()));
    }

    const TCHAR* Format;
    const FPrintfArg* Args;
    int32 ArgCount;
    // Shared by '*' and the conversions: "%*d" with 5 and 42 takes 5 as the width, then 42 as the
    // value.
    int32 NextArgIndex = 0;
    FString Out;
};
}

FString FString::PrintfImpl(const TCHAR* Format, std::initializer_list<FPrintfArg> Args)
{
    return FPrintfFormatter(Format, Args).Run();
}
