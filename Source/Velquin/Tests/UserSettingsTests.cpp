// The game's user settings behave as the engine's.

#include "Foundation/VQGameUserSettings.h"
#include "GameFramework/GameUserSettings.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

using GameUserSettingsTest = FEngineTest;

TEST_F(GameUserSettingsTest, DefaultsAndApplyingMatchTheEnginesUserSettings)
{
    // The resolution goes on the command line so that applying has an override to pick up further
    // down.
    ASSERT_EQ(Boot(TEXT("-ResX=640 -ResY=480")), 0);
    UGameUserSettings* Engine = NewObject<UGameUserSettings>(GetTransientPackage());
    UVQGameUserSettings* Game = NewObject<UVQGameUserSettings>(GetTransientPackage());
    EXPECT_EQ(Game->GetScreenResolution(), Engine->GetScreenResolution());
    EXPECT_EQ(Game->GetFullscreenMode(), Engine->GetFullscreenMode());

    // Both are cast to the base class because a braced list in a range-for needs a single element
    // type.
    for (UGameUserSettings* Settings : {static_cast<UGameUserSettings*>(Engine), static_cast<UGameUserSettings*>(Game)})
    {
        Settings->SetScreenResolution(FIntPoint(800, 600));
        Settings->SetFullscreenMode(EWindowMode::Fullscreen);
        // With true, ApplySettings checks the command line, so the stored 800x600 gives way to
        // 640x480. The checks compare the two objects with each other, not with fixed numbers.
        Settings->ApplySettings(true);
    }
    // The command line's resolution takes the place of the stored one, as the engine does it.
    EXPECT_EQ(Game->GetScreenResolution(), Engine->GetScreenResolution());
    EXPECT_EQ(Game->GetFullscreenMode(), Engine->GetFullscreenMode());

    Engine->SetToDefaults();
    Game->SetToDefaults();
    EXPECT_EQ(Game->GetScreenResolution(), Engine->GetScreenResolution());
    EXPECT_EQ(Game->GetFullscreenMode(), Engine->GetFullscreenMode());
}
