// What a damageable pawn reports besides its health: every damage it takes is a noise for the AI's hearing,
// caused by the instigator's pawn or by the pawn itself, also when the damage kills; the explosion of a death
// plays its sound where the pawn died.

#include "Components/AudioComponent.h"
#include "Engine/DamageEvents.h"
#include "LevelObjects/VQAIController.h"
#include "LevelObjects/VQTurretEnemy.h"
#include "GameFramework/GameModeBase.h"
#include "Sound/SoundBase.h"
#include "UObject/UObjectIterator.h"
#include "VQCraftTestItems.h"
#include "VQMatchTest.h"
#include "VQTestWorld.h"
#include "VQVelquinTestItems.h"

#include <vector>

namespace
{
// One call of the world's noise handler, kept so that a test can check it after TakeDamage has
// returned. The pointers are raw and keep nothing alive; a destroyed pawn is compared by its
// address alone.
struct FHeardNoise
{
    AActor* Maker;
    float Loudness;
    APawn* Instigator;
    FVector Location;
};

class DamageReportTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        // The pawn refuses damage in a world without a game mode, so without this line no test
        // here would hear a noise.
        World->AuthorityGameMode = Spawn<AGameModeBase>();
        // The braces fill FHeardNoise by position, so its fields have to keep the order of the
        // delegate's parameters. The lambda captures the fixture and must not be called once the
        // fixture is gone.
        World->AddOnNoiseMadeHandler(FOnNoiseMade::FDelegate::CreateLambda(
            [this](AActor* Maker, float Loudness, APawn* Instigator, const FVector& Location)
            { Heard.push_back({Maker, Loudness, Instigator, Location}); }));
        Pawn = World->SpawnActor<AVQCraftTestDamageablePawn>(AVQCraftTestDamageablePawn::StaticClass(),
                                                            FVector(100.0f, 0.0f, 300.0f), FRotator::ZeroRotator);
        // Ten health leaves room for both outcomes: a damage of 2 leaves 8 and the pawn lives, a
        // damage of 100 kills it.
        Pawn->CurrentHealth = 10.0f;
    }

    std::vector<FHeardNoise> Heard;
    AVQCraftTestDamageablePawn* Pawn = nullptr;
};

TEST_F(DamageReportTest, DamageWithoutInstigatorIsANoiseOfThePawnItself)
{
    Pawn->TakeDamage(2.0f, FDamageEvent(), nullptr, nullptr);
    // A fatal check, because the lines below read the first entry, which does not exist if nothing
    // was heard.
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_EQ(Heard[0].Maker, Pawn);
    // The loudness is 1 although the damage was 2, so it does not follow the amount.
    EXPECT_EQ(Heard[0].Loudness, 1.0f);
    EXPECT_EQ(Heard[0].Instigator, Pawn);
    EXPECT_EQ(Heard[0].Location, Pawn->GetActorLocation());
}

TEST_F(DamageReportTest, DamageByAControllerIsANoiseOfItsPawnWhereThatPawnIs)
{
    // The attacker stands 500 units from the pawn along X and at another height, so the noise's
    // location tells whose position was used.
    APawn* Attacker = World->SpawnActor<AVQTurretEnemy>(AVQTurretEnemy::StaticClass(), FVector(-400.0f, 0.0f, 50.0f),
                                                        FRotator::ZeroRotator);
    AController* Controller = Spawn<AVQAIController>();
    // The noise takes its instigator from the controller's pawn, so the controller has to possess
    // the attacker before the damage is dealt.
    Controller->Possess(Attacker);

    Pawn->TakeDamage(2.0f, FDamageEvent(), Controller, Attacker);
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_EQ(Heard[0].Maker, Pawn);
    EXPECT_EQ(Heard[0].Instigator, Attacker);
    EXPECT_EQ(Heard[0].Location, FVector(-400.0f, 0.0f, 50.0f));
}

TEST_F(DamageReportTest, AKillingDamageIsHeardAndRefusedOrNegativeDamageIsNot)
{
    Pawn->TakeDamage(-1.0f, FDamageEvent(), nullptr, nullptr);
    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(true);
    Pawn->TakeDamage(5.0f, FDamageEvent(), nullptr, nullptr);
    EXPECT_TRUE(Heard.empty());

    // With the flag still set, the killing damage would be refused as well. Health is still 10
    // here, as neither earlier call changed it.
    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(false);
    Pawn->TakeDamage(100.0f, FDamageEvent(), nullptr, nullptr);
    EXPECT_FALSE(IsValid(Pawn));
    // One entry in total: the killing damage added it, and the two calls before left none.
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_EQ(Heard[0].Maker, Pawn);
}

// Sounds play through the engine: a running match.
class DamageSoundTest : public FVQMatchTest
{
};

TEST_F(DamageSoundTest, TheExplosionOfADeathPlaysItsSoundWhereThePawnDied)
{
    PlayMap();
    AVQCraftTestDamageablePawn* Pawn = World()->SpawnActor<AVQCraftTestDamageablePawn>(
        AVQCraftTestDamageablePawn::StaticClass(), FVector(100.0f, 0.0f, 300.0f), FRotator::ZeroRotator);
    Pawn->ExplosionClass = AVQVelquinTestLoudExplosion::StaticClass();
    Pawn->TakeDamage(100.0f, FDamageEvent(), nullptr, nullptr);

    const AVQVelquinTestLoudExplosion* Explosion = nullptr;
    // The iterator walks the objects of this class in the whole process, not of one world, so
    // those of other worlds have to be filtered out.
    for (TObjectIterator<AVQVelquinTestLoudExplosion> It; It; ++It)
    {
        Explosion = It->GetWorld() == World() ? *It : Explosion;
    }
    ASSERT_NE(Explosion, nullptr);
    TArray<UAudioComponent*> Playing;
    for (TObjectIterator<UAudioComponent> It; It; ++It)
    {
        if (It->GetWorld() == World() && It->IsPlaying())
        {
            Playing.Add(*It);
        }
    }
    // Exactly one playing component in this world means that the sound checked below can be no
    // other than that of the explosion.
    ASSERT_EQ(Playing.Num(), 1);
    EXPECT_EQ(Playing[0]->Sound, Explosion->ExplosionSound);
    EXPECT_EQ(Playing[0]->GetComponentLocation(), FVector(100.0f, 0.0f, 300.0f));
    EXPECT_EQ(Playing[0]->VolumeMultiplier, 1.0f);
    EXPECT_EQ(Playing[0]->PitchMultiplier, 1.0f);
}
}
