// Audio components: playing, stopping, a sound's length at the pitch's speed, looping and auto-destruction.

#include "Components/AudioComponent.h"
#include "Sound/SoundBase.h"
#include "ComponentTestWorld.h"

namespace
{
class AudioComponentTest : public FComponentTestWorld
{
protected:
    void SetUp() override
    {
        FComponentTestWorld::SetUp();
        Listener = NewObject<UComponentEventListener>();
    }

    UAudioComponent* MakeAudio(float Duration)
    {
        USoundBase* Sound = NewObject<USoundBase>();
        Sound->Duration = Duration;
        UAudioComponent* Audio = NewObject<UAudioComponent>(SpawnActor());
        // With auto-activation off, registering the component does not start the sound, and the
        // tests decide when Play runs.
        Audio->bAutoActivate = false;
        Audio->SetSound(Sound);
        Audio->RegisterComponent();
        // A dynamic delegate binds to a reflected function on a UObject, which is why the listener
        // is an object and not a lambda.
        Audio->OnAudioFinished.AddDynamic(Listener, &UComponentEventListener::OnAudioFinished);
        return Audio;
    }

    UComponentEventListener* Listener = nullptr;
};
}

TEST_F(AudioComponentTest, ASoundEndsAfterItsLengthAtThePitchsSpeed)
{
    UAudioComponent* Audio = MakeAudio(1.0f);
    EXPECT_FALSE(Audio->IsPlaying());
    Audio->SetPitchMultiplier(2.0f);
    Audio->Play();
    EXPECT_TRUE(Audio->IsPlaying());

    // At double pitch the one-second sound lasts half a second, which ends between frames 29 and
    // 31. The spare frame on either side absorbs rounding in the summed steps.
    TickFrames(29);
    EXPECT_TRUE(Audio->IsPlaying());
    TickFrames(2);
    EXPECT_FALSE(Audio->IsPlaying());
    EXPECT_EQ(Listener->AudioFinished, 1);
}

TEST_F(AudioComponentTest, PlayStartsAtTheGivenTime)
{
    UAudioComponent* Audio = MakeAudio(1.0f);
    Audio->Play(0.9f);
    EXPECT_FLOAT_EQ(Audio->GetPlaybackTime(), 0.9f);
    // Starting at 0.9 leaves a tenth of a second, which seven frames cover; played from the start,
    // the sound would still be running.
    TickFrames(7);
    EXPECT_FALSE(Audio->IsPlaying());
}

TEST_F(AudioComponentTest, LoopingSoundPlaysUntilStoppedAndAutoDestroyRemovesTheComponent)
{
    UAudioComponent* Audio = MakeAudio(USoundBase::IndefinitelyLoopingDuration);
    Audio->bAutoDestroy = true;
    Audio->Play();
    TickFrames(300);
    EXPECT_TRUE(Audio->IsPlaying());

    Audio->Stop();
    EXPECT_FALSE(Audio->IsPlaying());
    // Stopping by hand raises the finished event too, and exactly once. Auto-destruction follows
    // from it, so the component is no longer valid below.
    EXPECT_EQ(Listener->AudioFinished, 1);
    EXPECT_FALSE(IsValid(Audio));
}

TEST_F(AudioComponentTest, NothingPlaysWithoutASound)
{
    UAudioComponent* Audio = NewObject<UAudioComponent>(SpawnActor());
    Audio->RegisterComponent();
    Audio->Play();
    EXPECT_FALSE(Audio->IsPlaying());
    Audio->Stop();
    EXPECT_FALSE(Audio->IsPlaying());
}
