#pragma once

// Reading switches, labelled values and tokens out of command lines and other
// texts. Letters are compared without regard to case throughout.

#include "CoreTypes.h"
#include "Containers/String.h"
#include "Misc/Name.h"

struct FParse
{
    // Whether Stream holds the switch "-Param": a blank-separated token made of
    // "-" and then exactly Param ("-Param=1" is a value, not the switch). Text
    // inside double quotes belongs to the token around it.
    static bool Param(const TCHAR* Stream, const TCHAR* Param);

    // Finds the label Match ("X=", "-GameDir=") at its first occurrence at which
    // it is not directly preceded by a letter or a digit (so "Y=" is not found
    // inside "XY=") and reads the value right after it. The answer is whether
    // the label was found; Value is untouched when it was not.
    //
    // Text: a double-quoted value gives what is inside the quotes; otherwise the
    // value runs to the next blank, or, when bShouldStopOnSeparator, to the next
    // "," or ")" if that comes first.
    static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
    // Numbers are read as FCString::Atoi / Atof read them (blanks skipped, the
    // longest number taken, 0 when there is none).
    static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
    // A labelled flag, read with ToBool.
    static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);

    // "true", "yes" and "on" are true, "false", "no" and "off" false (any case,
    // blanks around ignored); any other text is true when it reads as a
    // non-zero integer ("1", "-3").
    static bool ToBool(const TCHAR* Text);

    // Reads the next token of Str and moves Str past it: leading blanks are
    // skipped, then either a double-quoted text (without its quotes; with
    // bUseEscape, \" and \\ stand for " and \) or a run up to the next blank.
    // False at the end of the text.
    static bool Token(const TCHAR*& Str, FString& Arg, bool bUseEscape);

    // When *Stream starts (after blanks) with the word Match, followed by
    // neither a letter, a digit nor "_", moves *Stream past it and the blanks
    // after it and answers true; otherwise leaves *Stream as it was.
    static bool Command(const TCHAR** Stream, const TCHAR* Match);

    // Reads the text up to the next line break (a "\r" before it dropped) and
    // moves *Stream past the break. False at the end of the text.
    static bool Line(const TCHAR** Stream, FString& Result);
};
