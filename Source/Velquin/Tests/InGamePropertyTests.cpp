// In-game properties: handles on the reflected properties of placeable items, typed and as text.

#include "Foundation/VQBlueprintPropertyHelper.h"
#include "Foundation/VQInGameProperty.h"
#include "VQTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

#include <climits>
#include <cmath>

namespace
{
// The defaults describe a property with an empty friendly name that the user may not edit, so most
// tests need to give just the property name.
FVQInGamePropertyCreationInfo Info(const TCHAR* PropertyName, const TCHAR* FriendlyName = TEXT(""),
                                   bool bUserEditable = false)
{
    FVQInGamePropertyCreationInfo CreationInfo;
    CreationInfo.PropertyName = FName(PropertyName);
    CreationInfo.FriendlyName = FText::FromString(FriendlyName);
    CreationInfo.IsUserEditable = bUserEditable;
    return CreationInfo;
}
}

class InGamePropertyTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, since spawning the item needs its world.
        FVQTestWorld::SetUp();
        Item = Spawn<AVQTestPropertyItem>();
        ASSERT_NE(Item, nullptr);
    }

    // The handle describes a property and holds no value: reads and writes are given the actor to
    // work on. An unknown name still yields a handle, so callers need not test for null.
    UVQInGameProperty* Handle(const TCHAR* PropertyName)
    {
        return UVQBlueprintPropertyHelper::CreateInGameProperty(Item, Info(PropertyName));
    }

    AVQTestPropertyItem* Item = nullptr;
};

TEST_F(InGamePropertyTest, CreatesOneHandlePerInfoInOrderWithTheKindOfEachProperty)
{
    // The last name matches no property but still gets its handle, so the result lines up with the
    // infos index by index.
    const TArray<UVQInGameProperty*> Handles = UVQBlueprintPropertyHelper::CreateInGamePropertiesForActor(
        Item, {Info(TEXT("IsLit"), TEXT("Lit"), true), Info(TEXT("CargoCount")), Info(TEXT("SpeedPerSecond")),
               Info(TEXT("Label")), Info(TEXT("NoSuchProperty"))});
    ASSERT_EQ(Handles.Num(), 5);

    struct FExpected
    {
        const char* Name;
        bool bBool;
        bool bInt;
        bool bFloat;
    };
    // Two rows have no kind but differ in name: "Label" exists with an unsupported type and keeps
    // its name, while the unknown property has an empty one.
    const FExpected Expected[] = {
        {"IsLit", true, false, false},  {"CargoCount", false, true, false}, {"SpeedPerSecond", false, false, true},
        {"Label", false, false, false}, {"", false, false, false},
    };
    for (int32 Index = 0; Index < 5; ++Index)
    {
        SCOPED_TRACE(Expected[Index].Name);
        UVQInGameProperty* Handle = Handles[Index];
        EXPECT_EQ(Handle->GetOuter(), Item);
        EXPECT_EQ(U8(Handle->GetPropertyName()), Expected[Index].Name);
        EXPECT_EQ(Handle->IsBoolProperty(), Expected[Index].bBool);
        EXPECT_EQ(Handle->IsIntProperty(), Expected[Index].bInt);
        EXPECT_EQ(Handle->IsFloatProperty(), Expected[Index].bFloat);
    }
    EXPECT_EQ(U8(Handles[0]->GetFriendlyName()), "Lit");
    EXPECT_TRUE(Handles[0]->GetIsUserEditable());
    EXPECT_FALSE(Handles[1]->GetIsUserEditable());
    // A null Prop is what marks a handle without a property.
    EXPECT_EQ(Handles[4]->Prop, nullptr);
    EXPECT_NE(Handles[0], Handles[1]);
    EXPECT_TRUE(UVQBlueprintPropertyHelper::CreateEmptyInGamePropertiesArray().IsEmpty());
}

TEST_F(InGamePropertyTest, FindsPropertiesIgnoringCaseAndInheritedEngineProperties)
{
    UVQInGameProperty* Count = Handle(TEXT("cargocount"));
    EXPECT_TRUE(Count->IsIntProperty());
    // The handle gives the name as declared, not as the caller spelled it.
    EXPECT_EQ(U8(Count->GetPropertyName()), "CargoCount");

    // An engine property of AActor.
    UVQInGameProperty* LifeSpan = Handle(TEXT("InitialLifeSpan"));
    ASSERT_TRUE(LifeSpan->IsFloatProperty());
    LifeSpan->SetFloatValue(Item, 12.5f);
    EXPECT_EQ(Item->InitialLifeSpan, 12.5f);
}

TEST_F(InGamePropertyTest, DoubleByteAndNamePropertiesAreOfNoKindAndIgnoreWrites)
{
    // "7" would be readable as a number, so an unchanged value shows that the property's type is
    // refused, not the text.
    for (const TCHAR* Name : {TEXT("ExactValue"), TEXT("Level"), TEXT("Tag"), TEXT("Label")})
    {
        SCOPED_TRACE(U8(Name));
        UVQInGameProperty* Property = Handle(Name);
        EXPECT_FALSE(Property->IsBoolProperty() || Property->IsIntProperty() || Property->IsFloatProperty());
        // Compared with a count taken just before the write, so runs from spawning or earlier rows
        // do not matter.
        const int32 RunsBefore = Item->GetConstructionScriptRuns();
        Property->SetValueFromString(Item, TEXT("7"));
        EXPECT_EQ(U8(Property->GetValueAsString(Item)), "");
        EXPECT_EQ(Item->GetConstructionScriptRuns(), RunsBefore);
    }
    EXPECT_EQ(Item->ExactValue, 0.0);
    EXPECT_EQ(Item->Level, 0);
    EXPECT_TRUE(Item->Label.IsEmpty());
    EXPECT_TRUE(Item->Tag.IsNone());
}

// One write as text and the text expected when the value is read back.
struct FTextWriteCase
{
    const char* Property;
    const TCHAR* Text;
    const char* ExpectedText;
};

// Each row runs as its own test with a newly spawned item, so no value carries over from the row
// before.
class InGamePropertyTextTest : public InGamePropertyTest, public ::testing::WithParamInterface<FTextWriteCase>
{
};

TEST_P(InGamePropertyTextTest, WritesTheValueReadFromTextAndGivesItsTextForm)
{
    const FTextWriteCase& Case = GetParam();
    UVQInGameProperty* Property = Handle(*FString(Case.Property));
    Property->SetValueFromString(Item, Case.Text);
    // Reading back through the handle checks parsing and formatting together, so an expected text
    // may reflect either step.
    EXPECT_EQ(U8(Property->GetValueAsString(Item)), Case.ExpectedText);
}

// "1234.5678" comes back as "1234.567749" because the nearest float is about 1234.5677490 and six
// places are printed. Trailing zeros are dropped down to one decimal, so "2" gives "2.0". At six
// places -0.0000001 shows as zero but keeps its sign, whereas "-0" is expected without one. For
// integers, 99999999999 is clamped to 2147483647.
INSTANTIATE_TEST_SUITE_P(
    TextForms, InGamePropertyTextTest,
    ::testing::Values(
        // Bool: exactly "true" is true, everything else false.
        FTextWriteCase{"IsLit", TEXT("true"), "true"}, FTextWriteCase{"IsLit", TEXT("True"), "false"},
        FTextWriteCase{"IsLit", TEXT("TRUE"), "false"}, FTextWriteCase{"IsLit", TEXT("1"), "false"},
        FTextWriteCase{"IsLit", TEXT(" true"), "false"},
        // Int: leading blanks and a sign, digits up to the first other character, clamped to the int32 range.
        FTextWriteCase{"CargoCount", TEXT("42"), "42"}, FTextWriteCase{"CargoCount", TEXT("12abc"), "12"},
        FTextWriteCase{"CargoCount", TEXT("abc"), "0"}, FTextWriteCase{"CargoCount", TEXT("  -7"), "-7"},
        FTextWriteCase{"CargoCount", TEXT("-2147483648"), "-2147483648"},
        FTextWriteCase{"CargoCount", TEXT("99999999999"), "2147483647"},
        // Float: decimal with an optional exponent, "." only; six places after the point.
        FTextWriteCase{"SpeedPerSecond", TEXT("1.5"), "1.5"}, FTextWriteCase{"SpeedPerSecond", TEXT("2"), "2.0"},
        FTextWriteCase{"SpeedPerSecond", TEXT("-0.25"), "-0.25"},
        FTextWriteCase{"SpeedPerSecond", TEXT("0.1"), "0.1"},
        FTextWriteCase{"SpeedPerSecond", TEXT("1234.5678"), "1234.567749"},
        FTextWriteCase{"SpeedPerSecond", TEXT("0.0000001"), "0.0"},
        FTextWriteCase{"SpeedPerSecond", TEXT("-0.0000001"), "-0.0"},
        FTextWriteCase{"SpeedPerSecond", TEXT("-0"), "0.0"},
        FTextWriteCase{"SpeedPerSecond", TEXT("1e3"), "1000.0"},
        FTextWriteCase{"SpeedPerSecond", TEXT("1,5"), "1.0"}, FTextWriteCase{"SpeedPerSecond", TEXT("x"), "0.0"},
        FTextWriteCase{"SpeedPerSecond", TEXT("nan"), "0.0"}),
    [](const ::testing::TestParamInfo<FTextWriteCase>& Info) {
        // Google Test needs unique test names. Properties repeat, so the row's index is added: the
        // first row becomes "IsLit_0" and the first integer row "CargoCount_5".
        return std::string(Info.param.Property) + "_" + std::to_string(Info.index);
    });

TEST_F(InGamePropertyTest, FloatTextOutsideTheFloatRangeGivesNoInfinity)
{
    UVQInGameProperty* Speed = Handle(TEXT("SpeedPerSecond"));
    // The value exceeds the range of double as well as float, so it must be limited and not merely
    // narrowed. The result has to be finite and near the largest float, about 3.4e38.
    Speed->SetValueFromString(Item, TEXT("1e999"));
    EXPECT_TRUE(std::isfinite(Item->SpeedPerSecond));
    EXPECT_GT(Item->SpeedPerSecond, 1e38f);
}

TEST_F(InGamePropertyTest, TheSmallestIntegerHasItsFullTextForm)
{
    // Stored directly, so just the formatting is tested. The positive counterpart, 2147483648,
    // does not fit in an int32, so a formatter must not simply negate the value first.
    Item->CargoCount = INT_MIN;
    EXPECT_EQ(U8(Handle(TEXT("CargoCount"))->GetValueAsString(Item)), "-2147483648");
}

TEST_F(InGamePropertyTest, EverySuccessfulWriteRerunsTheConstructionScriptAndOnlyThose)
{
    UVQInGameProperty* Count = Handle(TEXT("CargoCount"));
    UVQInGameProperty* Lit = Handle(TEXT("IsLit"));
    const int32 RunsBefore = Item->GetConstructionScriptRuns();

    // Success is judged by the write, not by a difference: setting 0 over 0 still reruns the
    // script.
    Count->SetIntValue(Item, 0); // the value it already holds
    EXPECT_EQ(Item->GetConstructionScriptRuns(), RunsBefore + 1);
    Count->SetValueFromString(Item, TEXT("3"));
    EXPECT_EQ(Item->GetConstructionScriptRuns(), RunsBefore + 2);
    EXPECT_EQ(Item->CargoCount, 3);

    // Writes of another kind change nothing.
    Count->SetBoolValue(Item, true);
    Count->SetFloatValue(Item, 2.0f);
    // The mismatch is tried the other way round too: an integer written to a bool is refused, not
    // converted.
    Lit->SetIntValue(Item, 1);
    EXPECT_EQ(Item->GetConstructionScriptRuns(), RunsBefore + 2);
    EXPECT_EQ(Item->CargoCount, 3);
    EXPECT_FALSE(Item->IsLit);
}

TEST_F(InGamePropertyTest, WritingAOneBitFieldLeavesItsNeighboursUnchanged)
{
    // One-bit fields can share a byte, so the write has to change a single bit. The neighbours
    // start out true, so a write of the whole byte would show when the flag is cleared, and the
    // test therefore both sets and clears it.
    UVQInGameProperty* Second = Handle(TEXT("bSecondFlag"));
    ASSERT_TRUE(Second->IsBoolProperty());
    Second->SetBoolValue(Item, true);
    EXPECT_TRUE(Item->bFirstFlag);
    EXPECT_TRUE(Item->bSecondFlag);
    EXPECT_TRUE(Item->bThirdFlag);
    Second->SetValueFromString(Item, TEXT("false"));
    EXPECT_TRUE(Item->bFirstFlag);
    EXPECT_FALSE(Item->bSecondFlag);
    EXPECT_TRUE(Item->bThirdFlag);
    EXPECT_EQ(U8(Handle(TEXT("bThirdFlag"))->GetValueAsString(Item)), "true");
}

TEST_F(InGamePropertyTest, AHandleUsedWithAnActorOfAnotherClassChangesNothing)
{
    // The handle was made for AVQTestPropertyItem. Writing by its offset into an actor without
    // that property would hit some other member, so the actor's class has to be checked first; the
    // 5 serves as the marker that must survive.
    AVQTestOtherItem* Other = Spawn<AVQTestOtherItem>();
    UVQInGameProperty* Count = Handle(TEXT("CargoCount"));
    Other->Unrelated = 5;
    const int32 RunsBefore = Other->GetConstructionScriptRuns();

    Count->SetIntValue(Other, 99);
    Count->SetValueFromString(Other, TEXT("99"));
    EXPECT_EQ(Other->Unrelated, 5);
    EXPECT_EQ(Other->GetConstructionScriptRuns(), RunsBefore);
    EXPECT_EQ(Count->GetIntValue(Other), 0);
    // With a null actor an integer handle still answers as an integer, "0", while a property of no
    // kind gives an empty text.
    EXPECT_EQ(U8(Count->GetValueAsString(nullptr)), "0");
    // Nothing is left to compare here; the call just has to return without touching the null
    // actor.
    Count->SetIntValue(nullptr, 1);
}

TEST_F(InGamePropertyTest, AHandleWithoutAPropertyAnswersEmptyValues)
{
    UVQInGameProperty* Missing = Handle(TEXT("NoSuchProperty"));
    EXPECT_EQ(U8(Missing->GetPropertyName()), "");
    EXPECT_FALSE(Missing->GetBoolValue(Item));
    EXPECT_EQ(Missing->GetIntValue(Item), 0);
    EXPECT_EQ(Missing->GetFloatValue(Item), 0.0f);
    const int32 RunsBefore = Item->GetConstructionScriptRuns();
    // Both ways of writing are tried, as text and typed, and neither may rerun the construction
    // script, since nothing was written.
    Missing->SetValueFromString(Item, TEXT("1"));
    Missing->SetIntValue(Item, 1);
    EXPECT_EQ(Item->GetConstructionScriptRuns(), RunsBefore);
}
