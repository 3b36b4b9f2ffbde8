/*
 * Turns texts into pairs of table indices and back. Building a name folds its text to lower case,
 * then stores the folded text in one table and the given spelling in another, so spellings that
 * differ only in case share a comparison index but keep separate display indices. One mutex guards
 * both tables. Empty text and any casing of "none" bypass the tables.
 */
#include "Misc/Name.h"

#include "Containers/StringConv.h"
#include "Misc/Char.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
// One table of distinct texts; index 0 is the empty name's text.
class FNameEntryTable
{
public:
    explicit FNameEntryTable(const char16_t* NoneText) { FindOrAdd(NoneText); }

    // Entries are appended and never removed, so an index stays good once handed out. With "none"
    // at 0, the first new text gets 1, and adding that text again returns 1.
    int32 FindOrAdd(const std::u16string& Text)
    {
        const auto Found = Indices.find(Text);
        if (Found != Indices.end())
        {
            return Found->second;
        }
        const int32 Index = static_cast<int32>(Texts.size());
        Texts.push_back(Text);
        Indices.emplace(Text, Index);
        return Index;
    }

    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < static_cast<int32>(Texts.size()); }

    // Entries never move (a deque keeps its elements in place as it grows).
    const std::u16string& Get(int32 Index) const { return Texts[static_cast<SIZE_T>(Index)]; }

private:
    std::deque<std::u16string> Texts;
    std::unordered_map<std::u16string, int32> Indices;
};

struct FNameTables
{
    // Not recursive: code that holds it must not call a method that locks it again.
    std::mutex Mutex;
    FNameEntryTable Folded{u"none"};
    FNameEntryTable Display{u"None"};
};

// Built on first use and never destroyed, so that names work in static
// constructors and destructors of any translation unit.
FNameTables& GetNameTables()
{
    static FNameTables* Tables = new FNameTables();
    return *Tables;
}

std::u16string Fold(std::u16string_view Text)
{
    std::u16string Folded(Text);
    std::transform(Folded.begin(), Folded.end(), Folded.begin(), FChar::ToLower);
    return Folded;
}

bool IsNoneText(std::u16string_view Text)
{
    return Text.empty() || Fold(Text) == u"none";
}
}

FName::FName(const TCHAR* Name)
{
    Init(Name ? std::u16string_view(Name) : std::u16string_view());
}

FName::FName(const ANSICHAR* Name)
{
    Init(FStringConv::Utf8ToUtf16(Name ? Name : ""));
}

FName::FName(const FString& Name)
{
    Init(std::u16string_view(*Name, static_cast<SIZE_T>(Name.Len())));
}

// Writes neither index for a none text, so the name keeps the values its members started with.
void FName::Init(std::u16string_view Text)
{
    if (IsNoneText(Text))
    {
        return;
    }
    const std::u16string Folded = Fold(Text);
    FNameTables& Tables = GetNameTables();
    const std::lock_guard<std::mutex> Lock(Tables.Mutex);
    // "Mesh" and "MESH" both fold to "mesh" and get the same index here, but two different ones
    // from the display table.
    ComparisonIndex = Tables.Folded.FindOrAdd(Folded);
    DisplayIndex = Tables.Display.FindOrAdd(std::u16string(Text));
}

FString FName::ToString() const
{
    FString Result;
    AppendString(Result);
    return Result;
}

void FName::ToString(FString& Out) const
{
    Out.Reset();
    AppendString(Out);
}

void FName::AppendString(FString& Out) const
{
    FNameTables& Tables = GetNameTables();
    const std::lock_guard<std::mutex> Lock(Tables.Mutex);
    const std::u16string& Text = Tables.Display.Get(DisplayIndex);
    Out.Append(Text.c_str(), static_cast<int32>(Text.size()));
}

bool FName::IsValid() const
{
    FNameTables& Tables = GetNameTables();
    const std::lock_guard<std::mutex> Lock(Tables.Mutex);
    return Tables.Folded.IsValidIndex(ComparisonIndex) && Tables.Display.IsValidIndex(DisplayIndex);
}

bool FName::operator==(const TCHAR* Other) const
{
    const std::u16string_view OtherText = Other ? std::u16string_view(Other) : std::u16string_view();
    // None cases are settled before the lookup because an empty text folds to "", which would not
    // equal the "none" stored in the table.
    if (IsNone() || IsNoneText(OtherText))
    {
        return IsNone() && IsNoneText(OtherText);
    }
    FNameTables& Tables = GetNameTables();
    const std::lock_guard<std::mutex> Lock(Tables.Mutex);
    return Tables.Folded.Get(ComparisonIndex) == Fold(OtherText);
}

int32 FName::Compare(const FName& Other) const
{
    if (*this == Other)
    {
        return 0;
    }
    FNameTables& Tables = GetNameTables();
    const std::lock_guard<std::mutex> Lock(Tables.Mutex);
    // Orders by folded text rather than by index, so the result does not depend on which name was
    // added first.
    return Tables.Folded.Get(ComparisonIndex) < Tables.Folded.Get(Other.ComparisonIndex) ? -1 : 1;
}
