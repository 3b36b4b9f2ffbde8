// The game instance: its singletons and persistent managers, the gamepad labels, the configured classes and
// the name constants.

#include "Craft/VQInGamePawnFactorySingleton.h"
#include "Engine/GameEngine.h"
#include "Engine/LocalPlayer.h"
#include "Foundation/VQBlueprintArchHelper.h"
#include "Foundation/VQConfigurationSingleton.h"
#include "Foundation/VQGameEngine.h"
#include "Foundation/VQGamePlaneSingleton.h"
#include "Foundation/VQGameUserSettings.h"
#include "Foundation/VQLocalPlayer.h"
#include "Foundation/VQNames.h"
#include "Foundation/VQWorldSettings.h"
#include "Maps/VQMapManagerSingleton.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "MatchFlow/VQInGameLogicSingleton_CollectCargo.h"
#include "MatchFlow/VQInputManagerSingleton.h"
#include "Persistence/VQPersistentProgressManager.h"
#include "Persistence/VQPersistentScoreManager.h"
#include "Persistence/VQPersistentValueManager.h"
#include "UObject/Package.h"
#include "VQGameTest.h"

#include <filesystem>

namespace
{
// The nine services of a game instance, in the order they are made.
TArray<UObject*> Services(const UVQGameInstance& Game)
{
    // Tests rely on this order: one compares it position by position with a list of classes, and
    // another takes index 2 as the map manager. A new service has to be added in those places too.
    return {Game.GetGamePlaneSingleton(),
            Game.GetInGamePawnFactorySingleton(),
            Game.GetMapManagerSingleton(),
            Game.GetInGameLogicSingleton_CollectCargo(),
            Game.GetInputManagerSingleton(),
            Game.GetConfigurationSingleton(),
            Game.GetPersistentScoreManager(),
            Game.GetPersistentProgressManager(),
            Game.GetPersistentValueManager()};
}
}

using GameInstanceTest = FVQGameTest;

TEST_F(GameInstanceTest, TheEngineRunsTheGamesConfiguredClasses)
{
    ASSERT_EQ(Boot(), 0);
    EXPECT_EQ(GEngine->GetClass(), UVQGameEngine::StaticClass());
    // Stops the test if no instance was made, since the following lines dereference it.
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->GetClass(), UVQGameInstance::StaticClass());
    ASSERT_EQ(Game()->GetNumLocalPlayers(), 1);
    EXPECT_EQ(Game()->GetFirstGamePlayer()->GetClass(), UVQLocalPlayer::StaticClass());
    EXPECT_EQ(GEngine->GetGameUserSettings()->GetClass(), UVQGameUserSettings::StaticClass());
    EXPECT_EQ(World()->GetWorldSettings()->GetClass(), AVQWorldSettings::StaticClass());
}

TEST_F(GameInstanceTest, MakesEachServiceOnceOfItsOwnClassInTheTransientPackage)
{
    ASSERT_EQ(Boot(), 0);
    const TArray<UObject*> Made = Services(*Game());
    // Runs parallel to the list from Services: entry by entry, the class expected at the same
    // index.
    const UClass* const Classes[] = {
        UVQGamePlaneSingleton::StaticClass(),       UVQInGamePawnFactorySingleton::StaticClass(),
        UVQMapManagerSingleton::StaticClass(),      UVQInGameLogicSingleton_CollectCargo::StaticClass(),
        UVQInputManagerSingleton::StaticClass(),    UVQConfigurationSingleton::StaticClass(),
        UVQPersistentScoreManager::StaticClass(),   UVQPersistentProgressManager::StaticClass(),
        UVQPersistentValueManager::StaticClass()};
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(Made.Num(), 9);
    for (int32 Index = 0; Index < Made.Num(); ++Index)
    {
        // Names the expected class in a failure message, as a bare index would say little.
        SCOPED_TRACE(U8(Classes[Index]->GetName()));
        ASSERT_NE(Made[Index], nullptr);
        EXPECT_EQ(Made[Index]->GetClass(), Classes[Index]);
        EXPECT_EQ(Made[Index]->GetOuter(), GetTransientPackage());
    }
    // Two calls give the same objects; the class default object holds a set of its own.
    EXPECT_EQ(Services(*Game()), Made);
    const UVQGameInstance* Defaults = GetDefault<UVQGameInstance>();
    // The class default object is built by the same constructor, so it has services too. None of
    // them may be shared with the running game, or changes made in play would alter the defaults.
    for (UObject* Service : Services(*Defaults))
    {
        EXPECT_NE(Service, nullptr);
        EXPECT_FALSE(Made.Contains(Service));
    }
}

TEST_F(GameInstanceTest, TheServicesOutliveTravelAndGarbageCollection)
{
    ASSERT_EQ(Boot(), 0);
    // A local array of plain pointers that the garbage collector does not see. It keeps nothing
    // alive, so the services survive the collection below only if something else refers to them.
    const TArray<UObject*> Before = Services(*Game());
    UWorld* MenuWorld = World();
    EXPECT_EQ(UVQBlueprintArchHelper::GetMapManagerSingleton(MenuWorld), Game()->GetMapManagerSingleton());

    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/A"));
    // Enough frames to apply the request and finish the travel. The map is then asserted, as the
    // test would prove nothing if the menu world were still open.
    TickFrames(3);
    ASSERT_EQ(CurrentMap(), "/Game/Maps/A");
    CollectGarbage();
    for (UObject* Service : Before)
    {
        EXPECT_TRUE(IsValid(Service));
    }
    EXPECT_EQ(Services(*Game()), Before);
    // Asks through the new world, since the old one was left by the travel. Index 2 is the map
    // manager in the order of Services.
    EXPECT_EQ(UVQBlueprintArchHelper::GetMapManagerSingleton(World()), Before[2]);
}

TEST_F(GameInstanceTest, ThePersistentManagersReadNoFileWhenTheyAreMade)
{
    const std::filesystem::path Progress = GameDir / "progress.json";
    // The content is deliberately no JSON and is written before Boot, so that it is already there
    // when the managers are made.
    WriteGameFile("progress.json", "not json at all");
    // Taken after the write, so that any later rewrite of the file by a manager would show as a
    // different time.
    const auto WrittenAt = std::filesystem::last_write_time(Progress);
    ASSERT_EQ(Boot(), 0);
    // Made without Init or a start, so it shows what construction alone does, while Game() has
    // gone through the whole startup.
    UVQGameInstance* Fresh = NewObject<UVQGameInstance>(GetTransientPackage());

    for (const UVQGameInstance* Instance : {Game(), Fresh})
    {
        EXPECT_FALSE(Instance->GetPersistentScoreManager()->HasFileBeenLoaded);
        EXPECT_FALSE(Instance->GetPersistentProgressManager()->HasFileBeenLoaded);
        EXPECT_FALSE(Instance->GetPersistentValueManager()->HasFileBeenLoaded);
    }
    EXPECT_EQ(U8(Fresh->GetPersistentScoreManager()->Filename), "highscores.json");
    EXPECT_EQ(U8(Fresh->GetPersistentProgressManager()->Filename), "progress.json");
    EXPECT_EQ(U8(Fresh->GetPersistentValueManager()->Filename), "values.json");
    EXPECT_EQ(Fresh->GetPersistentValueManager()->JSONVersionNumber, 1);
    // Files that did not exist must not have been created with default content either.
    EXPECT_FALSE(std::filesystem::exists(GameDir / "highscores.json"));
    EXPECT_FALSE(std::filesystem::exists(GameDir / "values.json"));
    EXPECT_EQ(std::filesystem::last_write_time(Progress), WrittenAt);
}

TEST_F(GameInstanceTest, AfterInitGamepadKeysShowTheXboxOneLabels)
{
    // The label setting is global and not part of the instance, so its value before Boot is
    // checked first; without that, the check after Boot could pass on a setting left by something
    // else.
    EXPECT_EQ(EKeys::GetConsoleForGamepadLabels(), EConsoleForGamepadLabels::None);
    ASSERT_EQ(Boot(), 0);
    EXPECT_EQ(EKeys::GetConsoleForGamepadLabels(), EConsoleForGamepadLabels::XBoxOne);
    const std::pair<FKey, const char*> Labels[] = {
        {EKeys::Gamepad_FaceButton_Bottom, "Gamepad A"}, {EKeys::Gamepad_FaceButton_Right, "Gamepad B"},
        {EKeys::Gamepad_FaceButton_Left, "Gamepad X"},   {EKeys::Gamepad_FaceButton_Top, "Gamepad Y"},
        {EKeys::Gamepad_Special_Left, "Gamepad Back"},   {EKeys::Gamepad_Special_Right, "Gamepad Start"}};
    for (const auto& [Key, Label] : Labels)
    {
        EXPECT_EQ(U8(EKeys::GetGamepadDisplayName(Key)), Label);
    }
}

TEST_F(GameInstanceTest, TheMovieCaptureFlagStartsOffAndFollowsItsSetter)
{
    ASSERT_EQ(Boot(), 0);
    UVQConfigurationSingleton* Configuration = Game()->GetConfigurationSingleton();
    EXPECT_FALSE(Configuration->GetIsMovieCaptureModeEnabled());
    // The repeated true shows that the setter stores the value it is given and does not toggle: a
    // toggle would be off again after the second step.
    for (const bool bEnable : {true, true, false, true, false})
    {
        Configuration->SetIsMovieCaptureModeEnabled(bEnable);
        EXPECT_EQ(Configuration->GetIsMovieCaptureModeEnabled(), bEnable);
    }
}

TEST_F(GameInstanceTest, TheStateLayersReadTheMainMenuMapFromTheGameConfiguration)
{
    ASSERT_EQ(Boot(), 0);
    EXPECT_EQ(U8(Game()->MainMenuMap), "/Game/Maps/TestMenu");
    // The class default object holds the configured value as well, so code without a running
    // instance can read the map from there.
    EXPECT_EQ(U8(GetDefault<UVQGameInstance>()->MainMenuMap), "/Game/Maps/TestMenu");
    EXPECT_TRUE(UVQGameInstance::StaticClass()->HasAnyClassFlags(CLASS_Config));
    EXPECT_TRUE(UVQGameInstance_StateManaging::StaticClass()->HasAnyClassFlags(CLASS_Config));
    // The first layer has no configuration of its own.
    EXPECT_FALSE(UVQGameInstance_Singletons::StaticClass()->HasAnyClassFlags(CLASS_Config));
    EXPECT_EQ(Game()->CurrentMapCollection, nullptr);
    // The index is -1 until a collection request succeeds, which keeps "no map chosen" apart from
    // index 0, the first map.
    EXPECT_EQ(Game()->CurrentMapCollectionMapIndex, -1);
    EXPECT_TRUE(Game()->NextPlayingStateMap.IsEmpty());
}

class GameInstanceWithoutMenuMapTest : public FVQGameTest
{
protected:
    std::string GameIni() const override { return ""; }
};

TEST_F(GameInstanceWithoutMenuMapTest, AMissingMainMenuMapIsEmpty)
{
    // A missing menu map is no reason for startup to fail: Boot must still return 0.
    ASSERT_EQ(Boot(), 0);
    EXPECT_TRUE(Game()->MainMenuMap.IsEmpty());
}

TEST(NameConstants, StateNamesEqualNamesMadeFromTheSameText)
{
    EXPECT_EQ(FName(TEXT("Playing")), VQInGameState::Playing);
    // Written in lower case on purpose, because names compare without regard to case.
    EXPECT_EQ(FName(TEXT("playing")), VQInGamePlayerState::Playing);
    // Constants of different groups with the same text are equal, so a comparison cannot tell
    // which group a name came from.
    EXPECT_EQ(VQGameInstanceState::Playing, VQInGameState::Playing);
    EXPECT_EQ(FName(TEXT("MainMenu")), VQGameInstanceState::MainMenu);
    EXPECT_EQ(FName(TEXT("WaitingToSpawn")), VQInGamePlayerState::WaitingToSpawn);
    EXPECT_EQ(FName(TEXT("ScreenshotReference")), VQMapSummaryTag::ScreenshotReference);
    // The None of each group is the engine's empty name, so a name that was never set counts as
    // None in all three.
    for (const FName& None : {VQGameInstanceState::None, VQInGameState::None, VQInGamePlayerState::None})
    {
        EXPECT_TRUE(None.IsNone());
        EXPECT_EQ(None, FName(NAME_None));
    }
    EXPECT_NE(VQInGameState::Warmup, VQInGameState::Pause);
    EXPECT_NE(VQInGamePlayerState::Won, VQInGamePlayerState::Lost);
}

TEST(GameModule, IsThePrimaryGameModuleWithTheEnginesDefaults)
{
    EXPECT_EQ(FModuleManager::GetPrimaryGameModuleName(), FName(TEXT("Velquin")));
    EXPECT_EQ(FStringConv::ToUtf8(FApp::GetGameName()), "Velquin");
    IModuleInterface* Module = FModuleManager::Get().LoadModule(FName(TEXT("Velquin")));
    ASSERT_NE(Module, nullptr);
    EXPECT_TRUE(Module->IsGameModule());
    EXPECT_TRUE(Module->SupportsDynamicReloading());
    EXPECT_TRUE(Module->SupportsAutomaticShutdown());
    // Loading a module that is already loaded gives back the same object instead of making a
    // second one.
    EXPECT_EQ(FModuleManager::Get().LoadModule(FName(TEXT("Velquin"))), Module);
}
