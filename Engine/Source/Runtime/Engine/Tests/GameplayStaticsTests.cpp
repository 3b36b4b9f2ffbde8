/*
 * Exercises the gameplay helpers that spawn things into a booted world: actors in two steps, and
 * emitters and sounds that end by themselves. Each test first checks a successful spawn and then
 * that null input gives null back. Effects are followed through weak pointers while frames tick,
 * because their components may be destroyed on the way.
 */
#include "Components/AudioComponent.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "Sound/SoundBase.h"
#include "Tests/EngineTestFixture.h"

using EngineLoopGameplayStatics = FEngineTest;

TEST_F(EngineLoopGameplayStatics, DeferredSpawnBeginsPlayOnlyWhenFinished)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    const FTransform Transform(FVector(100.0f, 0.0f, 50.0f));
    // The actor already belongs to the world here but has not begun play, which leaves room to set
    // it up before FinishSpawningActor starts it.
    AActor* Actor = UGameplayStatics::BeginDeferredActorSpawnFromClass(World(), AActor::StaticClass(), Transform);
    ASSERT_NE(Actor, nullptr);
    EXPECT_EQ(Actor->GetWorld(), World());
    EXPECT_FALSE(Actor->HasActorBegunPlay());
    EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Actor, Transform), Actor);
    EXPECT_TRUE(Actor->HasActorBegunPlay());

    // A missing class, world or actor each gives null, so callers have to check the result before
    // using it.
    EXPECT_EQ(UGameplayStatics::BeginDeferredActorSpawnFromClass(World(), nullptr, Transform), nullptr);
    EXPECT_EQ(UGameplayStatics::BeginDeferredActorSpawnFromClass(nullptr, AActor::StaticClass(), Transform), nullptr);
    EXPECT_EQ(UGameplayStatics::FinishSpawningActor(nullptr, Transform), nullptr);
}

TEST_F(EngineLoopGameplayStatics, EmittersAndSoundsRunAtTheirPlaceAndEnd)
{
    ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
    UParticleSystem* System = NewObject<UParticleSystem>();
    // Kept short so that the ten frames ticked below outlast it; they must add up to more than
    // 0.05 seconds, or over 5 ms a frame on average.
    System->Duration = 0.05f;
    // A weak pointer turns invalid once the component is destroyed, where a raw one would be left
    // dangling after the frames below.
    TWeakObjectPtr<UParticleSystemComponent> Emitter =
        UGameplayStatics::SpawnEmitterAtLocation(World(), System, FVector(10.0f, 0.0f, 20.0f));
    ASSERT_TRUE(Emitter.IsValid());
    EXPECT_TRUE(Emitter->IsActive());
    EXPECT_EQ(Emitter->Template, System);
    EXPECT_EQ(Emitter->GetComponentLocation(), FVector(10.0f, 0.0f, 20.0f));
    EXPECT_EQ(Emitter->GetWorld(), World());

    USoundBase* Sound = NewObject<USoundBase>();
    Sound->Duration = 0.05f;
    TWeakObjectPtr<UAudioComponent> Audio =
        UGameplayStatics::SpawnSoundAtLocation(World(), Sound, FVector(0.0f, 0.0f, 5.0f), FRotator::ZeroRotator, 0.5f);
    ASSERT_TRUE(Audio.IsValid());
    EXPECT_TRUE(Audio->IsPlaying());
    EXPECT_FLOAT_EQ(Audio->VolumeMultiplier, 0.5f);

    // Both end after their duration and destroy themselves.
    TickFrames(10);
    // IsValid is tested first so that a destroyed component is never dereferenced. This check
    // accepts an emitter that is either gone or merely inactive, while the audio component must
    // really be gone.
    EXPECT_FALSE(Emitter.IsValid() && Emitter->IsActive());
    EXPECT_FALSE(Audio.IsValid() && Audio->IsPlaying());
    EXPECT_FALSE(Audio.IsValid());

    // Without a system or sound there is nothing to play, and no component is returned.
    EXPECT_EQ(UGameplayStatics::SpawnEmitterAtLocation(World(), nullptr, FVector::ZeroVector), nullptr);
    EXPECT_EQ(UGameplayStatics::SpawnSoundAtLocation(World(), nullptr, FVector::ZeroVector, FRotator::ZeroRotator),
              nullptr);
}
