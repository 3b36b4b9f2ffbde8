// A bullet flown into the player's craft in a played match: the craft hears the bullet that ran into it and
// takes the bullet's damage once, though the bullet is gone at its own hit.

#include "Blueprints/InGame/Actors/Projectiles/BP_Bullet.h"
#include "ContentPlayTest.h"

#include <string>

namespace
{
constexpr int32 OneSecond = 60;
constexpr float CraftX = 0.0f;
constexpr float CraftZ = 1500.0f;
constexpr float BulletSpeed = 2400.0f;

// Where the bullet starts, relative to the craft, and the way it flies.
struct FBulletCase
{
    const char* Name;
    FVector Offset;
    FVector Direction;
};

const FBulletCase BulletCases[] = {
    {"FromTheLeft", FVector(-400.0f, 0.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f)},
    {"FromTheRight", FVector(400.0f, 0.0f, 0.0f), FVector(-1.0f, 0.0f, 0.0f)},
    {"FromAbove", FVector(0.0f, 0.0f, 400.0f), FVector(0.0f, 0.0f, -1.0f)},
};

class ContentProjectileHitTest : public FContentPlayTest, public ::testing::WithParamInterface<FBulletCase>
{
};

TEST_P(ContentProjectileHitTest, ABulletThatHitsTheCraftTakesItsDamage)
{
    const FBulletCase& Case = GetParam();
    WriteTestMap("BulletAtCraft", {});
    AVQVelquinTemplate* Pawn = PlayTestMapWithCraft("BulletAtCraft");
    ASSERT_NE(Pawn, nullptr);
    PlaceCraft(CraftX, CraftZ);
    const float HealthBefore = Pawn->CurrentHealth;
    ASSERT_GT(HealthBefore, 0.0f);

    FActorSpawnParameters Parameters;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    ABP_Bullet_C* Bullet = World()->SpawnActor<ABP_Bullet_C>(FVector(CraftX, 0.0f, CraftZ) + Case.Offset,
                                                             FRotator::ZeroRotator, Parameters);
    ASSERT_NE(Bullet, nullptr);
    const float Damage = static_cast<float>(Bullet->GetDamage());
    ASSERT_GT(Damage, 0.0f);
    Bullet->InitVelocity(Case.Direction, BulletSpeed);
    // The frames collect the destroyed bullet: it is watched weakly.
    const TWeakObjectPtr<ABP_Bullet_C> Watched(Bullet);

    ASSERT_TRUE(TickUntil([&] { return !Watched.IsValid(); }, OneSecond / 2)) << "the bullet never hit the craft";
    TickFrames(2);
    EXPECT_FLOAT_EQ(Pawn->CurrentHealth, HealthBefore - Damage);
    EXPECT_EQ(PlayerState(), "Playing") << "one bullet does not kill the craft";
}

INSTANTIATE_TEST_SUITE_P(Shots, ContentProjectileHitTest, ::testing::ValuesIn(BulletCases),
                         [](const ::testing::TestParamInfo<FBulletCase>& Info)
                         { return std::string(Info.param.Name); });
}
