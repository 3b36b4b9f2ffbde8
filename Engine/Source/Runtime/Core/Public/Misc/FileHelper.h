#pragma once

// Whole files as bytes or text.
//
// Reading text: FF FE starts UTF-16 little-endian, FE FF UTF-16 big-endian;
// anything else is UTF-8, after a leading EF BB BF is skipped. Malformed UTF-8
// and a last odd byte of UTF-16 read as U+FFFD; an empty file (or one that is
// only a byte-order mark) is an empty text.
//
// Every save replaces the file atomically (IFileManager::ReplaceFile): an
// interrupted or failed save leaves the old file as it was.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"

struct FFileHelper
{
    enum class EEncodingOptions
    {
        // One byte per character when every UTF-16 code unit is below 128, no
        // byte-order mark; otherwise FF FE and UTF-16 little-endian.
        AutoDetect,
        // One byte per code unit; a unit above 255 is written as "?".
        ForceAnsi,
        // FF FE and UTF-16 little-endian.
        ForceUnicode,
        // EF BB BF and UTF-8.
        ForceUTF8,
        ForceUTF8WithoutBOM,
    };

    // Decodes file bytes as described above, replacing Result.
    static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);

    // False when the file is missing, a folder or unreadable; Result is then untouched.
    static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
    static bool LoadFileToString(FString& Result, const TCHAR* Filename);
    // The text's lines, split at "\n" with a "\r" before it dropped; the empty
    // piece after a last line break is not a line.
    static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

    static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename);
    static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
                                 EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect);

    // Renames an existing file aside to Filename + Suffix, or, when that name is
    // taken, to Filename + Suffix + "1", "2", ...: an earlier aside copy is never
    // overwritten. False when the file is missing or cannot be moved.
    static bool MoveFileAside(const TCHAR* Filename, const TCHAR* Suffix, FString* OutAsideFilename = nullptr);
};
