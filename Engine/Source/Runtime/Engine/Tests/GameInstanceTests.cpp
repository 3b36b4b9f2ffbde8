/*
 * Boots the engine loop and checks what belongs to a game instance: its world context, its world,
 * its local players and the viewport they share. A second instance is set up by hand beside the
 * booted one to show that worlds tick together but travel apart. Travel is requested first and
 * seen after the next frame, so the tests tick once before they look at the new world. The last
 * test follows a resolution from the user settings to the viewport, with and without the command
 * line's override.
 */
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameUserSettings.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

using GameInstanceWorlds = FEngineTest;

TEST_F(GameInstanceWorlds, EachWorldContextHasItsOwnGameInstanceAndWorld)
{
    Maps.AddMap(TEXT("/Game/Maps/Arena"));
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());

    // The order matters: the instance needs its world context, which is used right below, before
    // Browse can load a map into it. Both instances open the same map, so the worlds differing
    // later is not due to different addresses.
    UGameInstance* Second = NewObject<UGameInstance>(GEngine);
    Second->InitializeStandalone();
    Second->Init();
    FString Error;
    ASSERT_EQ(GEngine->Browse(*Second->GetWorldContext(), FURL(TEXT("/Game/Maps/Arena")), Error),
              EBrowseReturnVal::Success)
        << U8(Error);

    ASSERT_EQ(GEngine->GetWorldContexts().Num(), 2);
    // Both worlds are remembered before the travel. Afterwards SecondWorld serves only as an
    // address to compare with, as the travel replaces that world.
    UWorld* FirstWorld = World();
    UWorld* SecondWorld = Second->GetWorld();
    ASSERT_NE(SecondWorld, nullptr);
    EXPECT_NE(FirstWorld, SecondWorld);
    EXPECT_EQ(FirstWorld->GetGameInstance(), GameInstance());
    EXPECT_EQ(SecondWorld->GetGameInstance(), Second);
    EXPECT_NE(FirstWorld->GetAuthGameMode(), SecondWorld->GetAuthGameMode());
    EXPECT_EQ(GEngine->GetWorldContextFromWorld(SecondWorld), Second->GetWorldContext());
    EXPECT_EQ(GEngine->GetWorldContextFromGameInstance(Second), Second->GetWorldContext());
    EXPECT_NE(FirstContext().ContextHandle, Second->GetWorldContext()->ContextHandle);

    // Both worlds tick; a travel of one leaves the other alone.
    TickFrames(2);
    // The counts equal the frames ticked here, so the second world ran along in each engine frame
    // without being ticked separately.
    EXPECT_EQ(FirstWorld->GetFrameCount(), 2u);
    EXPECT_EQ(SecondWorld->GetFrameCount(), 2u);
    GEngine->ServerTravel(SecondWorld, TEXT("/Game/Maps/TestEntry"), true);
    TickFrames(1);
    EXPECT_EQ(World(), FirstWorld);
    EXPECT_NE(Second->GetWorld(), SecondWorld);
    EXPECT_EQ(U8(Second->GetWorld()->GetOutermost()->GetName()), "/Game/Maps/TestEntry");
    // 2 + 1 = 3: the first world kept its count and went on ticking during the frame in which the
    // other one travelled.
    EXPECT_EQ(FirstWorld->GetFrameCount(), 3u);
}

TEST_F(GameInstanceWorlds, SurvivesTravelWithItsLocalPlayers)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    ULocalPlayer* Player = GameInstance()->GetFirstGamePlayer();
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(Player->GetGameInstance(), GameInstance());
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/TestEntry"), true);
    TickFrames(1);
    // The same player object must come through, not an equal one made anew, and its GetWorld must
    // lead to the new world.
    EXPECT_TRUE(IsValid(Player));
    EXPECT_EQ(GameInstance()->GetFirstGamePlayer(), Player);
    EXPECT_EQ(Player->GetWorld(), World());
}

TEST_F(GameInstanceWorlds, LocalPlayersHaveUniqueControllerIds)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    FString Error;
    // Id 0 is already taken by the player made at boot, so creation returns null and fills in
    // Error.
    EXPECT_EQ(GameInstance()->CreateLocalPlayer(0, Error), nullptr);
    EXPECT_FALSE(Error.IsEmpty());
    ULocalPlayer* Second = GameInstance()->CreateLocalPlayer(1, Error);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(GameInstance()->GetNumLocalPlayers(), 2);
    EXPECT_EQ(GameInstance()->GetLocalPlayerByIndex(1), Second);
    EXPECT_EQ(Second->ViewportClient, FirstContext().GameViewport);
    EXPECT_TRUE(GameInstance()->RemoveLocalPlayer(Second));
    // Removing a player a second time is no error but returns false, and index 1 then yields null.
    EXPECT_FALSE(GameInstance()->RemoveLocalPlayer(Second));
    EXPECT_EQ(GameInstance()->GetLocalPlayerByIndex(1), nullptr);
}

TEST_F(GameInstanceWorlds, ViewportSizeIsSettableAndUserSettingsApplyIt)
{
    ASSERT_EQ(Boot(TEXT("-ResX=800")), 0) << U8(Loop.GetError());
    UGameViewportClient* Viewport = FirstContext().GameViewport;
    ASSERT_NE(Viewport, nullptr);
    EXPECT_EQ(Viewport->GetWorld(), World());
    FVector2D Size;
    Viewport->GetViewportSize(Size);
    // -ResX=800 has no effect on the size at boot; it counts only once the settings are applied
    // with the override on.
    EXPECT_EQ(Size, FVector2D(1280.0f, 720.0f));
    // A width of 0 is raised to 1, while the valid height of 300 is kept.
    Viewport->SetViewportSize(0, 300);
    EXPECT_EQ(Viewport->GetViewportSizeXY(), FIntPoint(1, 300));

    UGameUserSettings* Settings = GEngine->GetGameUserSettings();
    ASSERT_NE(Settings, nullptr);
    EXPECT_EQ(GEngine->GetGameUserSettings(), Settings);
    Settings->SetScreenResolution(FIntPoint(1024, 768));
    // The argument says whether the command line may override the settings. With false the
    // viewport gets 1024x768; with true the width becomes 800, and the height stays 768 because
    // only ResX was given.
    Settings->ApplySettings(false);
    EXPECT_EQ(Viewport->GetViewportSizeXY(), FIntPoint(1024, 768));
    Settings->ApplySettings(true);
    EXPECT_EQ(Viewport->GetViewportSizeXY(), FIntPoint(800, 768));
    Settings->SetToDefaults();
    EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1280, 720));
}
