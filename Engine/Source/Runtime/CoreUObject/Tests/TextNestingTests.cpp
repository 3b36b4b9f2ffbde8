// FTextNesting: commas count as separators only outside quotes and parentheses, and an unclosed quote or
// parenthesis leaves the text unbalanced.

#include "UObject/TextNesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// TopLevelCommas holds zero-based positions in Text, in ascending order.
struct FNestingCase
{
    const TCHAR* Text;
    std::vector<int32> TopLevelCommas;
    bool bBalanced;
};

TEST(TextNestingTest, SeesCommasOnlyAtTheTopLevelAndTellsWhetherTheTextCloses)
{
    // In the last case a closing parenthesis without a partner must also leave the text unbalanced
    // and hide the comma after it.
    const FNestingCase Cases[] = {
        {TEXT("a,b"), {1}, true},
        {TEXT("(a,b),c"), {5}, true},
        {TEXT("\"a,(b\",c"), {6}, true},
        {TEXT("((a,b),(c)),d"), {11}, true},
        {TEXT("(a,b"), {}, false},
        {TEXT("\"a,b"), {}, false},
        {TEXT("a),b"), {}, false},
    };
    for (const FNestingCase& Case : Cases)
    {
        FTextNesting Nesting;
        std::vector<int32> Commas;
        for (int32 Index = 0; Case.Text[Index] != TEXT('\0'); ++Index)
        {
            Nesting.Step(Case.Text[Index]);
            if (Nesting.IsTopLevel() && Case.Text[Index] == TEXT(','))
            {
                // For "(a,b),c" the comma at 2 is inside the parentheses, so only 5 is recorded.
                Commas.push_back(Index);
            }
        }
        const int32 CaseIndex = static_cast<int32>(&Case - Cases);
        EXPECT_EQ(Commas, Case.TopLevelCommas) << "case " << CaseIndex;
        // Checked after the last character, when anything still open shows up as not being at the
        // top level.
        EXPECT_EQ(Nesting.IsTopLevel(), Case.bBalanced) << "case " << CaseIndex;
    }
}
}
