// The per-match event hub: made by the in-game mode, found through the world's authority game mode, heard
// by its listeners.

#include "Engine/Level.h"
#include "Foundation/VQBlueprintArchHelper.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQInGameEvents.h"
#include "Foundation/VQNames.h"
#include "VQGameTest.h"
#include "VQTestItems.h"
#include "VQTestWorld.h"

class InGameEventsTest : public FVQGameTest
{
protected:
    void SetUp() override
    {
        FVQGameTest::SetUp();
        Maps.AddMap(TEXT("/Game/Maps/Match"), nullptr, AVQInGameMode::StaticClass());
        Maps.AddMap(TEXT("/Game/Maps/SubclassHub"), nullptr, AVQTestSubclassHubGameMode::StaticClass());
        Maps.AddMap(TEXT("/Game/Maps/NoHub"), nullptr, AVQTestNoHubGameMode::StaticClass());
    }

    // Travels to the map and answers the hub as the world's actors find it.
    UVQInGameEvents* HubOf(const TCHAR* Map)
    {
        Game()->GotoPlayingState_Url(Map);
        TickFrames(2);
        EXPECT_EQ(CurrentMap(), U8(FString(Map)));
        return UVQBlueprintCommonHelper::GetInGameEvents(World()->GetWorldSettings());
    }
};

TEST_F(InGameEventsTest, TheInGameModeMakesOneHubOfItsClassInItsOuter)
{
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    UVQInGameEvents* Hub = HubOf(TEXT("/Game/Maps/Match"));
    ASSERT_NE(Hub, nullptr);
    EXPECT_EQ(Hub->GetClass(), UVQInGameEvents::StaticClass());
    AVQInGameMode* GameMode = UVQBlueprintArchHelper::GetGameMode(World());
    ASSERT_NE(GameMode, nullptr);
    EXPECT_EQ(Hub->GetOuter(), GameMode->GetOuter());
    EXPECT_EQ(UVQBlueprintCommonHelper::GetInGameEvents(World()->GetWorldSettings()), Hub);

    // The next match has a hub of its own; a hub subclass is made when the game mode names one.
    UVQInGameEvents* SubclassHub = HubOf(TEXT("/Game/Maps/SubclassHub"));
    ASSERT_NE(SubclassHub, nullptr);
    EXPECT_NE(SubclassHub, Hub);
    EXPECT_EQ(SubclassHub->GetClass(), UVQTestEventsSubclass::StaticClass());
}

TEST_F(InGameEventsTest, ThereIsNoHubUnderOtherGameModesOrAClassThatIsNoHub)
{
    ASSERT_EQ(Boot(), 0);
    TickFrames(1);
    // The menu map runs the engine's plain game mode.
    EXPECT_EQ(UVQBlueprintCommonHelper::GetInGameEvents(World()->GetWorldSettings()), nullptr);
    EXPECT_EQ(HubOf(TEXT("/Game/Maps/NoHub")), nullptr);
    EXPECT_NE(UVQBlueprintArchHelper::GetGameMode(World()), nullptr);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetInGameEvents(nullptr), nullptr);
}

using InGameEventsWorldTest = FVQTestWorld;

TEST_F(InGameEventsWorldTest, AWorldWithoutAuthorityGameModeHasNoHub)
{
    // As on a network client: no authority game mode.
    ASSERT_EQ(World->GetAuthGameMode(), nullptr);
    EXPECT_EQ(UVQBlueprintCommonHelper::GetInGameEvents(Spawn<AVQTestPlainActor>()), nullptr);
    EXPECT_EQ(UVQBlueprintArchHelper::GetGameMode(World), nullptr);
}

TEST_F(InGameEventsWorldTest, ListenersHearTheEventsInBindingOrderWithTheirArguments)
{
    UVQInGameEvents* Hub = NewObject<UVQInGameEvents>(World->PersistentLevel);
    UVQTestEventListener* First = NewObject<UVQTestEventListener>();
    UVQTestEventListener* Second = NewObject<UVQTestEventListener>();
    Hub->OnInGameStateChanging.AddDynamic(First, &UVQTestEventListener::HeardStateChanging);
    Hub->OnInGameStateChanged.AddDynamic(First, &UVQTestEventListener::HeardStateChanged);
    Hub->OnInGameStateChanged.AddDynamic(Second, &UVQTestEventListener::HeardStateChanged);
    Hub->OnPawnLandedOnPlatform.AddDynamic(Second, &UVQTestEventListener::HeardLanding);

    Hub->OnInGameStateChanging.Broadcast(VQInGameState::Warmup, VQInGameState::Playing);
    Hub->OnInGameStateChanged.Broadcast(VQInGameState::Warmup, VQInGameState::Playing);
    Hub->OnPawnLandedOnPlatform.Broadcast(nullptr, nullptr);

    const TArray<FString> FirstHeard = {TEXT("changing Warmup Playing"), TEXT("changed Warmup Playing")};
    const TArray<FString> SecondHeard = {TEXT("changed Warmup Playing"), TEXT("landed none none")};
    EXPECT_EQ(First->Heard, FirstHeard);
    EXPECT_EQ(Second->Heard, SecondHeard);

    // Nothing is bound at creation.
    UVQInGameEvents* Fresh = NewObject<UVQInGameEvents>();
    EXPECT_FALSE(Fresh->OnPlayerVelquinSpawned.IsBound());
    EXPECT_FALSE(Fresh->OnLandingGearExtended.IsBound());
    EXPECT_FALSE(Fresh->OnPickupPickedUp.IsBound());
}
