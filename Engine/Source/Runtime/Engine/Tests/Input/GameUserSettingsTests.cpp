// The user's display settings (apply, command-line overrides, save and load, the window-mode rule) and the
// headless display's modes.

#include "Engine/GameViewportClient.h"
#include "GameFramework/GameUserSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "RHI.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

#include <vector>

namespace
{
using GameUserSettings = FEngineTest;

// The section for the raw values these tests write and read directly. It has to be the one
// LoadSettings reads, or a mode stored by a test would never reach the settings object.
const TCHAR* const SettingsSection = TEXT("/Script/Engine.GameUserSettings");

// Takes the size from the viewport itself, so the tests see the effect of an apply and not just
// what the settings object reports. It needs a successful Boot() first, because the engine, its
// first context and the viewport are used unchecked.
FIntPoint ViewportSize()
{
    return GEngine->GetWorldContexts()[0]->GameViewport->GetViewportSizeXY();
}
}

// Each number goes through both routes, a load from the config and the static conversion, which
// have to agree. Only 0 to 3 have a mode of their own; 4, 7 and -1 fall back to Windowed.
TEST_F(GameUserSettings, StoredWindowModesOutsideTheFourReadAsWindowed)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
    ASSERT_NE(Settings, nullptr);
    struct FCase
    {
        int32 Stored;
        EWindowMode::Type Read;
    };
    const FCase Cases[] = {
        {0, EWindowMode::Fullscreen},     {1, EWindowMode::WindowedFullscreen}, {2, EWindowMode::Windowed},
        {3, EWindowMode::WindowedMirror}, {4, EWindowMode::Windowed},           {7, EWindowMode::Windowed},
        {-1, EWindowMode::Windowed},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Stored);
        // The value is placed in the loaded config under the user file's name, so one settings
        // object can be loaded again for each case.
        GConfig->SetInt(SettingsSection, TEXT("FullscreenMode"), Case.Stored, GGameUserSettingsIni);
        Settings->LoadSettings();
        EXPECT_EQ(Settings->GetFullscreenMode(), Case.Read);
        EXPECT_EQ(UGameUserSettings::ConvertToWindowMode(Case.Stored), Case.Read);
    }
}

TEST_F(GameUserSettings, AppliedSettingsSizeTheViewportAndAreReadBackFromTheUserConfig)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
    // Booting has not applied anything, so the count of 1 further down belongs to this test's own
    // call.
    EXPECT_EQ(Settings->GetApplyCount(), 0);

    Settings->SetScreenResolution(FIntPoint(1920, 1080));
    Settings->SetFullscreenMode(EWindowMode::Fullscreen);
    // False leaves the command line out of it. Applying also saves: the test makes no separate
    // save call before it looks for the file.
    Settings->ApplySettings(false);
    EXPECT_EQ(ViewportSize(), FIntPoint(1920, 1080));
    EXPECT_EQ(Settings->GetLastAppliedResolution(), FIntPoint(1920, 1080));
    EXPECT_EQ(Settings->GetLastAppliedWindowMode(), EWindowMode::Fullscreen);
    EXPECT_EQ(Settings->GetApplyCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(GameDir / "Saved/Config/Linux/GameUserSettings.ini"));

    // A fresh configuration reads the saved file.
    FConfigCacheIni::InitializeConfigSystem();
    // A new object is used because the one above still holds 1920x1080; the values read here have
    // to come through the configuration.
    UGameUserSettings* Loaded = NewObject<UGameUserSettings>(GetTransientPackage());
    Loaded->LoadSettings();
    EXPECT_EQ(Loaded->GetScreenResolution(), FIntPoint(1920, 1080));
    EXPECT_EQ(Loaded->GetFullscreenMode(), EWindowMode::Fullscreen);

    Loaded->SetToDefaults();
    EXPECT_EQ(Loaded->GetScreenResolution(), FIntPoint(1280, 720));
    EXPECT_EQ(Loaded->GetFullscreenMode(), EWindowMode::Windowed);
}

namespace
{
// Holds only the input and the outcome on the display. The stored values are the same for each
// case, so the test body sets them.
struct FOverrideCase
{
    const TCHAR* CommandLine;
    bool bCheckOverrides;
    FIntPoint Applied;
    EWindowMode::Type AppliedMode;
};

class GameUserSettingsOverrides : public FEngineTest, public ::testing::WithParamInterface<FOverrideCase>
{
};
}

// Keeps two sets of values apart: the ones in effect, which the command line may change, and the
// stored ones, which must stay 1600x900 and WindowedFullscreen.
TEST_P(GameUserSettingsOverrides, ApplyWithoutChangingTheStoredValues)
{
    const FOverrideCase& Case = GetParam();
    ASSERT_EQ(Boot(Case.CommandLine), 0) << U8(Loop.GetError());
    UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
    Settings->SetScreenResolution(FIntPoint(1600, 900));
    Settings->SetFullscreenMode(EWindowMode::WindowedFullscreen);
    Settings->ApplySettings(Case.bCheckOverrides);
    EXPECT_EQ(ViewportSize(), Case.Applied);
    EXPECT_EQ(Settings->GetLastAppliedResolution(), Case.Applied);
    EXPECT_EQ(Settings->GetLastAppliedWindowMode(), Case.AppliedMode);
    EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1600, 900));
    EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::WindowedFullscreen);
    // The saved width is 1600 even where 1024 was applied, so an override for one run does not
    // become the user's setting.
    int32 SavedX = 0;
    EXPECT_TRUE(GConfig->GetInt(SettingsSection, TEXT("ResolutionSizeX"), SavedX, GGameUserSettingsIni));
    EXPECT_EQ(SavedX, 1600);
}

// Width, height and mode are overridden separately: -ResY=600 alone turns 1600x900 into 1600x600
// and keeps the mode. Zero and negative sizes are ignored, so -ResX=0 -ResY=-5 still gives
// 1600x900. The second case repeats the first command line with the check turned off.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, GameUserSettingsOverrides,
    ::testing::Values(
        FOverrideCase{TEXT("-ResX=1024 -ResY=768 -Windowed"), true, FIntPoint(1024, 768), EWindowMode::Windowed},
        FOverrideCase{TEXT("-ResX=1024 -ResY=768 -Windowed"), false, FIntPoint(1600, 900),
                      EWindowMode::WindowedFullscreen},
        FOverrideCase{TEXT("-ResY=600"), true, FIntPoint(1600, 600), EWindowMode::WindowedFullscreen},
        FOverrideCase{TEXT("-Fullscreen"), true, FIntPoint(1600, 900), EWindowMode::Fullscreen},
        FOverrideCase{TEXT("-ResX=0 -ResY=-5"), true, FIntPoint(1600, 900), EWindowMode::WindowedFullscreen}));

TEST(HeadlessDisplay, ModesAreListedInOrderOnceEachWhenRefreshRatesAreIgnored)
{
    // The display's modes are static state, so the test resets them here and again at its end to
    // keep other tests unaffected.
    FHeadlessDisplay::ResetForTesting();
    FScreenResolutionArray Modes;
    ASSERT_TRUE(RHIGetAvailableResolutions(Modes, false));
    ASSERT_EQ(Modes.Num(), 1);
    EXPECT_EQ(Modes[0], (FScreenResolutionRHI{1280, 720, 60}));

    const FScreenResolutionArray Set = {{1920, 1080, 60}, {1920, 1080, 50}, {1280, 720, 60}, {640, 480, 60}};
    FHeadlessDisplay::SetAvailableResolutions(Set);
    ASSERT_TRUE(RHIGetAvailableResolutions(Modes, false));
    EXPECT_EQ(Modes, Set);
    // With refresh rates ignored, the first entry of a size stands for it: 1920x1080 at 60 stays
    // and the one at 50 is dropped, and the order is kept.
    ASSERT_TRUE(RHIGetAvailableResolutions(Modes, true));
    EXPECT_EQ(Modes, (FScreenResolutionArray{{1920, 1080, 60}, {1280, 720, 60}, {640, 480, 60}}));

    FHeadlessDisplay::SetAvailableResolutions({});
    // Having no modes still counts as a successful query; the return value reports failure, not
    // emptiness.
    EXPECT_TRUE(RHIGetAvailableResolutions(Modes, false));
    EXPECT_TRUE(Modes.IsEmpty());

    FHeadlessDisplay::SetAvailableResolutions(Set);
    // The four modes are set again first, so the empty result comes from the failure and not from
    // an empty list.
    FHeadlessDisplay::SetQueryFails(true);
    EXPECT_FALSE(RHIGetAvailableResolutions(Modes, false));
    EXPECT_TRUE(Modes.IsEmpty());
    FHeadlessDisplay::ResetForTesting();
}
