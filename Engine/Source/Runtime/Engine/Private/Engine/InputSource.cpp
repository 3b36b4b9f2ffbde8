/*
 * Plays back scripted input, queued by calls or read from a text file, into a viewport frame by
 * frame. Every event goes through Add, which keeps the pending part of the queue sorted by frame;
 * NextEvent marks where that part begins. PumpFrame delivers what is due through the viewport's
 * own input methods, so scripted keys take the same path as other keys sent there. A script file
 * is queued as a whole or not at all.
 */
#include "Engine/InputSource.h"

#include "Engine/GameViewportClient.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Misc/FileHelper.h"

#include <limits>

namespace
{
// The line's words, split at white space.
TArray<FString> SplitWords(const FString& Line)
{
    TArray<FString> Words;
    FString Word;
    // Runs one step past the end so that the last word is added too: "10 press" has length 8 and
    // "press" is stored at index 8. The length test comes first in the condition, so that index is
    // not read.
    for (int32 Index = 0; Index <= Line.Len(); ++Index)
    {
        if (Index == Line.Len() || FChar::IsWhitespace(Line[Index]))
        {
            if (!Word.IsEmpty())
            {
                Words.Add(Word);
                Word.Empty();
            }
            continue;
        }
        Word.AppendChar(Line[Index]);
    }
    return Words;
}

// A frame number: decimal digits only, from 1 on.
bool ParseFrame(const FString& Word, uint64& OutFrame)
{
    // The largest 18-digit number is below 10^18 and fits in a uint64, so the sum below cannot
    // overflow.
    constexpr int32 MaxDigits = 18;
    if (Word.IsEmpty() || Word.Len() > MaxDigits)
    {
        return false;
    }
    uint64 Frame = 0;
    for (int32 Index = 0; Index < Word.Len(); ++Index)
    {
        if (!FChar::IsDigit(Word[Index]))
        {
            return false;
        }
        // "120" builds up as 1, 12, 120.
        Frame = Frame * 10 + static_cast<uint64>(Word[Index] - TEXT('0'));
    }
    OutFrame = Frame;
    // Zero is refused here, after OutFrame has already been written.
    return Frame >= 1;
}

// A finite decimal number: an optional sign, digits with an optional point, an optional exponent.
bool ParseNumber(const FString& Word, float& OutValue)
{
    // The form is checked by hand because Atod stops quietly at the first character it cannot use:
    // "1.5x" would pass as 1.5.
    int32 Index = 0;
    // Moves the shared Index past a run of digits and returns how many there were.
    const auto SkipDigits = [&]() {
        const int32 Start = Index;
        while (Index < Word.Len() && FChar::IsDigit(Word[Index]))
        {
            ++Index;
        }
        return Index - Start;
    };
    if (Index < Word.Len() && (Word[Index] == TEXT('+') || Word[Index] == TEXT('-')))
    {
        ++Index;
    }
    int32 Digits = SkipDigits();
    if (Index < Word.Len() && Word[Index] == TEXT('.'))
    {
        ++Index;
        Digits += SkipDigits();
    }
    // Digits on either side of the point will do: "5." and ".5" pass, while "." and "-" fail.
    if (Digits == 0)
    {
        return false;
    }
    if (Index < Word.Len() && (Word[Index] == TEXT('e') || Word[Index] == TEXT('E')))
    {
        ++Index;
        if (Index < Word.Len() && (Word[Index] == TEXT('+') || Word[Index] == TEXT('-')))
        {
            ++Index;
        }
        // An exponent needs digits, so "1e" and "1e+" are refused.
        if (SkipDigits() == 0)
        {
            return false;
        }
    }
    if (Index != Word.Len())
    {
        return false;
    }
    const double Value = FCString::Atod(*Word);
    // The range is tested as a double before narrowing: "1e39" is finite as a double but above the
    // float maximum of about 3.4e38.
    if (!FMath::IsFinite(Value) || FMath::Abs(Value) > static_cast<double>(std::numeric_limits<float>::max()))
    {
        return false;
    }
    OutValue = static_cast<float>(Value);
    return true;
}

bool ParseKey(const FString& Word, FKey& OutKey)
{
    OutKey = EKeys::FindKey(FName(*Word));
    return OutKey.IsValid();
}
}

// The release waits for the next frame so the key is down in between: a tap at frame 5 queues a
// press at 5 and a release at 6.
void FScriptedInputSource::TapKey(uint64 Frame, const FKey& Key)
{
    PressKey(Frame, Key);
    ReleaseKey(Frame + 1, Key);
}

void FScriptedInputSource::AddKeyEvent(uint64 Frame, const FKey& Key, EInputEvent Event, float AmountDepressed)
{
    FEvent NewEvent;
    NewEvent.Frame = Frame;
    NewEvent.Kind = EKind::Key;
    NewEvent.Key = Key;
    NewEvent.KeyEvent = Event;
    // Value has two uses: how far a key is pressed, or the amount of an axis event.
    NewEvent.Value = AmountDepressed;
    Add(NewEvent);
}

void FScriptedInputSource::AddAxis(uint64 Frame, const FKey& Key, float Value)
{
    FEvent NewEvent;
    NewEvent.Frame = Frame;
    NewEvent.Kind = EKind::Axis;
    NewEvent.Key = Key;
    NewEvent.Value = Value;
    Add(NewEvent);
}

void FScriptedInputSource::SetMousePosition(uint64 Frame, const FVector2D& Position)
{
    FEvent NewEvent;
    NewEvent.Frame = Frame;
    NewEvent.Kind = EKind::MousePosition;
    NewEvent.Position = Position;
    Add(NewEvent);
}

void FScriptedInputSource::ClearMousePosition(uint64 Frame)
{
    FEvent NewEvent;
    NewEvent.Frame = Frame;
    NewEvent.Kind = EKind::MouseCleared;
    Add(NewEvent);
}

void FScriptedInputSource::Add(FEvent Event)
{
    // After the last queued event of the same or an earlier frame.
    int32 InsertAt = Events.Num();
    // The strict comparison keeps events of one frame in the order they were added: with 3, 5, 5,
    // 8 pending, a new 5 goes in before the 8. The search stops at NextEvent, so an event for a
    // past frame is still delivered at the next pump instead of landing among those already
    // played.
    while (InsertAt > NextEvent && Events[InsertAt - 1].Frame > Event.Frame)
    {
        --InsertAt;
    }
    Events.Insert(MoveTemp(Event), InsertAt);
}

void FScriptedInputSource::PumpFrame(uint64 Frame, UGameViewportClient& Viewport)
{
    // Also catches up on skipped frames: pumping 10 after 7 delivers the events of 8, 9 and 10 in
    // order. An event that a handler queues for the current frame is delivered in this same loop.
    while (NextEvent < Events.Num() && Events[NextEvent].Frame <= Frame)
    {
        // Copied: a handler may queue more events.
        const FEvent Event = Events[NextEvent++];
        switch (Event.Kind)
        {
        case EKind::Key:
            Viewport.InputKey(FInputKeyEventArgs(Event.Key, Event.KeyEvent, Event.Value));
            break;
        case EKind::Axis:
            // Scripted axis events carry no timing, so each counts as one sample with a zero time
            // step.
            Viewport.InputAxis(Event.Key, Event.Value, 0.0f, 1, Event.Key.IsGamepadKey());
            break;
        case EKind::MousePosition:
            Viewport.SetMousePosition(Event.Position);
            break;
        case EKind::MouseCleared:
            Viewport.ClearMousePosition();
            break;
        }
    }
}

// Turns one line into an event: "12 press W" gives frame 12, a key event of type IE_Pressed and
// Value 1. On failure OutEvent may be partly filled, so the caller must discard it.
bool FScriptedInputSource::ParseLine(const FString& Line, FEvent& OutEvent, FString& OutError)
{
    const TArray<FString> Words = SplitWords(Line);
    if (Words.Num() < 2)
    {
        OutError = TEXT("expected '<frame> <command> ...'");
        return false;
    }
    if (!ParseFrame(Words[0], OutEvent.Frame))
    {
        OutError = FString::Printf(TEXT("'%s' is not a frame number (1 or more)"), *Words[0]);
        return false;
    }

    struct FCommand
    {
        const TCHAR* Name;
        EKind Kind;
        // Used only for key events; the IE_Axis in the mouse rows merely fills the column.
        EInputEvent KeyEvent;
        // The words after the command: a key, numbers.
        bool bHasKey;
        // At most 2, the size of the Numbers array below; a new command with more would need a
        // larger array.
        int32 NumNumbers;
        const TCHAR* Usage;
    };
    static const FCommand Commands[] = {
        {TEXT("press"), EKind::Key, IE_Pressed, true, 0, TEXT("press <Key>")},
        {TEXT("release"), EKind::Key, IE_Released, true, 0, TEXT("release <Key>")},
        {TEXT("repeat"), EKind::Key, IE_Repeat, true, 0, TEXT("repeat <Key>")},
        {TEXT("axis"), EKind::Axis, IE_Axis, true, 1, TEXT("axis <Key> <value>")},
        {TEXT("mouse"), EKind::MousePosition, IE_Axis, false, 2, TEXT("mouse <x> <y>")},
        {TEXT("nomouse"), EKind::MouseCleared, IE_Axis, false, 0, TEXT("nomouse")},
    };
    const FCommand* Command = nullptr;
    for (const FCommand& Candidate : Commands)
    {
        if (Words[1].Equals(Candidate.Name, ESearchCase::IgnoreCase))
        {
            Command = &Candidate;
            break;
        }
    }
    if (Command == nullptr)
    {
        OutError = FString::Printf(TEXT("unknown command '%s' (press, release, repeat, axis, mouse, nomouse)"),
                                   *Words[1]);
        return false;
    }
    const int32 NumArguments = (Command->bHasKey ? 1 : 0) + Command->NumNumbers;
    // The count must match exactly, which makes the indexing below valid. "5 press W W" has four
    // words where three are expected and is refused.
    if (Words.Num() != 2 + NumArguments)
    {
        OutError = FString::Printf(TEXT("expected '<frame> %s'"), Command->Usage);
        return false;
    }
    OutEvent.Kind = Command->Kind;
    OutEvent.KeyEvent = Command->KeyEvent;
    // Full pressure for key events; an axis event replaces it with its own number further down.
    OutEvent.Value = 1.0f;
    int32 WordIndex = 2;
    // WordIndex moves on only when the command takes a key, so the numbers start at word 3 for an
    // axis and at word 2 for the mouse. The message names Words[2] because the index has already
    // moved.
    if (Command->bHasKey && !ParseKey(Words[WordIndex++], OutEvent.Key))
    {
        OutError = FString::Printf(TEXT("'%s' is not a key name"), *Words[2]);
        return false;
    }
    float Numbers[2] = {0.0f, 0.0f};
    for (int32 Index = 0; Index < Command->NumNumbers; ++Index, ++WordIndex)
    {
        if (!ParseNumber(Words[WordIndex], Numbers[Index]))
        {
            OutError = FString::Printf(TEXT("'%s' is not a finite decimal number"), *Words[WordIndex]);
            return false;
        }
    }
    if (Command->Kind == EKind::Axis)
    {
        OutEvent.Value = Numbers[0];
    }
    else if (Command->Kind == EKind::MousePosition)
    {
        OutEvent.Position = FVector2D(Numbers[0], Numbers[1]);
    }
    return true;
}

bool FScriptedInputSource::LoadScriptFile(const FString& Filename, FString& OutError)
{
    TArray<FString> Lines;
    if (!FFileHelper::LoadFileToStringArray(Lines, *Filename))
    {
        OutError = FString::Printf(TEXT("%s: cannot read the input script"), *Filename);
        return false;
    }
    // Events wait here until every line has passed, so an error on the last line leaves the queue
    // unchanged.
    TArray<FEvent> Parsed;
    for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
    {
        const FString Line = Lines[LineIndex].TrimStartAndEnd();
        if (Line.IsEmpty() || Line[0] == TEXT('#'))
        {
            continue;
        }
        FEvent Event;
        FString LineError;
        // Frames may repeat but not go back: 10 followed by 9 is an error. If ParseLine fails, its
        // own message stays in LineError and the order test is skipped.
        if (ParseLine(Line, Event, LineError) && !Parsed.IsEmpty() && Event.Frame < Parsed.Last().Frame)
        {
            LineError = FString::Printf(TEXT("frame %llu comes after frame %llu"), Event.Frame, Parsed.Last().Frame);
        }
        if (!LineError.IsEmpty())
        {
            // Line numbers in messages count from 1, and skipped blank and comment lines are
            // included.
            OutError = FString::Printf(TEXT("%s:%d: %s"), *Filename, LineIndex + 1, *LineError);
            return false;
        }
        Parsed.Add(Event);
    }
    for (FEvent& Event : Parsed)
    {
        // Add merges by frame, so the script mixes correctly with events that are already pending.
        Add(MoveTemp(Event));
    }
    return true;
}
