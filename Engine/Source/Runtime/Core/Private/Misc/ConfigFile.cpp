/*
 * Reads, changes and writes one layered configuration file. Load applies the defaults and then the
 * user's lines to the merged Sections, which serve the lookups, and keeps an untouched copy of the
 * defaults. The keys that the user's file or a setter touched are recorded in UserLayer with their
 * resulting values. Write compares those records with the defaults and saves only what differs, in
 * a form that gives the same values when read over the same defaults. Sections and UserLayer
 * therefore have to change together.
 */
#include "Misc/ConfigFile.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

namespace
{
bool HasLineBreak(const FString& Text)
{
    return Text.Contains(TEXT("\n")) || Text.Contains(TEXT("\r"));
}

bool IsOperation(TCHAR Char)
{
    return Char == TEXT('+') || Char == TEXT('-') || Char == TEXT('.') || Char == TEXT('!');
}

bool IsCommentStart(TCHAR Char)
{
    return Char == TEXT(';') || Char == TEXT('#');
}

// Strips one outer pair of quotes. The length check keeps a lone quote character, which both
// starts and ends with a quote, as it is.
FString Unquote(const FString& Value)
{
    if (Value.Len() >= 2 && Value.StartsWith(TEXT("\"")) && Value.EndsWith(TEXT("\"")))
    {
        return Value.Mid(1, Value.Len() - 2);
    }
    return Value;
}

// The value as written after "=", quoted where reading would otherwise change it.
FString Quote(const FString& Value)
{
    // Quotes are needed for outer blanks, which reading trims, and for a value that is itself in
    // quotes: "a" is written as ""a"", and Unquote then takes off only the added pair.
    const bool bNeedsQuotes = !Value.Equals(Value.TrimStartAndEnd()) || !Unquote(Value).Equals(Value);
    return bNeedsQuotes ? TEXT("\"") + Value + TEXT("\"") : Value;
}

// Order and letter case count here, so a change in spelling alone is still a difference that Write
// saves.
bool SameValues(const TArray<FString>& A, const TArray<FString>& B)
{
    if (A.Num() != B.Num())
    {
        return false;
    }
    for (int32 Index = 0; Index < A.Num(); ++Index)
    {
        if (!A[Index].Equals(B[Index]))
        {
            return false;
        }
    }
    return true;
}

// With A and B stored, + with B changes nothing, . with B gives A, B, B, - with A leaves B, and a
// plain assignment of C leaves only C.
void ApplyOperation(FConfigSection& Section, TCHAR Operation, const FString& Key, const FString& Value)
{
    TArray<FString>& Values = Section.FindOrAdd(Key);
    switch (Operation)
    {
    case TEXT('+'):
        Values.AddUnique(Value);
        break;
    case TEXT('.'):
        Values.Add(Value);
        break;
    case TEXT('-'):
        Values.Remove(Value);
        break;
    case TEXT('!'):
        Values.Empty();
        break;
    default:
        Values = {Value};
        break;
    }
    // A key without values is dropped, so a null from FindValues is enough to mean that there is
    // no value. Values refers into the removed entry and must not be used afterwards.
    if (Values.IsEmpty())
    {
        Section.Remove(Key);
    }
}

// Whether the file's line syntax can hold the section, the key and the values unchanged.
bool IsStorable(const FString& Section, const FString& Key, const TArray<FString>& Values)
{
    if (Section.IsEmpty() || HasLineBreak(Section) || !Section.Equals(Section.TrimStartAndEnd()))
    {
        return false;
    }
    // Such a key would come back as something else: +Key would read as an addition to Key, ;Key as
    // a comment, [Key as a section header, and A=B would be split at its equals sign.
    if (Key.IsEmpty() || HasLineBreak(Key) || Key.Contains(TEXT("=")) || !Key.Equals(Key.TrimStartAndEnd())
        || IsOperation(Key[0]) || IsCommentStart(Key[0]) || Key[0] == TEXT('['))
    {
        return false;
    }
    for (const FString& Value : Values)
    {
        if (HasLineBreak(Value))
        {
            return false;
        }
    }
    return true;
}

void ReportMalformed(const FString& Filename, int32 LineNumber, const TCHAR* Problem)
{
    UE_LOG(LogConfig, Warning, TEXT("%s:%d: %s; the line is skipped"), *Filename, LineNumber, Problem);
}
}

FConfigFile::FConfigFile(const FString& InDefaultFilename, const FString& InUserFilename)
    : DefaultFilename(InDefaultFilename)
    , UserFilename(InUserFilename)
{
}

// The defaults must be applied first, since the user's lines may add to or remove from the lists
// they set up.
void FConfigFile::Load()
{
    DefaultSections.Empty();
    UserLayer.Empty();
    bDirty = false;
    if (!DefaultFilename.IsEmpty())
    {
        ApplyFile(DefaultFilename, DefaultSections);
    }
    // The merged view starts as a copy, leaving DefaultSections unchanged for the comparison in
    // Write.
    Sections = DefaultSections;
    // Recording starts once the whole user file is applied, so each key is stored with its final
    // values rather than those after one of its lines.
    for (const auto& SectionKeys : ApplyFile(UserFilename, Sections))
    {
        for (const auto& KeyForm : SectionKeys.Value)
        {
            RecordUserKey(SectionKeys.Key, KeyForm.Key, KeyForm.Value);
        }
    }
}

const FConfigSection* FConfigFile::FindSection(const FString& Section) const
{
    return Sections.Find(Section);
}

const TArray<FString>* FConfigFile::FindValues(const FString& Section, const FString& Key) const
{
    const FConfigSection* Found = Sections.Find(Section);
    return Found != nullptr ? Found->Find(Key) : nullptr;
}

void FConfigFile::GetSectionNames(TArray<FString>& OutNames) const
{
    Sections.GetKeys(OutNames);
}

bool FConfigFile::SetValues(const FString& Section, const FString& Key, const TArray<FString>& Values, bool bAsList)
{
    // Checked before anything is touched, so a refused call leaves the values and the dirty flag
    // as they were.
    if (!IsStorable(Section, Key, Values))
    {
        UE_LOG(LogConfig, Warning, TEXT("%s: [%s] %s cannot be stored in a configuration file; it is not set"),
               *UserFilename, *Section, *Key);
        return false;
    }

    if (Values.IsEmpty())
    {
        if (FConfigSection* Found = Sections.Find(Section))
        {
            Found->Remove(Key);
        }
    }
    else
    {
        Sections.FindOrAdd(Section).FindOrAdd(Key) = Values;
    }
    // RecordUserKey copies the values from Sections, so it has to run after the change above. A
    // removal is recorded too, as an empty list, which lets Write cancel a default.
    RecordUserKey(Section, Key, bAsList);
    bDirty = true;
    return true;
}

bool FConfigFile::RemoveKey(const FString& Section, const FString& Key)
{
    if (FindValues(Section, Key) == nullptr)
    {
        return false;
    }
    return SetValues(Section, Key, {}, true);
}

bool FConfigFile::EmptySection(const FString& Section)
{
    FConfigSection* Found = Sections.Find(Section);
    if (Found == nullptr)
    {
        return false;
    }
    // The names are copied first because emptying the section destroys them. The section itself
    // stays, so it is still found and listed afterwards.
    TArray<FString> Keys;
    Found->GetKeys(Keys);
    Found->Empty();
    for (const FString& Key : Keys)
    {
        // The section is already empty at this point, so each key is recorded without values.
        RecordUserKey(Section, Key, true);
    }
    bDirty = true;
    return true;
}

// Rebuilds the user file from UserLayer alone, so comments and malformed lines from the old file
// are not carried over. On failure bDirty stays set and a later call can try again.
bool FConfigFile::Write()
{
    TArray<FString> Lines;
    for (const auto& SectionEntry : UserLayer)
    {
        const FConfigSection* Defaults = DefaultSections.Find(SectionEntry.Key);
        TArray<FString> SectionLines;
        for (const auto& KeyEntry : SectionEntry.Value)
        {
            const FString& Key = KeyEntry.Key;
            const FUserKey& UserKey = KeyEntry.Value;
            const TArray<FString>* DefaultValues = Defaults != nullptr ? Defaults->Find(Key) : nullptr;
            // A missing default counts as an empty list. A key set back to its default, or removed
            // without having one, therefore gets no line.
            if (SameValues(UserKey.Values, DefaultValues != nullptr ? *DefaultValues : TArray<FString>()))
            {
                continue;
            }
            if (!UserKey.bAsList)
            {
                // Values[0] exists because RecordUserKey forces the list form for any count other
                // than one.
                SectionLines.Add(Key + TEXT("=") + Quote(UserKey.Values[0]));
                continue;
            }
            // Clearing first keeps the default values from being mixed in. With defaults A, B and
            // user values A, C the lines are !Key=ClearArray, .Key=A and .Key=C; a removed key
            // leaves just the clearing line.
            if (DefaultValues != nullptr)
            {
                SectionLines.Add(TEXT("!") + Key + TEXT("=ClearArray"));
            }
            for (const FString& Value : UserKey.Values)
            {
                // The dot form keeps equal values, which + would merge into one.
                SectionLines.Add(TEXT(".") + Key + TEXT("=") + Quote(Value));
            }
        }
        if (!SectionLines.IsEmpty())
        {
            if (!Lines.IsEmpty())
            {
                Lines.Add(FString());
            }
            Lines.Add(TEXT("[") + SectionEntry.Key + TEXT("]"));
            Lines.Append(SectionLines);
        }
    }

    // With nothing to save, no file is created; an existing file is overwritten with empty text
    // instead, so that its old settings do not return on the next Load.
    if (Lines.IsEmpty() && !FPaths::FileExists(UserFilename))
    {
        bDirty = false;
        return true;
    }
    FString Text = FString::Join(Lines, TEXT("\n"));
    if (!Lines.IsEmpty())
    {
        Text += TEXT('\n');
    }
    if (!FFileHelper::SaveStringToFile(Text, *UserFilename))
    {
        UE_LOG(LogConfig, Warning, TEXT("%s: the configuration could not be written"), *UserFilename);
        return false;
    }
    bDirty = false;
    return true;
}

TMap<FString, TMap<FString, bool>> FConfigFile::ApplyFile(const FString& Filename,
                                                         TMap<FString, FConfigSection>& Target)
{
    TMap<FString, TMap<FString, bool>> Touched;
    TArray<FString> Lines;
    // A file that cannot be read counts as an empty layer: Target stays as it is and no warning is
    // logged here.
    if (!FFileHelper::LoadFileToStringArray(Lines, *Filename))
    {
        return Touched;
    }

    FString CurrentSection;
    bool bInSection = false;
    for (int32 Index = 0; Index < Lines.Num(); ++Index)
    {
        const int32 LineNumber = Index + 1;
        const FString Line = Lines[Index].TrimStartAndEnd();
        if (Line.IsEmpty() || IsCommentStart(Line[0]))
        {
            continue;
        }
        if (Line[0] == TEXT('['))
        {
            const FString Name = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
            if (!Line.EndsWith(TEXT("]")) || Name.IsEmpty())
            {
                ReportMalformed(Filename, LineNumber, TEXT("a section header needs a name between [ and ]"));
                // Leaving the section makes the keys after a broken header be reported instead of
                // landing in the section before it.
                bInSection = false;
                continue;
            }
            // Added at once so that a section without keys is known too.
            Target.FindOrAdd(Name);
            CurrentSection = Name;
            bInSection = true;
            continue;
        }

        // The equals sign stands for a plain assignment, the case where the line has no operation
        // mark to cut off.
        const TCHAR Operation = IsOperation(Line[0]) ? Line[0] : TEXT('=');
        const FString Body = Operation == TEXT('=') ? Line : Line.Mid(1);
        int32 Equals = INDEX_NONE;
        // The first equals sign splits the line, so Key=a=b gives the value a=b.
        if (!Body.FindChar(TEXT('='), Equals))
        {
            ReportMalformed(Filename, LineNumber, TEXT("expected Key=Value"));
            continue;
        }
        const FString Key = Body.Left(Equals).TrimStartAndEnd();
        if (Key.IsEmpty())
        {
            ReportMalformed(Filename, LineNumber, TEXT("the key is missing before ="));
            continue;
        }
        if (!bInSection)
        {
            ReportMalformed(Filename, LineNumber, TEXT("the key is outside a section"));
            continue;
        }
        const FString Value = Unquote(Body.Mid(Equals + 1).TrimStartAndEnd());
        ApplyOperation(Target.FindOrAdd(CurrentSection), Operation, Key, Value);
        bool& bAsList = Touched.FindOrAdd(CurrentSection).FindOrAdd(Key);
        // One list operation marks the key as a list for good: .Key=A followed by Key=B leaves one
        // value but is still recorded as a list.
        bAsList = bAsList || Operation != TEXT('=');
    }
    return Touched;
}

// Takes a snapshot of the key's merged values, not of the single change: defaults A, B and a user
// line +Key=C are recorded as A, B, C.
void FConfigFile::RecordUserKey(const FString& Section, const FString& Key, bool bAsList)
{
    const TArray<FString>* Values = FindValues(Section, Key);
    FUserKey& Entry = UserLayer.FindOrAdd(Section).FindOrAdd(Key);
    Entry.Values = Values != nullptr ? *Values : TArray<FString>();
    // A plain line holds exactly one value, so zero or several values need the list form whatever
    // the caller asked for.
    Entry.bAsList = bAsList || Entry.Values.Num() != 1;
}
