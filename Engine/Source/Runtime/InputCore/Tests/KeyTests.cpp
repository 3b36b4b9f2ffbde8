/*
 * Tests the key table, the display names and the text form of FKey through the public calls of
 * EKeys and FKey. A common fixture builds the table before each test and afterwards resets the one
 * piece of shared state the tests change, the console chosen for gamepad labels. Lookup, kind and
 * label tests compare table answers with expected rows written out here. The text tests send keys
 * through the reflected properties of FKeyTestHolder, through FKey's own import and export, and
 * through the whole struct's text.
 */
#include "InputCoreTypes.h"
#include "KeyTestTypes.h"

#include "Containers/StringConv.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Turns engine strings into std::string, so that EXPECT_EQ against a literal compares characters
// rather than pointers and a failure prints readable text.
std::string U8(const FString& String)
{
    return FStringConv::ToUtf8(String);
}

std::string U8(const FText& Text)
{
    return U8(Text.ToString());
}

// The console choice is static and outlives a test, so the reset in TearDown keeps one test's
// labels out of the next. SetUp runs for every test and relies on repeated Initialize calls doing
// nothing.
class KeyTest : public ::testing::Test
{
protected:
    void SetUp() override { EKeys::Initialize(); }
    void TearDown() override { EKeys::ResetForTesting(); }
};

// ---- Lookup ----

TEST_F(KeyTest, KeyLookupIgnoresCaseAndGivesTheTableSpelling)
{
    const FKey Found = EKeys::FindKey(FName(TEXT("spacebar")));
    // Keys compare by FName, which ignores case, so this equality would hold for either spelling.
    // The text check after it is what pins the spelling.
    EXPECT_EQ(Found, EKeys::SpaceBar);
    EXPECT_EQ(U8(Found.ToString()), "SpaceBar");

    EXPECT_EQ(EKeys::FindKey(FName(TEXT("GAMEPAD_FACEBUTTON_BOTTOM"))), EKeys::Gamepad_FaceButton_Bottom);
    EXPECT_EQ(FKey(TEXT("escape")), EKeys::Escape);
    // Keys that compare equal must hash alike, or a TSet or TMap keyed by FKey would miss them.
    EXPECT_EQ(GetTypeHash(FKey(TEXT("escape"))), GetTypeHash(EKeys::Escape));
    // A fatal check, because the next line dereferences the result.
    ASSERT_NE(EKeys::GetKeyDetails(FKey(TEXT("leftmousebutton"))), nullptr);
    EXPECT_EQ(EKeys::GetKeyDetails(FKey(TEXT("leftmousebutton")))->Key, EKeys::LeftMouseButton);
}

TEST_F(KeyTest, KeyUnknownOrEmptyNamesAreInvalid)
{
    // Building a key never consults the table, so any name is accepted here; validity is decided
    // later by lookup.
    const FKey Unknown(TEXT("NoSuchKey"));
    EXPECT_FALSE(Unknown.IsValid());
    EXPECT_EQ(EKeys::GetKeyDetails(Unknown), nullptr);
    EXPECT_EQ(EKeys::FindKey(FName(TEXT("NoSuchKey"))), EKeys::Invalid);
    // With no table entry to read flags from, the kind queries must answer false.
    EXPECT_FALSE(Unknown.IsGamepadKey());
    EXPECT_FALSE(Unknown.IsFloatAxis());
    // An unknown key still shows its name; the unset key shows nothing.
    EXPECT_EQ(U8(Unknown.GetDisplayName()), "NoSuchKey");

    EXPECT_FALSE(EKeys::Invalid.IsValid());
    EXPECT_FALSE(FKey().IsValid());
    EXPECT_TRUE(EKeys::Invalid.GetDisplayName().IsEmpty());
    EXPECT_EQ(FKey(), EKeys::Invalid);
    EXPECT_NE(EKeys::SpaceBar, EKeys::Invalid);
}

TEST_F(KeyTest, KeyInitializeTwiceKeepsOneEntryPerKey)
{
    TArray<FKey> Before;
    EKeys::GetAllKeys(Before);
    // SetUp has already initialised the table, so this is at least the second call. If it added
    // entries again, the count taken afterwards would grow.
    EKeys::Initialize();
    TArray<FKey> After;
    EKeys::GetAllKeys(After);
    EXPECT_EQ(Before.Num(), After.Num());

    // A set drops equal keys, so a name entered twice in the table would leave Distinct smaller
    // than After.
    TSet<FKey> Distinct;
    for (const FKey& Key : After)
    {
        EXPECT_TRUE(Key.IsValid()) << U8(Key.ToString());
        EXPECT_FALSE(Key.GetDisplayName().IsEmpty()) << U8(Key.ToString());
        Distinct.Add(Key);
    }
    EXPECT_EQ(Distinct.Num(), After.Num());
}

// ---- Kinds ----

struct FKeyKindCase
{
    const FKey& Key;
    bool bGamepad;
    bool bMouseButton;
    bool bModifier;
    bool bFloatAxis;
};

// The flags are independent: Gamepad_LeftX is both a gamepad key and an axis, while MouseWheelAxis
// is an axis but no mouse button. The right trigger appears as two keys, Gamepad_RightTrigger as a
// button and Gamepad_RightTriggerAxis as an axis.
TEST_F(KeyTest, KeyKindsTable)
{
    const FKeyKindCase Cases[] = {
        {EKeys::SpaceBar, false, false, false, false},
        {EKeys::LeftShift, false, false, true, false},
        {EKeys::RightAlt, false, false, true, false},
        {EKeys::LeftMouseButton, false, true, false, false},
        {EKeys::MouseWheelAxis, false, false, false, true},
        {EKeys::Gamepad_FaceButton_Bottom, true, false, false, false},
        {EKeys::Gamepad_DPad_Left, true, false, false, false},
        {EKeys::Gamepad_LeftX, true, false, false, true},
        {EKeys::Gamepad_RightTriggerAxis, true, false, false, true},
        {EKeys::Gamepad_RightTrigger, true, false, false, false},
    };
    for (const FKeyKindCase& Case : Cases)
    {
        // Names the key in every failure of this pass, since the checks below print only true or
        // false.
        SCOPED_TRACE(U8(Case.Key.ToString()));
        EXPECT_TRUE(Case.Key.IsValid());
        EXPECT_EQ(Case.Key.IsGamepadKey(), Case.bGamepad);
        EXPECT_EQ(Case.Key.IsMouseButton(), Case.bMouseButton);
        EXPECT_EQ(Case.Key.IsModifierKey(), Case.bModifier);
        EXPECT_EQ(Case.Key.IsFloatAxis(), Case.bFloatAxis);
    }
}

// ---- Display names ----

struct FKeyTextCase
{
    const FKey& Key;
    const char* Expected;
};

TEST_F(KeyTest, KeyDisplayNamesOfKeyboardAndMouseKeys)
{
    const FKeyTextCase Cases[] = {
        {EKeys::SpaceBar, "Space Bar"},
        {EKeys::BackSpace, "Backspace"},
        {EKeys::Escape, "Escape"},
        {EKeys::Left, "Left"},
        {EKeys::A, "A"},
        {EKeys::Seven, "7"},
        {EKeys::F12, "F12"},
        {EKeys::PageUp, "Page Up"},
        {EKeys::LeftControl, "Left Ctrl"},
        {EKeys::MouseWheelAxis, "Mouse Wheel Axis"},
        {EKeys::LeftMouseButton, "Left Mouse Button"},
    };
    for (const FKeyTextCase& Case : Cases)
    {
        EXPECT_EQ(U8(Case.Key.GetDisplayName()), Case.Expected) << U8(Case.Key.ToString());
        // Keyboard and mouse keys keep their names whatever console is chosen.
        EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::XBoxOne);
        EXPECT_EQ(U8(EKeys::GetGamepadDisplayName(Case.Key)), Case.Expected) << U8(Case.Key.ToString());
        // Put back so that the first check of the next pass again runs with no console chosen.
        EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::None);
    }
}

struct FGamepadLabelCase
{
    const FKey& Key;
    const char* Generic;
    const char* XBoxOne;
    const char* PS4;
};

// Rows hold references and literal pointers, so setting up this table reads no key and does not
// depend on the order of static initialisation. Where a console has no label of its own in these
// rows, the generic text is repeated.
const FGamepadLabelCase GamepadLabelCases[] = {
    {EKeys::Gamepad_FaceButton_Bottom, "Gamepad Face Button Bottom", "Gamepad A", "Gamepad Cross"},
    {EKeys::Gamepad_FaceButton_Right, "Gamepad Face Button Right", "Gamepad B", "Gamepad Circle"},
    {EKeys::Gamepad_FaceButton_Left, "Gamepad Face Button Left", "Gamepad X", "Gamepad Square"},
    {EKeys::Gamepad_FaceButton_Top, "Gamepad Face Button Top", "Gamepad Y", "Gamepad Triangle"},
    {EKeys::Gamepad_Special_Left, "Gamepad Special Left", "Gamepad Back", "Gamepad Share"},
    {EKeys::Gamepad_Special_Right, "Gamepad Special Right", "Gamepad Start", "Gamepad Options"},
    {EKeys::Gamepad_LeftShoulder, "Gamepad Left Shoulder", "Gamepad Left Shoulder", "Gamepad L1"},
    {EKeys::Gamepad_RightTrigger, "Gamepad Right Trigger", "Gamepad Right Trigger", "Gamepad R2"},
    {EKeys::Gamepad_LeftTriggerAxis, "Gamepad Left Trigger Axis", "Gamepad Left Trigger Axis", "Gamepad L2 Axis"},
    {EKeys::Gamepad_RightThumbstick, "Gamepad Right Thumbstick Button", "Gamepad Right Thumbstick Button",
     "Gamepad R3"},
    {EKeys::Gamepad_DPad_Up, "Gamepad D-pad Up", "Gamepad D-pad Up", "Gamepad D-pad Up"},
};

// The member pointer picks the column to expect: with &FGamepadLabelCase::PS4 the first row must
// give "Gamepad Cross". Both display calls are checked, as they must agree for gamepad keys.
void ExpectGamepadLabels(const char* FGamepadLabelCase::*Expected)
{
    for (const FGamepadLabelCase& Case : GamepadLabelCases)
    {
        EXPECT_EQ(U8(Case.Key.GetDisplayName()), Case.*Expected) << U8(Case.Key.ToString());
        EXPECT_EQ(U8(EKeys::GetGamepadDisplayName(Case.Key)), Case.*Expected) << U8(Case.Key.ToString());
    }
}

TEST_F(KeyTest, KeyGamepadLabelsFollowTheChosenConsole)
{
    EXPECT_EQ(EKeys::GetConsoleForGamepadLabels(), EConsoleForGamepadLabels::None);
    ExpectGamepadLabels(&FGamepadLabelCase::Generic);

    EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::XBoxOne);
    ExpectGamepadLabels(&FGamepadLabelCase::XBoxOne);
    // The generic name stays in the table.
    EXPECT_EQ(U8(EKeys::GetKeyDetails(EKeys::Gamepad_FaceButton_Bottom)->DisplayName), "Gamepad Face Button Bottom");

    // Switches straight from one console to the other, and then back to none, so a label must
    // follow the current choice and not the first one made.
    EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::PS4);
    ExpectGamepadLabels(&FGamepadLabelCase::PS4);

    EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::None);
    ExpectGamepadLabels(&FGamepadLabelCase::Generic);
}

TEST_F(KeyTest, KeyResetForTestingRestoresGenericLabels)
{
    EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::XBoxOne);
    // Called here as well as in TearDown, because the result has to be checked while the test is
    // still running.
    EKeys::ResetForTesting();
    EXPECT_EQ(EKeys::GetConsoleForGamepadLabels(), EConsoleForGamepadLabels::None);
    EXPECT_EQ(U8(EKeys::Gamepad_FaceButton_Bottom.GetDisplayName()), "Gamepad Face Button Bottom");
}

TEST_F(KeyTest, KeyEveryGamepadKeyHasConsoleLabels)
{
    TArray<FKey> Keys;
    EKeys::GetAllKeys(Keys);
    int32 GamepadKeys = 0;
    for (const FKey& Key : Keys)
    {
        const FKeyDetails* Details = EKeys::GetKeyDetails(Key);
        ASSERT_NE(Details, nullptr);
        // Comparing the two truth values tests both directions: a gamepad key must have a label,
        // and any other key must have none.
        EXPECT_EQ(Details->IsGamepadKey(), !Details->XBoxOneLabel.IsEmpty()) << U8(Key.ToString());
        EXPECT_EQ(Details->IsGamepadKey(), !Details->PS4Label.IsEmpty()) << U8(Key.ToString());
        GamepadKeys += Details->IsGamepadKey() ? 1 : 0;
    }
    // Six axes, two thumbstick buttons, two special buttons, four face buttons, two shoulders, two
    // triggers and four D-pad directions make 22. Adding a gamepad key to the table means changing
    // this number.
    EXPECT_EQ(GamepadKeys, 22);
}

// ---- Text ----

class KeyTextTest : public KeyTest
{
protected:
    // Gives null when the holder has no property of that name, so callers assert on the result
    // before using it.
    const UProperty* FindHolderProperty(const TCHAR* Name) const
    {
        return FKeyTestHolder::StaticStruct()->FindPropertyByName(FName(Name));
    }
};

TEST_F(KeyTextTest, KeyTextRoundTripThroughItsProperty)
{
    const UProperty* Property = FindHolderProperty(TEXT("Key"));
    ASSERT_NE(Property, nullptr);

    FKeyTestHolder Source;
    Source.Key = EKeys::Gamepad_FaceButton_Bottom;
    FString Exported;
    Property->ExportText_InContainer(0, Exported, &Source, nullptr, nullptr, PPF_None);
    // Looks for the name anywhere in the text, so the test does not fix how the property surrounds
    // it.
    EXPECT_NE(Exported.Find(TEXT("Gamepad_FaceButton_Bottom")), INDEX_NONE) << U8(Exported);

    // Starts with the unset key, so the equality below can only come from the import.
    FKeyTestHolder Copy;
    ASSERT_NE(Property->ImportText_InContainer(*Exported, &Copy, 0, PPF_None, nullptr), nullptr) << U8(Exported);
    EXPECT_EQ(Copy.Key, EKeys::Gamepad_FaceButton_Bottom);
    EXPECT_TRUE(Copy.Key.IsGamepadKey());
}

TEST_F(KeyTextTest, KeyListRoundTripThroughItsProperty)
{
    const UProperty* Property = FindHolderProperty(TEXT("MoreKeys"));
    ASSERT_NE(Property, nullptr);

    FKeyTestHolder Source;
    Source.MoreKeys = {EKeys::Tilde, EKeys::Insert};
    FString Exported;
    Property->ExportText_InContainer(0, Exported, &Source, nullptr, nullptr, PPF_None);

    FKeyTestHolder Copy;
    ASSERT_NE(Property->ImportText_InContainer(*Exported, &Copy, 0, PPF_None, nullptr), nullptr) << U8(Exported);
    // Fatal, since indexing a shorter array below would be out of range.
    ASSERT_EQ(Copy.MoreKeys.Num(), 2);
    EXPECT_EQ(Copy.MoreKeys[0], EKeys::Tilde);
    EXPECT_EQ(Copy.MoreKeys[1], EKeys::Insert);
}

// Each key starts as Escape, which no input names, so "Escape" in a row that fails to parse shows
// the key was left alone. A bare name ends at the comma, leaving ",Scale=1"; a quoted one loses
// both quotes, leaving ")". An unclosed quote fails and leaves the buffer at its start.
TEST_F(KeyTextTest, KeyBareNameTextItem)
{
    struct FCase
    {
        const TCHAR* Input;
        bool bParsed;
        const char* KeyName;
        const char* Rest;
    };
    const FCase Cases[] = {
        {TEXT("SpaceBar,Scale=1"), true, "SpaceBar", ",Scale=1"},
        {TEXT("\"Gamepad_LeftX\")"), true, "Gamepad_LeftX", ")"},
        {TEXT("F12"), true, "F12", ""},
        {TEXT(",Scale=1"), false, "Escape", ",Scale=1"},
        {TEXT("\"Unclosed"), false, "Escape", "\"Unclosed"},
    };
    for (const FCase& Case : Cases)
    {
        FKey Key = EKeys::Escape;
        const TCHAR* Buffer = Case.Input;
        SCOPED_TRACE(U8(FString(Case.Input)));
        EXPECT_EQ(Key.ImportTextItem(Buffer), Case.bParsed);
        EXPECT_EQ(U8(Key.ToString()), Case.KeyName);
        EXPECT_EQ(U8(FString(Buffer)), Case.Rest);
    }

    // Starts with text in it to show that the export appends to the string and does not replace
    // it.
    FString Exported = TEXT("Key=");
    EKeys::Gamepad_DPad_Up.ExportTextItem(Exported);
    EXPECT_EQ(U8(Exported), "Key=Gamepad_DPad_Up");
}
}

TEST_F(KeyTextTest, KeyConfigLineFormThroughTheHoldingStruct)
{
    // Config lines name keys bare inside a struct's text: (Key=Escape,MoreKeys=(A,Gamepad_Special_Right)).
    UScriptStruct* Struct = FKeyTestHolder::StaticStruct();
    FKeyTestHolder Holder;
    const TCHAR* Rest =
        Struct->ImportText(TEXT("(Key=Escape,MoreKeys=(A,Gamepad_Special_Right))"), &Holder, nullptr, PPF_None);
    ASSERT_NE(Rest, nullptr);
    EXPECT_EQ(Holder.Key, EKeys::Escape);
    ASSERT_EQ(Holder.MoreKeys.Num(), 2);
    EXPECT_EQ(Holder.MoreKeys[0], EKeys::A);
    EXPECT_EQ(Holder.MoreKeys[1], EKeys::Gamepad_Special_Right);

    FString Exported;
    Struct->ExportText(Exported, &Holder, nullptr, PPF_None);
    // The export must match the imported line character for character, with the names unquoted and
    // the members in the same order.
    EXPECT_EQ(U8(Exported), "(Key=Escape,MoreKeys=(A,Gamepad_Special_Right))");
}
