// Health, damage intake, the health bar, death with its explosion and chunks, and the explosion's light.

#include "Components/CapsuleComponent.h"
#include "Components/DestructibleComponent.h"
#include "Components/MaterialBillboardComponent.h"
#include "Components/PointLightComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/DestructibleMesh.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "Materials/Material.h"
#include "GameFramework/SpringArmComponent.h"
#include "PhysicsEngine/DestructibleActor.h"
#include "VQCraftTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

#include <vector>

namespace
{
constexpr float Step = 1.0f / 60.0f;

// Copies the pawn's event log into standard strings, which compare directly with literals and
// which the test framework prints readably when a check fails.
std::vector<std::string> Log(const AVQCraftTestDamageablePawn* Pawn)
{
    std::vector<std::string> Lines;
    for (const FString& Line : Pawn->EventLog)
    {
        Lines.push_back(U8(Line));
    }
    return Lines;
}

// Collects the world's actors of class T, subclasses included. The engine's iterator passes over
// destroyed actors, so the counts are of those still alive.
template <class T>
TArray<T*> ActorsOf(UWorld* World)
{
    TArray<T*> Found;
    for (TActorIterator<T> It(World); It; ++It)
    {
        Found.Add(*It);
    }
    return Found;
}
}

class DamageablePawnTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        // Without a game mode TakeDamage returns 0 and changes nothing, as the refusal test shows,
        // so every test that deals damage rests on this line.
        World->AuthorityGameMode = Spawn<AGameModeBase>();
    }

    AVQCraftTestDamageablePawn* SpawnPawn()
    {
        AVQCraftTestDamageablePawn* Pawn = Spawn<AVQCraftTestDamageablePawn>();
        Pawn->HealthBarHighMaterial = High;
        Pawn->HealthBarMediumMaterial = Medium;
        Pawn->HealthBarLowMaterial = Low;
        return Pawn;
    }

    // Needs a bar with at least one element, which the first test checks. The tests call it afresh
    // for each check instead of keeping the reference across a refresh.
    static const FMaterialSpriteElement& Bar(const AVQCraftTestDamageablePawn* Pawn)
    {
        return Pawn->HealthBarBillboardComponent->Elements[0];
    }

    void TickWorld(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, Step);
        }
    }

    // Three separate objects, so comparing pointers is enough to tell which band the bar shows.
    UMaterial* High = NewObject<UMaterial>();
    UMaterial* Medium = NewObject<UMaterial>();
    UMaterial* Low = NewObject<UMaterial>();
};

TEST_F(DamageablePawnTest, TheBarStartsHiddenInFrontOfTheBodyAtFullHealth)
{
    AVQCraftTestDamageablePawn* Pawn = SpawnPawn();
    EXPECT_EQ(Pawn->CurrentHealth, 1.0f);
    ASSERT_EQ(Pawn->HealthBarBillboardComponent->Elements.Num(), 1);
    EXPECT_FALSE(Pawn->HealthBarBillboardComponent->IsVisible());
    EXPECT_EQ(Pawn->HealthBarSpringArmComponent->GetAttachParent(), Pawn->GetCapsuleComponent());
    EXPECT_EQ(Pawn->HealthBarBillboardComponent->GetAttachParent(), Pawn->HealthBarSpringArmComponent);
    EXPECT_EQ(Pawn->HealthBarSpringArmComponent->GetRelativeRotation(), FRotator(0.0f, 90.0f, 0.0f));
    const FBoxSphereBounds& Bounds = Pawn->GetCapsuleComponent()->Bounds;
    EXPECT_FLOAT_EQ(Pawn->HealthBarSpringArmComponent->TargetArmLength,
                    Bounds.SphereRadius + Bounds.Origin.Y + 10.0f);
}

TEST_F(DamageablePawnTest, TheBarShowsTheHealthLeftInThreeBands)
{
    // The pairs 0.667 and 0.666, and 0.334 and 0.333, enclose the two limits between the bands,
    // near two thirds and one third. Health below zero still counts as low.
    const struct
    {
        float Health;
        const char* Band;
    } Cases[] = {
        {1.0f, "high"}, {0.667f, "high"}, {0.666f, "medium"}, {0.5f, "medium"},
        {0.334f, "medium"}, {0.333f, "low"}, {0.1f, "low"}, {-1.0f, "low"},
    };
    AVQCraftTestDamageablePawn* Pawn = SpawnPawn();
    const FBoxSphereBounds& Bounds = Pawn->GetCapsuleComponent()->Bounds;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Health);
        Pawn->CurrentHealth = Case.Health;
        // Writing CurrentHealth directly does not go through TakeDamage, so the bar has to be
        // refreshed by hand before it is checked.
        Pawn->RefreshHealthBar();
        const std::string Band = std::string(Case.Band);
        EXPECT_EQ(Bar(Pawn).Material, Band == "high" ? High : Band == "medium" ? Medium : Low);
        // The size along Y follows the health: 0.5 gives half of the box extent's X, and -1 gives
        // the whole extent with a negative sign. It is not clamped.
        EXPECT_FLOAT_EQ(Bar(Pawn).BaseSizeY, Case.Health * Bounds.BoxExtent.X);
        // The other side stays at two percent of the sphere radius whatever the health is.
        EXPECT_FLOAT_EQ(Bar(Pawn).BaseSizeX, Bounds.SphereRadius * 0.02f);
        // A refresh shows the bar even at full health, although a new pawn starts with it hidden.
        EXPECT_TRUE(Pawn->HealthBarBillboardComponent->IsVisible());
    }
}

TEST_F(DamageablePawnTest, DamageLowersHealthAndRaisesTheEventsWithAPlainDamageEvent)
{
    AVQCraftTestDamageablePawn* Pawn = SpawnPawn();
    const FPointDamageEvent Point(0.5f, FHitResult(), FVector(1.0f, 0.0f, 0.0f), nullptr);
    EXPECT_EQ(Pawn->TakeDamage(0.5f, Point, nullptr, nullptr), 0.5f);
    EXPECT_FLOAT_EQ(Pawn->CurrentHealth, 0.5f);
    // TakeDamage refreshes the bar itself: 1 - 0.5 leaves 0.5, which lies in the medium band.
    EXPECT_EQ(Bar(Pawn).Material, Medium);
    EXPECT_TRUE(Pawn->HealthBarBillboardComponent->IsVisible());
    // Standalone, this machine is also the owning client.
    EXPECT_EQ(Log(Pawn), (std::vector<std::string>{"server taken 0.5 0", "client taken 0.5"}));

    // A negative damage changes nothing but is still told.
    EXPECT_EQ(Pawn->TakeDamage(-0.25f, FDamageEvent(), nullptr, nullptr), -0.25f);
    // Subtracting -0.25 would have healed the pawn to 0.75. Health stays at 0.5, though the call
    // returns the negative amount.
    EXPECT_FLOAT_EQ(Pawn->CurrentHealth, 0.5f);
    // Two lines for each of the two calls, one from the server event and one from the client
    // event.
    EXPECT_EQ(Pawn->EventLog.Num(), 4);
}

TEST_F(DamageablePawnTest, DamageIsRefusedWhereItMustNotCount)
{
    // Each case breaks a single condition and leaves the others fulfilled, so a refusal can be put
    // down to that one. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    const struct
    {
        const char* Name;
        void (*Prepare)(AVQCraftTestDamageablePawn*, UWorld*);
        float Damage;
    } Cases[] = {
        {"a client copy", [](AVQCraftTestDamageablePawn* P, UWorld*) { P->SetRole(ROLE_SimulatedProxy); }, 0.5f},
        {"a frozen pawn",
         [](AVQCraftTestDamageablePawn* P, UWorld*) { P->SetIsUnmovableAndIndestructibleAndIgnoringInput(true); },
         0.5f},
        {"no health left", [](AVQCraftTestDamageablePawn* P, UWorld*) { P->CurrentHealth = 0.0f; }, 0.5f},
        {"no game mode", [](AVQCraftTestDamageablePawn*, UWorld* W) { W->AuthorityGameMode = nullptr; }, 0.5f},
        {"damage 0", [](AVQCraftTestDamageablePawn*, UWorld*) {}, 0.0f},
    };
    // Remembered because one case clears the world's game mode. It is put back at the start of
    // each pass; otherwise the case after it would be refused for the missing mode and not for its
    // damage of 0.
    AGameModeBase* Mode = World->AuthorityGameMode;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        World->AuthorityGameMode = Mode;
        // A new pawn for each case, so that a role, a frozen state or an emptied health does not
        // carry over into the next one.
        AVQCraftTestDamageablePawn* Pawn = SpawnPawn();
        Case.Prepare(Pawn, World);
        // Read after Prepare, since one of the cases sets the health to 0 itself.
        const float HealthBefore = Pawn->CurrentHealth;
        EXPECT_EQ(Pawn->TakeDamage(Case.Damage, FDamageEvent(), nullptr, nullptr), 0.0f);
        EXPECT_EQ(Pawn->CurrentHealth, HealthBefore);
        // A refused damage raises no event at all, unlike a negative one, which is told without
        // changing the health.
        EXPECT_TRUE(Pawn->EventLog.IsEmpty());
    }
}

TEST_F(DamageablePawnTest, AnIndestructiblePawnStaysBelowZeroAndTakesNoMoreDamage)
{
    AVQCraftTestDamageablePawn* Pawn = SpawnPawn();
    Pawn->CanBeDestroyed = false;
    EXPECT_EQ(Pawn->TakeDamage(2.0f, FDamageEvent(), nullptr, nullptr), 2.0f);
    // 1 - 2 gives -1: the health is not stopped at zero when the pawn cannot be destroyed.
    EXPECT_FLOAT_EQ(Pawn->CurrentHealth, -1.0f);
    EXPECT_FALSE(Pawn->IsPendingKill());
    EXPECT_EQ(Bar(Pawn).Material, Low);
    EXPECT_LT(Bar(Pawn).BaseSizeY, 0.0f);
    // The pawn is still there, but its health is no longer above zero, so further damage is
    // refused and returns 0.
    EXPECT_EQ(Pawn->TakeDamage(1.0f, FDamageEvent(), nullptr, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(Pawn->CurrentHealth, -1.0f);
}

TEST_F(DamageablePawnTest, DeathExplodesShattersTheBodyAndDestroysThePawn)
{
    AVQCraftTestDamageablePawn* Pawn = SpawnPawn();
    Pawn->ExplosionClass = AVQCraftTestExplosion::StaticClass();
    Pawn->ExplosionScale = FVector(2.0f, 2.0f, 2.0f);
    UDestructibleMesh* Mesh = NewObject<UDestructibleMesh>();
    Mesh->Shape.BoxExtent = FVector(20.0f, 20.0f, 40.0f);
    Pawn->SetDestructibleBody(Mesh);
    // Placed away from the origin, so that an explosion or chunks left at a default position would
    // fail the location checks.
    Pawn->SetActorLocation(FVector(100.0f, 0.0f, 300.0f));
    Pawn->GetCapsuleComponent()->SetSimulatePhysics(true);
    // Without gravity the pawn does not fall, and the velocity expected below stays the one set
    // here.
    Pawn->GetCapsuleComponent()->SetEnableGravity(false);
    Pawn->GetCapsuleComponent()->SetPhysicsLinearVelocity(FVector(50.0f, 0.0f, 0.0f));
    // The ticks let the pawn record a velocity while it moves. Two steps at 50 units a second
    // carry it about 1.7 units, which is why the place of death is read after them and not taken
    // from the position set above.
    TickWorld(2);
    const FVector LastVelocity = Pawn->GetLinearVelocityLastTick();
    ASSERT_NEAR(LastVelocity.X, 50.0f, 0.1f) << "the velocity of the last tick is kept";
    const FVector DiedAt = Pawn->GetActorLocation();

    const FPointDamageEvent Point(1.0f, FHitResult(), FVector(0.0f, 0.0f, -1.0f), nullptr);
    EXPECT_EQ(Pawn->TakeDamage(1.0f, Point, nullptr, nullptr), 1.0f);
    EXPECT_LE(Pawn->CurrentHealth, 0.0f);
    // A destroyed actor stays in memory until garbage collection, so the pawn can still be asked
    // after its death. No tick comes between the death and these checks.
    EXPECT_TRUE(Pawn->IsPendingKill());
    EXPECT_FALSE(Pawn->HealthBarBillboardComponent->IsVisible());
    // The death comes first; the damage is still told after it.
    EXPECT_EQ(Log(Pawn), (std::vector<std::string>{"server died 1", "server taken 1 0", "client taken 1"}));

    const TArray<AVQCraftTestExplosion*> Explosions = ActorsOf<AVQCraftTestExplosion>(World);
    ASSERT_EQ(Explosions.Num(), 1);
    EXPECT_EQ(Explosions[0]->GetActorLocation(), DiedAt);
    EXPECT_EQ(Explosions[0]->GetActorScale3D(), FVector(2.0f, 2.0f, 2.0f));

    const TArray<ADestructibleActor*> Chunks = ActorsOf<ADestructibleActor>(World);
    ASSERT_EQ(Chunks.Num(), 1);
    UDestructibleComponent* Destructible = Chunks[0]->GetDestructibleComponent();
    EXPECT_EQ(Chunks[0]->GetActorLocation(), DiedAt);
    // Fatal, because the loop over the chunks would have nothing to check on a body that did not
    // break.
    ASSERT_TRUE(Destructible->IsFractured());
    for (const UDestructibleChunkComponent* Chunk : Destructible->GetChunks())
    {
        EXPECT_TRUE(Chunk->IsSimulatingPhysics());
    }
    // The remains get a limited life, so they leave the world by themselves after five seconds.
    EXPECT_FLOAT_EQ(Chunks[0]->GetLifeSpan(), 5.0f);
}

TEST_F(DamageablePawnTest, NoExplosionClassAndNoDestructibleBodyDieQuietly)
{
    AVQCraftTestDamageablePawn* Pawn = SpawnPawn();
    // The whole damage of 1.5 is returned, not just the 1 of health that was left.
    EXPECT_EQ(Pawn->TakeDamage(1.5f, FDamageEvent(), nullptr, nullptr), 1.5f);
    EXPECT_TRUE(Pawn->IsPendingKill());
    // Searching for the base class also finds explosions of any subclass, so an empty result rules
    // out all of them.
    EXPECT_TRUE(ActorsOf<AVQExplosionEffect>(World).IsEmpty());
    EXPECT_TRUE(ActorsOf<ADestructibleActor>(World).IsEmpty());
}

TEST_F(DamageablePawnTest, TheExplosionLightGrowsAndTheActorGoesAtTheEndOfItsLife)
{
    AVQCraftTestExplosion* Explosion = Spawn<AVQCraftTestExplosion>();
    EXPECT_EQ(Explosion->GetRootComponent(), Explosion->GetExplosionLight());
    // Starts below any real intensity, so the first frame passes even if the light begins at 0.
    float Previous = -1.0f;
    int32 Frames = 0;
    // The limit of 60 frames, one second of world time, ends the loop if the explosion does not go
    // away.
    while (!Explosion->IsPendingKill() && Frames < 60)
    {
        TickWorld(1);
        ++Frames;
        // In its last frame the actor is already destroyed, so the light is compared just for
        // frames that it survives.
        if (!Explosion->IsPendingKill())
        {
            const float Intensity = Explosion->GetExplosionLight()->Intensity;
            EXPECT_GT(Intensity, Previous);
            EXPECT_LE(Intensity, 500.0f);
            Previous = Intensity;
        }
    }
    // 0.2 seconds at 60 frames a second.
    EXPECT_NEAR(Frames, 12, 1);

    // Spawning is deferred so that the duration can be set before the actor begins its life; a
    // plain spawn would start it with the default one.
    AVQCraftTestExplosion* Instant = World->SpawnActorDeferred<AVQCraftTestExplosion>(
        AVQCraftTestExplosion::StaticClass(), FTransform());
    Instant->ExplosionLightFadeOut = 0.0f;
    Instant->FinishSpawning(FTransform());
    TickWorld(1);
    // With a duration of 0 there is no fading to wait for, and the first tick already ends the
    // actor.
    EXPECT_TRUE(Instant->IsPendingKill());
}
