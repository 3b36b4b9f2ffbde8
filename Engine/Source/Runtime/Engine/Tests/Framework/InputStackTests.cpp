// The controller's input stack: a key consumed higher up never reaches the components below it; pushed
// components sit above the controller's own, which sits above the pawn's.

#include "FrameworkTestFixture.h"

#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"

namespace
{
class FrameworkInputStackTest : public FFrameworkRecordingPlayTest
{
protected:
    void SetUp() override
    {
        FFrameworkRecordingPlayTest::SetUp();
        if (HasFatalFailure())
        {
            return;
        }
        UInputSettings::GetInputSettings()->AddActionMapping(FInputActionKeyMapping(TEXT("FwNormal"), EKeys::N));
        Controller->PlayerInput->ForceRebuildingKeyMaps(true);
        Listener = World()->SpawnActor<AFwTickingActor>();
        ASSERT_NE(Listener, nullptr);
    }

    // Presses the key for one frame; answers who got it: listener, controller, pawn.
    std::vector<int32> PressN()
    {
        const int32 Before[] = {Listener->NormalActions, Controller->NormalActions, Pawn->NormalActions};
        Controller->InputKey(EKeys::N, IE_Pressed, 1.0f, false);
        TickFrames(1);
        Controller->InputKey(EKeys::N, IE_Released, 0.0f, false);
        TickFrames(1);
        return {Listener->NormalActions - Before[0], Controller->NormalActions - Before[1],
                Pawn->NormalActions - Before[2]};
    }

    AFwTickingActor* Listener = nullptr;
};
}

TEST_F(FrameworkInputStackTest, AConsumedKeyStopsAtTheHighestComponentThatBindsIt)
{
    using FGot = std::vector<int32>;
    // Only the pawn binds the action.
    EXPECT_EQ(PressN(), (FGot{0, 0, 1}));

    // The controller's own component sits above the pawn's.
    Controller->BindTestActions();
    EXPECT_EQ(PressN(), (FGot{0, 1, 0}));

    // A pushed component sits above the controller's.
    Listener->EnableInput(Controller);
    Listener->BindNormalAction();
    EXPECT_EQ(PressN(), (FGot{1, 0, 0}));

    // Enabled twice, it is on the stack once; disabled, the key goes down to the controller again.
    Listener->EnableInput(Controller);
    Listener->DisableInput(Controller);
    EXPECT_EQ(PressN(), (FGot{0, 1, 0}));
}

TEST_F(FrameworkInputStackTest, ABindingThatDoesNotConsumeLetsTheKeyThrough)
{
    Controller->BindTestActions();
    Listener->EnableInput(Controller);
    Listener->BindNormalAction();
    Listener->InputComponent->GetActionBinding(0).bConsumeInput = false;
    EXPECT_EQ(PressN(), (std::vector<int32>{1, 1, 0}));
}

TEST_F(FrameworkInputStackTest, PushedComponentsAreOrderedByPriority)
{
    AFwTickingActor* High = World()->SpawnActor<AFwTickingActor>();
    High->EnableInput(Controller);
    High->InputComponent->Priority = 5;
    High->BindNormalAction();
    // Re-pushed with its priority set: it stays above the later, lower one.
    High->EnableInput(Controller);
    Listener->EnableInput(Controller);
    Listener->BindNormalAction();

    const int32 Before = High->NormalActions;
    EXPECT_EQ(PressN(), (std::vector<int32>{0, 0, 0}));
    EXPECT_EQ(High->NormalActions, Before + 1);
}
