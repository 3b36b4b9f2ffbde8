// Noise reports: the world hears every noise with its maker, loudness, instigator and place; the instigator
// and the place fall back to the actor's instigator and the instigator's location; clients and noises without
// an instigator report nothing.

#include "GameFramework/Pawn.h"
#include "WorldTestFixture.h"

#include <vector>

namespace
{
// The arguments of one noise callback. The location is held by value because the handler receives
// it as a reference.
struct FHeardNoise
{
    AActor* Maker;
    float Loudness;
    APawn* Instigator;
    FVector Location;
};

class ActorNoiseTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        // The handler captures the fixture and appends to Heard, so a test can check both what was
        // reported and how often.
        World->AddOnNoiseMadeHandler(FOnNoiseMade::FDelegate::CreateLambda(
            [this](AActor* Maker, float Loudness, APawn* Instigator, const FVector& Location)
            { Heard.push_back({Maker, Loudness, Instigator, Location}); }));
        // Maker and Listener stand at different places, so a reported location tells which of the
        // two it was taken from.
        Maker = World->SpawnActor<AActor>(AActor::StaticClass(), FVector(1.0f, 2.0f, 3.0f), FRotator::ZeroRotator);
        Listener = World->SpawnActor<APawn>(APawn::StaticClass(), FVector(100.0f, 0.0f, 50.0f),
                                            FRotator::ZeroRotator);
    }

    std::vector<FHeardNoise> Heard;
    AActor* Maker = nullptr;
    APawn* Listener = nullptr;
};

TEST_F(ActorNoiseTest, AGivenInstigatorAndPlaceAreReportedAsMade)
{
    Maker->MakeNoise(0.5f, Listener, FVector(7.0f, 0.0f, 9.0f));
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_EQ(Heard[0].Maker, Maker);
    EXPECT_EQ(Heard[0].Loudness, 0.5f);
    EXPECT_EQ(Heard[0].Instigator, Listener);
    EXPECT_EQ(Heard[0].Location, FVector(7.0f, 0.0f, 9.0f));
}

TEST_F(ActorNoiseTest, WithoutAPlaceTheNoiseIsHeardWhereItsInstigatorIs)
{
    // No place is passed, and the expected one is the listener's (100, 0, 50), not the maker's (1,
    // 2, 3).
    Maker->MakeNoise(1.0f, Listener);
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_EQ(Heard[0].Location, Listener->GetActorLocation());
}

TEST_F(ActorNoiseTest, WithoutAnInstigatorTheActorsOwnInstigatorCausesItAndWithNeitherNothingIsHeard)
{
    // Neither an argument nor the actor itself supplies an instigator at this point, so the call
    // is dropped.
    Maker->MakeNoise();
    EXPECT_TRUE(Heard.empty());

    Maker->SetInstigator(Listener);
    Maker->MakeNoise();
    // A count of one, not two, confirms that the earlier call left nothing behind to be reported
    // later.
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_EQ(Heard[0].Instigator, Listener);
    EXPECT_EQ(Heard[0].Loudness, 1.0f);
}

TEST_F(ActorNoiseTest, ANetworkClientReportsNoNoise)
{
    // The mode changes after SetUp has spawned the actors. The call below is the same one that
    // reports a noise in the default mode, so the net mode is the sole difference.
    World->SetNetMode(NM_Client);
    Maker->MakeNoise(1.0f, Listener);
    EXPECT_TRUE(Heard.empty());
}
}
