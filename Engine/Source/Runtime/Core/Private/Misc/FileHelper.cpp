/*
 * Loads and saves whole files as bytes, text or lines, and moves a file out of the way under a
 * free name. Loading passes the bytes through BufferToString, which picks the encoding from the
 * byte order mark, and the line reader splits the decoded text. Saving runs the other way: Encode
 * turns the text into bytes and SaveArrayToFile hands them to the file manager's ReplaceFile.
 */
#include "Misc/FileHelper.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"

#include <string>
#include <string_view>

namespace
{
// Largest number of numbered aside names tried before MoveFileAside gives up.
constexpr int32 MaxAsideNumber = 10000;

// Expects the bytes after the mark. The pair 41 00 gives 0x0041, the letter A, in little-endian
// order; big-endian order needs 00 41 for the same letter.
FString DecodeUtf16(const uint8* Bytes, int32 Size, bool bBigEndian)
{
    std::u16string Text;
    Text.reserve(static_cast<SIZE_T>(Size / 2 + 1));
    for (int32 Index = 0; Index + 1 < Size; Index += 2)
    {
        const uint32 First = Bytes[Index];
        const uint32 Second = Bytes[Index + 1];
        Text.push_back(static_cast<TCHAR>(bBigEndian ? (First << 8) | Second : (Second << 8) | First));
    }
    // A last byte without a partner cannot form a unit, so it becomes the replacement character
    // instead of vanishing silently.
    if (Size % 2 != 0)
    {
        Text.push_back(u'\uFFFD');
    }
    return FString(MoveTemp(Text));
}

// The low byte goes first to match the FF FE mark that Encode puts in front: 0x20AC becomes AC 20.
void AppendUtf16LittleEndian(TArray<uint8>& Bytes, const FString& String)
{
    for (const TCHAR Char : String)
    {
        Bytes.Add(static_cast<uint8>(Char & 0xFF));
        Bytes.Add(static_cast<uint8>(Char >> 8));
    }
}

void AppendUtf8(TArray<uint8>& Bytes, const FString& String)
{
    const std::string Utf8 = FStringConv::ToUtf8(String);
    Bytes.Append(reinterpret_cast<const uint8*>(Utf8.data()), static_cast<int32>(Utf8.size()));
}

bool IsAllAscii(const FString& String)
{
    for (const TCHAR Char : String)
    {
        if (Char >= 128)
        {
            return false;
        }
    }
    return true;
}

TArray<uint8> Encode(const FString& String, FFileHelper::EEncodingOptions Encoding)
{
    using EEncodingOptions = FFileHelper::EEncodingOptions;
    // The test is for ASCII, not for the 256 values ForceAnsi can hold, because a file without a
    // mark is read as UTF-8 and only ASCII has the same bytes there. Text with 0xE9 is therefore
    // saved as UTF-16.
    if (Encoding == EEncodingOptions::AutoDetect)
    {
        Encoding = IsAllAscii(String) ? EEncodingOptions::ForceAnsi : EEncodingOptions::ForceUnicode;
    }

    TArray<uint8> Bytes;
    switch (Encoding)
    {
    case EEncodingOptions::ForceAnsi:
        Bytes.Reserve(String.Len());
        for (const TCHAR Char : String)
        {
            // Characters from 256 up do not fit in one byte and are replaced by a question mark.
            Bytes.Add(Char < 256 ? static_cast<uint8>(Char) : static_cast<uint8>('?'));
        }
        break;
    case EEncodingOptions::ForceUnicode:
        // Two bytes for the mark and two for each UTF-16 unit.
        Bytes.Reserve(2 + 2 * String.Len());
        Bytes.Append({0xFF, 0xFE});
        AppendUtf16LittleEndian(Bytes, String);
        break;
    case EEncodingOptions::ForceUTF8:
        Bytes.Append({0xEF, 0xBB, 0xBF});
        AppendUtf8(Bytes, String);
        break;
    case EEncodingOptions::ForceUTF8WithoutBOM:
    case EEncodingOptions::AutoDetect:
        AppendUtf8(Bytes, String);
        break;
    }
    return Bytes;
}
}

// Without a UTF-16 mark the bytes are taken as UTF-8, with or without its own three-byte mark. The
// size checks come first so that short or empty input is not read past its end.
void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
    if (Size >= 2 && Buffer[0] == 0xFF && Buffer[1] == 0xFE)
    {
        Result = DecodeUtf16(Buffer + 2, Size - 2, false);
    }
    else if (Size >= 2 && Buffer[0] == 0xFE && Buffer[1] == 0xFF)
    {
        Result = DecodeUtf16(Buffer + 2, Size - 2, true);
    }
    else
    {
        const int32 Skip = Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF ? 3 : 0;
        Result = FStringConv::FromUtf8(
            std::string_view(reinterpret_cast<const char*>(Buffer) + Skip, static_cast<SIZE_T>(Size - Skip)));
    }
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
    return IFileManager::Get().ReadFile(Result, Filename);
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
    TArray<uint8> Bytes;
    if (!LoadFileToArray(Bytes, Filename))
    {
        return false;
    }
    BufferToString(Result, Bytes.GetData(), Bytes.Num());
    return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
    FString Text;
    if (!LoadFileToString(Text, Filename))
    {
        return false;
    }
    // Empty lines are kept, so an index plus one is the line number in the file, which the
    // configuration reader uses in its warnings.
    Text.ParseIntoArray(Result, TEXT("\n"), false);
    // The newline that ends the last line produces one extra empty entry: "a" and "b", each with a
    // newline, split into a, b and an empty string. Only that entry is dropped, so blank lines
    // before it remain.
    if (!Result.IsEmpty() && Result.Last().IsEmpty())
    {
        Result.Pop();
    }
    for (FString& Line : Result)
    {
        Line.RemoveFromEnd(TEXT("\r"));
    }
    return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename)
{
    return IFileManager::Get().ReplaceFile(Array.GetData(), Array.Num(), Filename);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions)
{
    return SaveArrayToFile(Encode(String, EncodingOptions), Filename);
}

// For a.ini and the suffix .bak the names tried are a.ini.bak, a.ini.bak1, a.ini.bak2 and so on.
// OutAsideFilename may be null and is set only on success.
bool FFileHelper::MoveFileAside(const TCHAR* Filename, const TCHAR* Suffix, FString* OutAsideFilename)
{
    IFileManager& FileManager = IFileManager::Get();
    if (!FileManager.FileExists(Filename))
    {
        return false;
    }
    const FString Base = FString(Filename) + Suffix;
    for (int32 Number = 0; Number <= MaxAsideNumber; ++Number)
    {
        const FString Candidate = Number == 0 ? Base : Base + FString::FromInt(Number);
        if (FileManager.FileExists(*Candidate) || FileManager.DirectoryExists(*Candidate))
        {
            continue;
        }
        // The destination comes first, and false forbids replacing it, so a file that appears
        // after the check above is not overwritten.
        if (FileManager.Move(*Candidate, Filename, false))
        {
            if (OutAsideFilename)
            {
                *OutAsideFilename = Candidate;
            }
            return true;
        }
        // Someone took the name in the meantime: try the next one; any other failure is final.
        if (!FileManager.FileExists(*Candidate))
        {
            return false;
        }
    }
    return false;
}
