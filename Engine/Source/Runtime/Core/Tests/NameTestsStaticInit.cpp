// Names made while the test program's globals are being constructed, before
// main runs; NameTests.cpp checks them.

#include "Misc/Name.h"

#include "NameTestsStaticInit.h"

namespace
{
// Must stay above NamesAtStartup, whose constructor reads it; globals within one source file are
// constructed in the order they are defined.
const FName StaticLeft(TEXT("StaticInitLeft"));

struct FNamesAtStartup
{
    FNamesAtStartup()
        : bEqualIgnoringCase(FName(TEXT("staticinitleft")) == StaticLeft && StaticLeft == FName("STATICINITLEFT"))
        , bNoneIsEmpty(FName(TEXT("None")).IsNone() && FName(TEXT("")) == FName(NAME_None))
        , Text(StaticLeft.ToString())
    {
    }

    bool bEqualIgnoringCase;
    bool bNoneIsEmpty;
    FString Text;
};

// Constructing this global makes the comparisons before main. The functions below just hand out
// the stored results, so a later call cannot hide an early failure.
const FNamesAtStartup NamesAtStartup;
}

FName GetStaticInitName()
{
    return StaticLeft;
}

bool StaticInitNamesCompared()
{
    return NamesAtStartup.bEqualIgnoringCase;
}

bool StaticInitNoneWasEmpty()
{
    return NamesAtStartup.bNoneIsEmpty;
}

FString GetStaticInitNameText()
{
    return NamesAtStartup.Text;
}
