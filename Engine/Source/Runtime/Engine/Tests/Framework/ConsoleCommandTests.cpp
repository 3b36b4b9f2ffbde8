// Console commands of a local player: the Exec function of that name runs with the line's arguments read by
// its parameters' types, on the first of controller, pawn, game mode, cheat manager... that has it.

#include "FrameworkTestFixture.h"

namespace
{
class FrameworkConsoleTest : public FFrameworkRecordingPlayTest
{
protected:
    void SetUp() override
    {
        FFrameworkRecordingPlayTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        Cheats = Cast<UFwCheatManager>(Controller->CheatManager);
        ASSERT_NE(Cheats, nullptr);
    }

    UFwCheatManager* Cheats = nullptr;
};
}

TEST_F(FrameworkConsoleTest, ArgumentsAreReadAsBoolIntFloatAndTheRestOfTheLineAsString)
{
    struct FCase
    {
        const TCHAR* Line;
        bool bFlag;
        int32 Number;
        float Amount;
        const TCHAR* Text;
    };
    const FCase Cases[] = {
        {TEXT("FwSetValues true 42 2.5 hello world"), true, 42, 2.5f, TEXT("hello world")},
        {TEXT("fwsetvalues False -7 -0.25 x"), false, -7, -0.25f, TEXT("x")},
        {TEXT("FwSetValues 1 2147483647 1e3 \"quoted text\""), true, 2147483647, 1000.0f, TEXT("quoted text")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(U8(Case.Line));
        const FString Output = Controller->ConsoleCommand(Case.Line);
        EXPECT_TRUE(Output.IsEmpty()) << U8(Output);
        EXPECT_EQ(Controller->bExecFlag, Case.bFlag);
        EXPECT_EQ(Controller->ExecNumber, Case.Number);
        EXPECT_FLOAT_EQ(Controller->ExecAmount, Case.Amount);
        EXPECT_EQ(U8(Controller->ExecText), U8(Case.Text));
    }
}

TEST_F(FrameworkConsoleTest, CommandsReachThePawnTheGameModeAndTheCheatManager)
{
    Controller->ConsoleCommand(TEXT("FwPawnCommand hi"));
    EXPECT_EQ(U8(Pawn->PawnCommandWord), "hi");
    Controller->ConsoleCommand(TEXT("FwModeCommand 7"));
    EXPECT_EQ(GameMode<AFwRecordingGameMode>()->ModeCommandValue, 7);
    Controller->ConsoleCommand(TEXT("FwCheat 3.5"));
    EXPECT_FLOAT_EQ(Cheats->CheatAmount, 3.5f);

    // A name both have goes to the pawn, which is asked before the cheat manager.
    Controller->ConsoleCommand(TEXT("FwShared 9"));
    EXPECT_EQ(Pawn->SharedValue, 9);
    EXPECT_EQ(Cheats->SharedValue, 0);
}

TEST_F(FrameworkConsoleTest, UnknownCommandsAreReportedAndRunNothing)
{
    EXPECT_EQ(U8(Controller->ConsoleCommand(TEXT("NoSuchCommand 1"))), "Command not recognized: NoSuchCommand 1");
    // Functions that are not console commands are not run from the console.
    EXPECT_EQ(U8(Controller->ConsoleCommand(TEXT("EnableCheats"))), "Command not recognized: EnableCheats");
}

TEST_F(FrameworkConsoleTest, CheatsNeedTheGameModesAllowanceUnlessEnabled)
{
    World()->SetNetMode(NM_ListenServer);
    AFwRecordingPlayerController* Other = World()->SpawnActor<AFwRecordingPlayerController>();
    ASSERT_NE(Other, nullptr);
    EXPECT_EQ(Other->CheatManager, nullptr);
    Other->EnableCheats();
    ASSERT_NE(Other->CheatManager, nullptr);
    EXPECT_EQ(Other->CheatManager->GetClass(), UFwCheatManager::StaticClass());
    EXPECT_EQ(Other->CheatManager->GetOuter(), Other);
    World()->SetNetMode(NM_Standalone);
}
