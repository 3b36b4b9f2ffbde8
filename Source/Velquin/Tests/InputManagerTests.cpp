// The rebindable bindings: what they adopt from the engine's input settings, the shipped defaults, display
// texts, reset, and saving into the settings and the player's input configuration.

#include "Containers/StringConv.h"
#include "GameFramework/InputSettings.h"
#include "InputCoreTypes.h"
#include "MatchFlow/VQInputManagerSingleton.h"
#include "MatchFlow/VQSimpleInputBinding.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"
#include "VQShippedInputConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
std::string U8(const FString& Text)
{
    return FStringConv::ToUtf8(Text);
}

std::string KeyName(const FKey& Key)
{
    return Key.GetFName().IsNone() ? std::string() : U8(Key.ToString());
}

// "<name>: <kb key> <kb alt> | <gamepad key> <gamepad alt>", "-" for no key.
std::string DescribeBindings(UVQInputManagerSingleton& Manager, const TCHAR* Name)
{
    auto Keys = [](const UVQSimpleInputBinding* Binding) {
        auto Shown = [](const FKey& Key) { return Key.GetFName().IsNone() ? std::string("-") : KeyName(Key); };
        return Binding == nullptr ? std::string("none") : Shown(Binding->Key) + " " + Shown(Binding->AltKey);
    };
    return U8(Name) + ": " + Keys(Manager.GetBindingForKeyboard(FName(Name))) + " | " +
           Keys(Manager.GetBindingForGamepad(FName(Name)));
}

// The engine's mappings of one name: "Key" per action mapping ("Key+Shift" with shift), "Key*Scale" per axis
// mapping ("<none>" for the empty key).
std::string DescribeSettings(const TCHAR* Name)
{
    const UInputSettings* Settings = UInputSettings::GetInputSettings();
    auto Shown = [](const FKey& Key) { return Key.GetFName().IsNone() ? std::string("<none>") : KeyName(Key); };
    std::string Result;
    TArray<FInputActionKeyMapping> Actions;
    Settings->GetActionMappingByName(FName(Name), Actions);
    for (const FInputActionKeyMapping& Mapping : Actions)
    {
        Result += (Result.empty() ? "" : " ") + Shown(Mapping.Key) + (Mapping.bShift ? "+Shift" : "");
    }
    TArray<FInputAxisKeyMapping> Axes;
    Settings->GetAxisMappingByName(FName(Name), Axes);
    for (const FInputAxisKeyMapping& Mapping : Axes)
    {
        Result += (Result.empty() ? "" : " ") + Shown(Mapping.Key) + "*" + U8(FString::SanitizeFloat(Mapping.Scale));
    }
    return Result;
}

std::string DescribeConsoleKeys()
{
    std::string Result;
    for (const FKey& Key : UInputSettings::GetInputSettings()->ConsoleKeys)
    {
        Result += (Result.empty() ? "" : " ") + KeyName(Key);
    }
    return Result;
}

const char* const AdoptionIni = "[/Script/Engine.InputSettings]\n"
                                "+ActionMappings=(ActionName=\"Pause\",Key=Escape)\n"
                                "+ActionMappings=(ActionName=\"Pause\",Key=Gamepad_Special_Right)\n"
                                "+ActionMappings=(ActionName=\"Pause\",Key=Pause)\n"
                                "+ActionMappings=(ActionName=\"Pause\",Key=P)\n"
                                "+ActionMappings=(ActionName=\"Respawn\",Key=SpaceBar)\n"
                                "+ActionMappings=(ActionName=\"Respawn\",Key=SpaceBar,bShift=True)\n"
                                "+AxisMappings=(AxisName=\"Left\",Key=Left,Scale=1.0)\n"
                                "+AxisMappings=(AxisName=\"Left\",Key=Gamepad_LeftX,Scale=-1.0)\n"
                                "+AxisMappings=(AxisName=\"Left\",Key=A,Scale=0.5)\n"
                                "+AxisMappings=(AxisName=\"Right\",Key=Gamepad_LeftX,Scale=-1.0)\n"
                                "+ConsoleKeys=Tilde\n";
}

// A temporary game folder whose packaged input configuration the test writes, the configuration loaded from
// it, gamepad keys labelled as the game labels them, and a fresh input manager.
class InputManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "velquin-bindings-XXXXXX").string();
        ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
        GameDir = Pattern;
        FPaths::SetGameDir(FString(GameDir.string().c_str()));
        FPaths::SetGameUserDir(FString(GameDir.string().c_str()));
        EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::XBoxOne);
    }

    void TearDown() override
    {
        FConfigCacheIni::ShutdownConfigSystem();
        UObjectTesting::ResetForTesting();
        EKeys::ResetForTesting();
        FPaths::Reset();
        std::error_code Ignored;
        std::filesystem::remove_all(GameDir, Ignored);
    }

    // Writes the packaged input configuration, (re)loads the configuration and makes a new manager; the
    // player's saved configuration, when there is one, is read on top.
    UVQInputManagerSingleton* StartWith(const std::string& DefaultInputIni)
    {
        const std::filesystem::path Path = GameDir / "Config" / "DefaultInput.ini";
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream(Path, std::ios::binary) << DefaultInputIni;
        return Restart();
    }

    // As a new run: the configuration read again and a new manager.
    UVQInputManagerSingleton* Restart()
    {
        FConfigCacheIni::ShutdownConfigSystem();
        UObjectTesting::ResetForTesting();
        FConfigCacheIni::InitializeConfigSystem();
        Manager = NewObject<UVQInputManagerSingleton>();
        return Manager;
    }

    UVQSimpleInputBinding* Keyboard(const TCHAR* Name) const { return Manager->GetBindingForKeyboard(FName(Name)); }
    UVQSimpleInputBinding* Gamepad(const TCHAR* Name) const { return Manager->GetBindingForGamepad(FName(Name)); }

    std::filesystem::path GameDir;
    UVQInputManagerSingleton* Manager = nullptr;
};

TEST_F(InputManagerTest, TheShippedConfigurationGivesTheDefaultKeysOnAFirstRun)
{
    StartWith(ReadShippedInputIni());
    struct FRow
    {
        const TCHAR* Name;
        const char* Shown;
    };
    // The gamepad "CameraZoom" takes gamepad keys only, so the mouse wheel of the configuration is not its.
    const FRow Rows[] = {
        {TEXT("Pause"), "Pause: Escape Pause | Gamepad_Special_Right -"},
        {TEXT("Respawn"), "Respawn: SpaceBar - | Gamepad_FaceButton_Bottom -"},
        {TEXT("Suicide"), "Suicide: BackSpace - | Gamepad_FaceButton_Top -"},
        {TEXT("ToggleLandingGear"), "ToggleLandingGear: SpaceBar - | Gamepad_FaceButton_Bottom -"},
        {TEXT("Left"), "Left: Left A | Gamepad_LeftX -"},
        {TEXT("Right"), "Right: Right D | Gamepad_LeftX -"},
        {TEXT("Up"), "Up: Up W | Gamepad_RightTriggerAxis -"},
        {TEXT("Down"), "Down: Down S | Gamepad_LeftTriggerAxis -"},
        {TEXT("CameraZoom"), "CameraZoom: MouseWheelAxis - | - -"},
        {TEXT("Console"), "Console: Tilde Insert | Tilde Insert"},
    };
    const TArray<UVQSimpleInputBinding*> KeyboardBindings = Manager->GetAllBindingsForKeyboard();
    const TArray<UVQSimpleInputBinding*> GamepadBindings = Manager->GetAllBindingsForGamepad();
    ASSERT_EQ(KeyboardBindings.Num(), 10);
    ASSERT_EQ(GamepadBindings.Num(), 10);
    for (int32 Index = 0; Index < 10; ++Index)
    {
        const FRow& Row = Rows[Index];
        EXPECT_EQ(U8(KeyboardBindings[Index]->Name.ToString()), U8(Row.Name));
        EXPECT_EQ(U8(GamepadBindings[Index]->Name.ToString()), U8(Row.Name));
        EXPECT_EQ(DescribeBindings(*Manager, Row.Name), Row.Shown);
        // The defaults are the same keys, the gamepad zoom's mouse wheel included.
        for (const UVQSimpleInputBinding* Binding : {KeyboardBindings[Index], GamepadBindings[Index]})
        {
            const bool bGamepadZoom = Binding == GamepadBindings[8];
            EXPECT_EQ(KeyName(Binding->DefaultKey), bGamepadZoom ? "MouseWheelAxis" : KeyName(Binding->Key))
                << U8(Row.Name);
            EXPECT_EQ(KeyName(Binding->DefaultAltKey), KeyName(Binding->AltKey)) << U8(Row.Name);
        }
    }
}

TEST_F(InputManagerTest, TheBindingsAreBuiltOnceAndHandedOutAsCopiesOfTheLists)
{
    StartWith(AdoptionIni);
    TArray<UVQSimpleInputBinding*> First = Manager->GetAllBindingsForKeyboard();
    ASSERT_EQ(First.Num(), 10);
    EXPECT_EQ(First[0]->GetOuter(), Manager);
    First.RemoveAt(0);
    const TArray<UVQSimpleInputBinding*> Again = Manager->GetAllBindingsForKeyboard();
    ASSERT_EQ(Again.Num(), 10);
    EXPECT_EQ(Again[1], First[0]);
    EXPECT_EQ(Keyboard(TEXT("Pause")), Again[0]);
    EXPECT_EQ(Manager->GetAllBindingsForGamepad().Num(), 10);

    // Later changes of the engine's settings do not rebuild the bindings.
    UInputSettings::GetInputSettings()->AddActionMapping(FInputActionKeyMapping(FName(TEXT("Suicide")), EKeys::K));
    EXPECT_EQ(Keyboard(TEXT("Suicide")), Again[2]);
    EXPECT_EQ(KeyName(Keyboard(TEXT("Suicide"))->Key), "");
    EXPECT_EQ(Keyboard(TEXT("Jump")), nullptr);
    EXPECT_EQ(Gamepad(TEXT("Jump")), nullptr);
}

TEST_F(InputManagerTest, EachListAdoptsOnlyTheKeysOfItsDeviceAndScale)
{
    StartWith(AdoptionIni);
    const char* const Expected[] = {
        // Keyboard keys in stored order; the third one is recorded but not shown.
        "Pause: Escape Pause | Gamepad_Special_Right -",
        // The same key twice (once with shift) is shown once.
        "Respawn: SpaceBar - | - -",
        "Suicide: - - | - -",
        // The keyboard list takes scale 1, the gamepad list scale -1; the scale 0.5 key is nobody's.
        "Left: Left - | Gamepad_LeftX -",
        "Right: - - | - -",
        "Console: Tilde - | Tilde -",
    };
    const TCHAR* const Names[] = {TEXT("Pause"), TEXT("Respawn"), TEXT("Suicide"),
                                  TEXT("Left"),  TEXT("Right"),   TEXT("Console")};
    for (int32 Index = 0; Index < 6; ++Index)
    {
        EXPECT_EQ(DescribeBindings(*Manager, Names[Index]), Expected[Index]);
    }
    EXPECT_EQ(Keyboard(TEXT("Pause"))->GetRecordedActionMappings().Num(), 3);
    // A name without a mapping of its device records one keyless mapping to write back.
    ASSERT_EQ(Keyboard(TEXT("Right"))->GetRecordedAxisMappings().Num(), 1);
    EXPECT_EQ(KeyName(Keyboard(TEXT("Right"))->GetRecordedAxisMappings()[0].Key), "");
    EXPECT_EQ(Gamepad(TEXT("Right"))->GetRecordedAxisMappings()[0].Scale, 1.0f);
}

TEST_F(InputManagerTest, SavingRewritesTheMappingsOfEveryBindingAndKeepsThemForTheNextRun)
{
    StartWith(AdoptionIni);
    Keyboard(TEXT("Respawn"))->AltKey = EKeys::Enter;
    // An alternative key alone becomes the main key.
    Keyboard(TEXT("Suicide"))->AltKey = EKeys::K;
    Keyboard(TEXT("Console"))->Key = EKeys::F1;
    Gamepad(TEXT("Console"))->AltKey = EKeys::Insert;
    Manager->SaveBindings();

    // The third keyboard key of "Pause" is gone; the modifiers of "Respawn" are kept for both keys.
    EXPECT_EQ(DescribeSettings(TEXT("Pause")), "Escape Pause Gamepad_Special_Right");
    EXPECT_EQ(DescribeSettings(TEXT("Respawn")), "SpaceBar Enter SpaceBar+Shift Enter+Shift <none>");
    EXPECT_EQ(DescribeSettings(TEXT("Suicide")), "K <none>");
    EXPECT_EQ(DescribeSettings(TEXT("Left")), "A*0.5 Left*1.0 Gamepad_LeftX*-1.0");
    // A mapping that no binding adopted stays.
    EXPECT_EQ(DescribeSettings(TEXT("Right")), "Gamepad_LeftX*-1.0 <none>*1.0");
    EXPECT_EQ(DescribeSettings(TEXT("CameraZoom")), "<none>*1.0");
    EXPECT_EQ(DescribeBindings(*Manager, TEXT("Suicide")), "Suicide: K - | - -");
    // The gamepad "Console" binding is written last, so its keys are the console keys.
    EXPECT_EQ(DescribeConsoleKeys(), "Tilde Insert");

    Restart();
    EXPECT_EQ(DescribeBindings(*Manager, TEXT("Pause")), "Pause: Escape Pause | Gamepad_Special_Right -");
    EXPECT_EQ(DescribeBindings(*Manager, TEXT("Respawn")), "Respawn: SpaceBar Enter | - -");
    EXPECT_EQ(DescribeBindings(*Manager, TEXT("Suicide")), "Suicide: K - | - -");
    EXPECT_EQ(DescribeBindings(*Manager, TEXT("Console")), "Console: Tilde Insert | Tilde Insert");
}

TEST_F(InputManagerTest, AKeyChangedTwiceInOneRunLeavesOnlyTheLatestKeyMapped)
{
    StartWith(AdoptionIni);
    UVQSimpleInputBinding* Pause = Keyboard(TEXT("Pause"));
    Pause->Key = EKeys::O;
    Pause->AltKey = FKey();
    Manager->SaveBindings();
    EXPECT_EQ(DescribeSettings(TEXT("Pause")), "O Gamepad_Special_Right");
    Pause->Key = EKeys::L;
    Manager->SaveBindings();
    EXPECT_EQ(DescribeSettings(TEXT("Pause")), "L Gamepad_Special_Right");
}

TEST_F(InputManagerTest, TheDisplayTextListsEachKeyOnceKeyboardFirst)
{
    StartWith(AdoptionIni);
    Gamepad(TEXT("Respawn"))->Key = EKeys::SpaceBar;
    Keyboard(TEXT("Left"))->Key = FKey();
    Keyboard(TEXT("Left"))->AltKey = EKeys::P;
    Gamepad(TEXT("Left"))->Key = EKeys::Gamepad_FaceButton_Bottom;
    Gamepad(TEXT("Left"))->AltKey = EKeys::P;
    struct FCase
    {
        const TCHAR* Name;
        const char* Text;
    };
    const FCase Cases[] = {
        {TEXT("Pause"), "Escape or Pause or Gamepad Start"},
        {TEXT("Respawn"), "Space Bar"},
        {TEXT("Left"), "P or Gamepad A"},
        {TEXT("Suicide"), "<Not bound>"},
        {TEXT("Jump"), "<Not bound>"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(Manager->GetDisplayTextForBinding(FName(Case.Name)).ToString()), Case.Text) << U8(Case.Name);
    }
}

TEST_F(InputManagerTest, ResetRestoresTheDefaultsWithoutTouchingTheSettings)
{
    StartWith(AdoptionIni);
    UVQSimpleInputBinding* Pause = Keyboard(TEXT("Pause"));
    Pause->Key = EKeys::O;
    Pause->AltKey = FKey();
    Pause->ResetToDefault();
    EXPECT_EQ(DescribeBindings(*Manager, TEXT("Pause")), "Pause: Escape Pause | Gamepad_Special_Right -");
    UVQSimpleInputBinding* Zoom = Gamepad(TEXT("CameraZoom"));
    Zoom->ResetToDefault();
    EXPECT_EQ(KeyName(Zoom->Key), "MouseWheelAxis");
    EXPECT_EQ(KeyName(Zoom->AltKey), "");
    UVQSimpleInputBinding* Suicide = Keyboard(TEXT("Suicide"));
    Suicide->ResetToDefault();
    EXPECT_EQ(KeyName(Suicide->Key), "BackSpace");
    EXPECT_EQ(DescribeSettings(TEXT("Suicide")), "");
    EXPECT_EQ(DescribeSettings(TEXT("CameraZoom")), "");
}
