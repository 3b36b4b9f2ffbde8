// The input settings: the packaged mappings, adding and removing mappings by the engine's equality rules, the
// rebuild of live player inputs, saving to the user's config and reading it back, and the display names of
// the gamepad keys the packaged mappings use.

#include "InputTestFixture.h"

#include <vector>

namespace
{
using InputSettings = FInputTest;

// Writes the mappings in array order as one line, so a single comparison covers names, keys,
// modifiers, count and order. P with Shift under Pause becomes "Pause:P+Shift"; modifiers follow
// in the fixed order Shift, Ctrl, Alt, Cmd.
std::string Describe(const TArray<FInputActionKeyMapping>& Mappings)
{
    std::string Result;
    for (const FInputActionKeyMapping& Mapping : Mappings)
    {
        Result += (Result.empty() ? "" : " ") + FInputTest::U8(Mapping.ActionName.ToString()) + ":"
            + FInputTest::U8(Mapping.Key.ToString()) + (Mapping.bShift ? "+Shift" : "") + (Mapping.bCtrl ? "+Ctrl" : "")
            + (Mapping.bAlt ? "+Alt" : "") + (Mapping.bCmd ? "+Cmd" : "");
    }
    return Result;
}

// The scale is part of the text, so mappings that differ only in scale stay distinct.
// SanitizeFloat keeps a decimal, which is why the expected strings say "*1.0" and not "*1".
std::string Describe(const TArray<FInputAxisKeyMapping>& Mappings)
{
    std::string Result;
    for (const FInputAxisKeyMapping& Mapping : Mappings)
    {
        Result += (Result.empty() ? "" : " ") + FInputTest::U8(Mapping.AxisName.ToString()) + ":"
            + FInputTest::U8(Mapping.Key.ToString()) + "*" + FInputTest::U8(FString::SanitizeFloat(Mapping.Scale));
    }
    return Result;
}

// An empty array gives an empty string, which is how the test of cleared mappings recognises one.
std::string Describe(const TArray<FKey>& Keys)
{
    std::string Result;
    for (const FKey& Key : Keys)
    {
        Result += (Result.empty() ? "" : " ") + FInputTest::U8(Key.ToString());
    }
    return Result;
}

// A small packaged config that lets a test compare the whole array. It has one Pause key with a
// modifier and one without, and two Left keys with opposite scales, so each part of the equality
// rules has something to act on.
const char* const TwoPauseKeysIni = "[/Script/Engine.InputSettings]\n"
                                    "+ActionMappings=(ActionName=\"Pause\",Key=Escape)\n"
                                    "+ActionMappings=(ActionName=\"Pause\",Key=P,bShift=True)\n"
                                    "+AxisMappings=(AxisName=\"Left\",Key=A,Scale=1.0)\n"
                                    "+AxisMappings=(AxisName=\"Left\",Key=Gamepad_LeftX,Scale=-1.0)\n";
}

// Runs on the game's real DefaultInput.ini, which SetUp copies in, so a change to the game's
// bindings has to be matched here.
TEST_F(InputSettings, PackagedMappingsHoldTheGameBindings)
{
    const UInputSettings* Settings = UInputSettings::GetInputSettings();
    TArray<FInputActionKeyMapping> Actions;
    Settings->GetActionMappingByName(TEXT("Pause"), Actions);
    EXPECT_EQ(Describe(Actions), "Pause:Escape Pause:Pause Pause:Gamepad_Special_Right");
    // The array from the Pause query is passed in again: the call replaces its contents, so the
    // three earlier mappings do not show up in the result.
    Settings->GetActionMappingByName(TEXT("EditorClick"), Actions);
    EXPECT_EQ(Describe(Actions), "EditorClick:LeftMouseButton");
    TArray<FInputAxisKeyMapping> Axes;
    Settings->GetAxisMappingByName(TEXT("Left"), Axes);
    EXPECT_EQ(Describe(Axes), "Left:Left*1.0 Left:A*1.0 Left:Gamepad_LeftX*-1.0");
    EXPECT_EQ(Describe(Settings->ConsoleKeys), "Tilde Insert");

    TArray<FName> ActionNames;
    Settings->GetActionNames(ActionNames);
    // A name counts once however many keys it has: Pause has three mappings but adds only one to
    // the seven.
    EXPECT_EQ(ActionNames.Num(), 7);
    TArray<FName> AxisNames;
    Settings->GetAxisNames(AxisNames);
    EXPECT_EQ(AxisNames.Num(), 5);
}

// A mapping is identified by name, key and modifiers together, for adding as well as for removing.
TEST_F(InputSettings, ActionMappingsAreAddedAndRemovedByNameKeyAndModifiers)
{
    struct FCase
    {
        const char* Name;
        bool bAdd;
        FInputActionKeyMapping Mapping;
        const char* Expected;
    };
    // Each case starts from "Pause:Escape Pause:P+Shift". The third constructor argument is Shift,
    // so adding Escape with true appends "Pause:Escape+Shift", while removing P without it matches
    // nothing and leaves both entries.
    const FCase Cases[] = {
        {"an equal mapping is not added twice", true, FInputActionKeyMapping(TEXT("Pause"), EKeys::Escape),
         "Pause:Escape Pause:P+Shift"},
        {"another modifier makes another mapping", true, FInputActionKeyMapping(TEXT("Pause"), EKeys::Escape, true),
         "Pause:Escape Pause:P+Shift Pause:Escape+Shift"},
        {"names compare ignoring case", true, FInputActionKeyMapping(TEXT("pause"), EKeys::Escape),
         "Pause:Escape Pause:P+Shift"},
        {"removal needs the modifiers too", false, FInputActionKeyMapping(TEXT("Pause"), EKeys::P),
         "Pause:Escape Pause:P+Shift"},
        {"removal of the equal mapping", false, FInputActionKeyMapping(TEXT("Pause"), EKeys::P, true), "Pause:Escape"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Reloading undoes the previous case and also forgets the settings object, so the pointer
        // has to be fetched after this call, not before the loop.
        UseDefaultInputIni(TwoPauseKeysIni);
        UInputSettings* Settings = UInputSettings::GetInputSettings();
        if (Case.bAdd)
        {
            Settings->AddActionMapping(Case.Mapping);
        }
        else
        {
            Settings->RemoveActionMapping(Case.Mapping);
        }
        EXPECT_EQ(Describe(Settings->ActionMappings), Case.Expected);
    }
}

// The two directions use different rules: adding compares the scale, removing looks only at name
// and key.
TEST_F(InputSettings, AxisMappingsAreAddedByScaleAndRemovedWhateverTheScale)
{
    struct FCase
    {
        const char* Name;
        bool bAdd;
        FInputAxisKeyMapping Mapping;
        const char* Expected;
    };
    // Adding A at 0.5 beside A at 1.0 appends a third entry. Removing Gamepad_LeftX with scale 1.0
    // takes out the entry stored with -1.0.
    const FCase Cases[] = {
        {"an equal mapping is not added twice", true, FInputAxisKeyMapping(TEXT("Left"), EKeys::A, 1.0f),
         "Left:A*1.0 Left:Gamepad_LeftX*-1.0"},
        {"another scale makes another mapping", true, FInputAxisKeyMapping(TEXT("Left"), EKeys::A, 0.5f),
         "Left:A*1.0 Left:Gamepad_LeftX*-1.0 Left:A*0.5"},
        {"removal ignores the scale", false, FInputAxisKeyMapping(TEXT("Left"), EKeys::Gamepad_LeftX, 1.0f),
         "Left:A*1.0"},
        {"removal needs the name", false, FInputAxisKeyMapping(TEXT("Right"), EKeys::A, 1.0f),
         "Left:A*1.0 Left:Gamepad_LeftX*-1.0"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UseDefaultInputIni(TwoPauseKeysIni);
        UInputSettings* Settings = UInputSettings::GetInputSettings();
        if (Case.bAdd)
        {
            Settings->AddAxisMapping(Case.Mapping);
        }
        else
        {
            Settings->RemoveAxisMapping(Case.Mapping);
        }
        EXPECT_EQ(Describe(Settings->AxisMappings), Case.Expected);
    }
    // Every mapping of that name and key goes, whatever their scales.
    UseDefaultInputIni(TwoPauseKeysIni);
    UInputSettings* Settings = UInputSettings::GetInputSettings();
    // There are now two entries for A, at 1.0 and 0.5. The removal passes 2.0, which equals
    // neither, and both still go.
    Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("Left"), EKeys::A, 0.5f));
    Settings->RemoveAxisMapping(FInputAxisKeyMapping(TEXT("Left"), EKeys::A, 2.0f));
    EXPECT_EQ(Describe(Settings->AxisMappings), "Left:Gamepad_LeftX*-1.0");
}

// The settings object and a player input hold separate copies of the bindings. The test follows
// one change through both, with and without the rebuild that brings them together.
TEST_F(InputSettings, ChangedMappingsReachLivePlayerInputsWhenRebuilt)
{
    UInputSettings* Settings = UInputSettings::GetInputSettings();
    UPlayerInput* Input = MakePlayerInput();
    UInputComponent* Component = MakeInputComponent();
    UInputTestRecorder* Recorder = MakeRecorder();
    Component->BindAction(TEXT("Pause"), IE_Pressed, Recorder, &UInputTestRecorder::OnPause);
    // This frame makes the player input build its maps from the packaged mappings. Without it, the
    // maps could first be built after P was added and the next check would prove nothing.
    Frame(*Input, {Component});

    // Without a rebuild the player input keeps the maps it built.
    Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Pause"), EKeys::P), false);
    Press(*Input, EKeys::P);
    Frame(*Input, {Component});
    EXPECT_EQ(Recorder->Count(TEXT("Pause")), 0);

    // The player input is not passed in; the rebuild finds the live ones by itself.
    Settings->ForceRebuildKeymaps();
    // P is still down from the earlier press, so it is released first to make the next press a new
    // one.
    Release(*Input, EKeys::P);
    Press(*Input, EKeys::P);
    Frame(*Input, {Component});
    EXPECT_EQ(Recorder->Count(TEXT("Pause")), 1);

    // Removing with the default rebuild takes effect at once.
    Settings->RemoveActionMapping(FInputActionKeyMapping(TEXT("Pause"), EKeys::Escape));
    // Escape was one of the packaged Pause keys, so a count that stays at 1 shows the removal has
    // reached the player input.
    Press(*Input, EKeys::Escape);
    Frame(*Input, {Component});
    EXPECT_EQ(Recorder->Count(TEXT("Pause")), 1);
}

// Follows a player's changes through a save and a simulated restart, then checks that the packaged
// config was not touched.
TEST_F(InputSettings, SavedMappingsAreReadBackFromTheUserConfig)
{
    UInputSettings* Settings = UInputSettings::GetInputSettings();
    // A player moves Pause's main key to P (keeping Escape as the second key), adds a shifted key and a console key.
    Settings->RemoveActionMapping(FInputActionKeyMapping(TEXT("Pause"), EKeys::Escape));
    // All three packaged Pause keys have to go before the new ones are added. Additions go to the
    // end, so this is what puts P ahead of Escape.
    Settings->RemoveActionMapping(FInputActionKeyMapping(TEXT("Pause"), EKeys::Pause));
    Settings->RemoveActionMapping(FInputActionKeyMapping(TEXT("Pause"), EKeys::Gamepad_Special_Right));
    Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Pause"), EKeys::P));
    Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Pause"), EKeys::Escape));
    // The four flags are Shift, Ctrl, Alt and Cmd, so this one reads back as "K+Shift+Cmd".
    Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Suicide"), EKeys::K, true, false, false, true));
    Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("Left"), EKeys::J, 0.5f));
    Settings->ConsoleKeys = {EKeys::F1};
    Settings->SaveKeyMappings();

    EXPECT_NE(UserInputIniText().find("Key=P"), std::string::npos) << UserInputIniText();
    // rfind from position 0 can match only at the start, so this tests that the user file lies
    // inside the temporary game folder.
    EXPECT_TRUE(std::filesystem::path(FStringConv::ToUtf8(GInputIni)).string().rfind(GameDir.string(), 0) == 0);

    // Drops the settings object along with the config, so what follows can come only from the
    // files. The old Settings pointer must not be used after this.
    ReloadConfig();
    const UInputSettings* Reloaded = UInputSettings::GetInputSettings();
    TArray<FInputActionKeyMapping> Actions;
    Reloaded->GetActionMappingByName(TEXT("Pause"), Actions);
    // Sorted by name only: the main key stays before the second one.
    EXPECT_EQ(Describe(Actions), "Pause:P Pause:Escape");
    Reloaded->GetActionMappingByName(TEXT("Suicide"), Actions);
    // The added key joins the two packaged ones at the end, with both of its modifiers intact.
    EXPECT_EQ(Describe(Actions), "Suicide:BackSpace Suicide:Gamepad_FaceButton_Top Suicide:K+Shift+Cmd");
    TArray<FInputAxisKeyMapping> Axes;
    Reloaded->GetAxisMappingByName(TEXT("Left"), Axes);
    EXPECT_EQ(Describe(Axes), "Left:Left*1.0 Left:A*1.0 Left:Gamepad_LeftX*-1.0 Left:J*0.5");
    // The saved list replaces the packaged Tilde and Insert and is not merged with them.
    EXPECT_EQ(Describe(Reloaded->ConsoleKeys), "F1");

    // The names are in order after the save.
    TArray<FName> ActionNames;
    Reloaded->GetActionNames(ActionNames);
    // Starts at 1 to compare each name with the one before it. The comparison is strict, so a name
    // listed twice would fail too.
    for (int32 Index = 1; Index < ActionNames.Num(); ++Index)
    {
        EXPECT_TRUE(ActionNames[Index - 1].LexicalLess(ActionNames[Index]))
            << U8(ActionNames[Index - 1].ToString()) << " before " << U8(ActionNames[Index].ToString());
    }
    // The packaged file is left as it was.
    std::ifstream Packaged(GameDir / "Config/DefaultInput.ini");
    std::stringstream PackagedText;
    PackagedText << Packaged.rdbuf();
    // SetUp wrote this same text into the folder, so equality means the save went to the user's
    // file alone.
    EXPECT_EQ(PackagedText.str(), GameDefaultInputIni());
}

// An empty list has to be saved as a choice of its own. If it were treated as nothing saved, the
// packaged keys would return on the next load.
TEST_F(InputSettings, MappingsAPlayerClearedStayClearedAfterARestart)
{
    UInputSettings* Settings = UInputSettings::GetInputSettings();
    Settings->ConsoleKeys.Reset();
    Settings->AxisMappings.Reset();
    Settings->SaveKeyMappings();

    ReloadConfig();
    EXPECT_EQ(Describe(UInputSettings::GetInputSettings()->ConsoleKeys), "");
    EXPECT_EQ(Describe(UInputSettings::GetInputSettings()->AxisMappings), "");
    // The action mappings were not cleared, so finding them shows that the config did load and the
    // two empty lists are not just a failed read.
    EXPECT_FALSE(UInputSettings::GetInputSettings()->ActionMappings.IsEmpty());
}

// The label depends on the console selected at the time of the call, so one key gives two names
// within a single case.
TEST_F(InputSettings, GamepadKeysOfThePackagedMappingsShowTheChosenConsoleLabels)
{
    struct FCase
    {
        const char* Mapping;
        const char* Generic;
        const char* XBoxOne;
    };
    // Respawn and ToggleLandingGear use the same button and so expect the same labels.
    const FCase Cases[] = {
        {"Pause", "Gamepad Special Right", "Gamepad Start"},
        {"Respawn", "Gamepad Face Button Bottom", "Gamepad A"},
        {"Suicide", "Gamepad Face Button Top", "Gamepad Y"},
        {"ToggleLandingGear", "Gamepad Face Button Bottom", "Gamepad A"},
    };
    const UInputSettings* Settings = UInputSettings::GetInputSettings();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Mapping);
        TArray<FInputActionKeyMapping> Mappings;
        Settings->GetActionMappingByName(FName(Case.Mapping), Mappings);
        // The packaged actions mix keyboard and gamepad keys, so the first gamepad one is picked
        // out. The pointer leads into Mappings and is valid only while that array lives unchanged.
        const FInputActionKeyMapping* Gamepad = Mappings.FindByPredicate(
            [](const FInputActionKeyMapping& Mapping) { return Mapping.Key.IsGamepadKey(); });
        ASSERT_NE(Gamepad, nullptr);
        // The console choice is global to EKeys. Each case sets it both times instead of relying
        // on what the previous one left, and TearDown resets it.
        EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::None);
        EXPECT_EQ(U8(Gamepad->Key.GetDisplayName().ToString()), Case.Generic);
        EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::XBoxOne);
        EXPECT_EQ(U8(Gamepad->Key.GetDisplayName().ToString()), Case.XBoxOne);
        EXPECT_EQ(U8(EKeys::GetGamepadDisplayName(Gamepad->Key).ToString()), Case.XBoxOne);
    }
    // Keyboard keys keep their names whatever the console.
    TArray<FInputActionKeyMapping> Respawn;
    Settings->GetActionMappingByName(TEXT("Respawn"), Respawn);
    ASSERT_FALSE(Respawn.IsEmpty());
    // XBoxOne is still selected from the last pass of the loop, so the keyboard name is checked
    // with console labels switched on.
    EXPECT_EQ(U8(Respawn[0].Key.GetDisplayName().ToString()), "Space Bar");
}
