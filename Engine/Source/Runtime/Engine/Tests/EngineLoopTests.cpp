/*
 * Boots the engine loop, advances it by whole frames and checks start-up, travel, shutdown,
 * command-line handling and on-screen messages. EngineLoopConfigured supplies an ini that names
 * the recording classes and reads their shared log, while EngineLoop is the plain FEngineTest
 * under another name. Most tests call Boot, require 0 from it, step with TickFrames and then look
 * at GEngine, Loop and World(). Extra maps are added before the step that loads them.
 */
#include "EngineLoopTestClasses.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/GameModeBase.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

#include <string>
#include <vector>

namespace
{
// Copies the log into standard strings, which gtest can compare with a literal list and print on
// failure.
std::vector<std::string> Events()
{
    std::vector<std::string> Result;
    for (const FString& Event : FEngineLoopTestLog::Events())
    {
        Result.push_back(FStringConv::ToUtf8(Event));
    }
    return Result;
}
}

using EngineLoop = FEngineTest;

// An engine whose configuration names the test's own classes.
class EngineLoopConfigured : public FEngineTest
{
protected:
    void SetUp() override
    {
        FEngineTest::SetUp();
        // The log is static, so entries from an earlier test in the same process would otherwise
        // appear in this one.
        FEngineLoopTestLog::Events().Empty();
    }

    std::string EngineIni() const override
    {
        // Script paths use the reflected class names, without the U or A prefix of the C++ names.
        return "[/Script/Engine.Engine]\n"
               "GameEngine=/Script/EngineTests.EngineLoopTestEngine\n"
               "LocalPlayerClassName=/Script/EngineTests.EngineLoopTestLocalPlayer\n"
               "GameViewportClientClassName=/Script/EngineTests.EngineLoopTestViewportClient\n"
               "[/Script/EngineSettings.GameMapsSettings]\n"
               "GameDefaultMap=/Game/Maps/TestEntry\n"
               "GlobalDefaultGameMode=/Script/EngineTests.EngineLoopTestGameModeA\n"
               "GameInstanceClass=/Script/EngineTests.EngineLoopTestGameInstance\n";
    }

    // Null when there is no instance or when it is of another class, so a null result also reveals
    // that the configured class was not used.
    UEngineLoopTestGameInstance* TestGameInstance() const { return Cast<UEngineLoopTestGameInstance>(GameInstance()); }
};

TEST_F(EngineLoopConfigured, MakesTheConfiguredClassesInStartUpOrder)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());

    // Compares the exact class; a check by inheritance would not notice a different subclass.
    EXPECT_EQ(GEngine->GetClass(), UEngineLoopTestEngine::StaticClass());
    ASSERT_NE(TestGameInstance(), nullptr);
    ASSERT_EQ(GameInstance()->GetNumLocalPlayers(), 1);
    EXPECT_EQ(GameInstance()->GetFirstGamePlayer()->GetClass(), UEngineLoopTestLocalPlayer::StaticClass());
    ASSERT_NE(FirstContext().GameViewport, nullptr);
    EXPECT_EQ(FirstContext().GameViewport->GetClass(), UEngineLoopTestViewportClient::StaticClass());
    EXPECT_EQ(GameInstance()->GetFirstGamePlayer()->ViewportClient, FirstContext().GameViewport);

    // Init before the local player exists, the start-up map once it does.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Init players=0", "Start players=1"}));
    ASSERT_NE(World(), nullptr);
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/TestEntry");
    EXPECT_EQ(World()->GetGameInstance(), GameInstance());
    EXPECT_TRUE(World()->HasBegunPlay());
    EXPECT_EQ(World()->WorldType, EWorldType::Game);
    ASSERT_NE(World()->GetAuthGameMode<AEngineLoopTestGameModeA>(), nullptr);
    EXPECT_EQ(World()->GetAuthGameMode<AEngineLoopTestGameModeA>()->StartPlayCalls, 1);
}

TEST_F(EngineLoopConfigured, ExitShutsTheGameInstanceDown)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    // A weak pointer does not keep the world alive and turns invalid once it is destroyed, which
    // is what the last check needs.
    TWeakObjectPtr<UWorld> LastWorld = World();
    Loop.Exit();
    // Exit was called directly, so the flag is cleared by hand to match.
    bBooted = false;
    EXPECT_EQ(GEngine, nullptr);
    // Readable after Exit because the list belongs to the process and not to the engine.
    EXPECT_EQ(Events().back(), "Shutdown");
    EXPECT_FALSE(LastWorld.IsValid());
}

TEST_F(EngineLoopConfigured, ACoreTickerRequestTravelsInTheNextFrame)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    Maps.AddMap(TEXT("/Game/Maps/Second"));
    UWorld* FirstWorld = World();

    // Spends frame 1 without a request, so the travel is asked for in frame 2.
    TickFrames(1);
    TestGameInstance()->PendingTravelURL = TEXT("/Game/Maps/Second");
    TickFrames(1);
    // Frame 2: the core ticker asked after the worlds ticked; nothing has travelled yet.
    EXPECT_EQ(TestGameInstance()->TravelRequestFrame, 2u);
    EXPECT_EQ(World(), FirstWorld);
    // One request makes one log entry; the same entry later changes from Pending to Loaded.
    ASSERT_EQ(GEngine->GetTravelLog().Num(), 1);
    EXPECT_EQ(GEngine->GetTravelLog()[0].Result, ETravelResult::Pending);

    TickFrames(1);
    // Frame 3: travel first, then the new world's first tick.
    EXPECT_NE(World(), FirstWorld);
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/Second");
    EXPECT_EQ(GEngine->GetTravelLog()[0].Result, ETravelResult::Loaded);
    EXPECT_EQ(GEngine->GetTravelLog()[0].RequestFrame, 2u);
    EXPECT_EQ(GEngine->GetTravelLog()[0].TravelFrame, 3u);
    // The world counts its own frames: the engine is in frame 3 while the new world has ticked
    // once.
    EXPECT_EQ(World()->GetFrameCount(), 1u);
}

TEST_F(EngineLoop, MissingStartUpMapFailsInitWithTheMapName)
{
    EXPECT_NE(Boot(TEXT("/Game/Maps/NoSuchMap")), 0);
    EXPECT_NE(U8(Loop.GetError()).find("/Game/Maps/NoSuchMap"), std::string::npos) << U8(Loop.GetError());
}

TEST_F(EngineLoop, CommandLineMapGoesBeforeTheDefaultMap)
{
    Maps.AddMap(TEXT("/Game/Maps/Other"));
    // The switch in front must not be taken for the map, and "?Key=1" has to be split from the
    // package name and kept as a URL option.
    ASSERT_EQ(Boot(TEXT("-Frames=2 /Game/Maps/Other?Key=1")), 0) << U8(Loop.GetError());
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/Other");
    EXPECT_TRUE(World()->URL.HasOption(TEXT("Key")));
}

TEST_F(EngineLoop, ShortMapNamesAreMapsOfTheContent)
{
    Maps.AddMap(TEXT("/Game/Maps/Other"));
    ASSERT_EQ(Boot(TEXT("Other")), 0) << U8(Loop.GetError());
    EXPECT_EQ(U8(World()->GetOutermost()->GetName()), "/Game/Maps/Other");
}

TEST_F(EngineLoop, UnknownEngineClassFailsPreInit)
{
    WriteGameFile("Config/DefaultEngine.ini", "[/Script/Engine.Engine]\nGameEngine=/Script/Engine.NoSuchEngine\n");
    // PreInit is called directly instead of through Boot, so the flag is set by hand.
    bBooted = true;
    EXPECT_NE(Loop.PreInit(TEXT("")), 0);
    EXPECT_NE(U8(Loop.GetError()).find("NoSuchEngine"), std::string::npos);
    EXPECT_EQ(GEngine, nullptr);
}

// The same run twice gives the same times: the step is fixed, no clock is read.
TEST_F(EngineLoop, FixedStepIsDeterministic)
{
    ASSERT_EQ(Boot(TEXT("-FPS=30")), 0) << U8(Loop.GetError());
    EXPECT_FLOAT_EQ(Loop.GetFixedDeltaSeconds(), 1.0f / 30.0f);
    TickFrames(90);
    const float FirstRunTime = World()->GetTimeSeconds();
    // 90 frames of 1/30 s make 3 s; the tolerance absorbs the rounding of a step that has no exact
    // float value.
    EXPECT_NEAR(FirstRunTime, 3.0f, 1e-4f);
    EXPECT_EQ(World()->GetDeltaSeconds(), 1.0f / 30.0f);
    Loop.Exit();
    // Clears the object system between the runs, so the second Boot does not start among objects
    // of the first.
    UObjectTesting::ResetForTesting();

    ASSERT_EQ(Boot(TEXT("-FPS=30")), 0) << U8(Loop.GetError());
    TickFrames(90);
    // Exact equality is intended: the same additions in the same order must round alike.
    EXPECT_EQ(World()->GetTimeSeconds(), FirstRunTime);
    // The loop's counter carries on across Exit and Boot, 90 + 90, whereas the world's time starts
    // again.
    EXPECT_EQ(Loop.GetFrameCount(), 180u);
}

TEST_F(EngineLoop, NonPositiveFrameRateIsRefused)
{
    // A rate of 0 has no usable step, since the step is 1 / FPS; the error has to name the switch.
    EXPECT_NE(Boot(TEXT("-FPS=0")), 0);
    EXPECT_NE(U8(Loop.GetError()).find("-FPS="), std::string::npos);
}

TEST_F(EngineLoop, GarbageOfAnEndedWorldIsCollectedAfterTheFrame)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    TWeakObjectPtr<UWorld> OldWorld = World();
    // Travels to the map already loaded, so the name stays the same and just the world object
    // tells old from new.
    GEngine->ServerTravel(World(), TEXT("/Game/Maps/TestEntry"), true);
    TickFrames(1);
    EXPECT_NE(World(), OldWorld.Get());
    // One frame covers both the travel and the collection; the weak pointer turns invalid because
    // the old world is really gone, not merely replaced.
    EXPECT_FALSE(OldWorld.IsValid());
    EXPECT_NE(World()->GetAuthGameMode(), nullptr);
}

TEST_F(EngineLoop, OnScreenMessagesAreKeptByKey)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    // INDEX_NONE means no key, so equal texts are added as separate messages. Key 7 is used twice
    // and the second call replaces the first, which leaves 2 + 1 = 3 messages.
    GEngine->AddOnScreenDebugMessage(INDEX_NONE, 1.0f, FColor::Red, TEXT("a"));
    GEngine->AddOnScreenDebugMessage(INDEX_NONE, 1.0f, FColor::Red, TEXT("a"));
    GEngine->AddOnScreenDebugMessage(7, 1.0f, FColor::Red, TEXT("first"));
    GEngine->AddOnScreenDebugMessage(7, 2.0f, FColor::Green, TEXT("second"));
    const TArray<FScreenMessage>& Messages = GEngine->GetOnScreenDebugMessages();
    // An ASSERT, because the lines below index element 2.
    ASSERT_EQ(Messages.Num(), 3);
    EXPECT_EQ(U8(Messages[2].Message), "second");
    EXPECT_EQ(Messages[2].DisplayColor, FColor::Green);
}
