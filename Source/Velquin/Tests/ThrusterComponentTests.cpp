// Thruster components: the push along the local up axis, the firing flag with its actor events and particles,
// the thruster actor kept by the child-actor component, and the firing flag over the network.

#include "Components/CapsuleComponent.h"
#include "Particles/ParticleSystemComponent.h"
#include "VQCraftNetTest.h"
#include "VQCraftTestItems.h"
#include "VQGameTest.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

namespace
{
// Length in seconds of one frame at 60 frames per second.
constexpr float Step = 1.0f / 60.0f;
}

class ThrusterComponentTest : public FVQTestWorld
{
protected:
    void TearDown() override
    {
        // The list is static and outlives each test's world. Emptying it here also covers a test
        // that a failed ASSERT ended early, whose classes would otherwise reach the holders of the
        // next test.
        AVQCraftTestChildActorHolder::NextChildClasses.Empty();
        FVQTestWorld::TearDown();
    }

    AVQCraftTestThruster* ThrusterActorOf(const AVQCraftTestThrusterHolder* Holder) const
    {
        // Gives null when the component keeps no actor or one of another class, so tests that go
        // on to use the actor assert on it first.
        return Cast<AVQCraftTestThruster>(Holder->Thruster->GetThrusterActor());
    }
};

TEST_F(ThrusterComponentTest, TheThrusterActorIsSpawnedAndKeptAtTheComponent)
{
    AVQCraftTestThrusterHolder* Holder =
        World->SpawnActor<AVQCraftTestThrusterHolder>(FVector(100.0f, 0.0f, 200.0f), FRotator::ZeroRotator);
    AVQCraftTestThruster* Thruster = ThrusterActorOf(Holder);
    ASSERT_NE(Thruster, nullptr);
    EXPECT_TRUE(Thruster->GetIsReplicated());
    ASSERT_NE(Thruster->GetRootComponent(), nullptr);
    EXPECT_EQ(Thruster->GetRootComponent()->GetAttachParent(), Holder->Thruster);
    EXPECT_TRUE(Thruster->GetActorLocation().Equals(Holder->Thruster->GetComponentLocation(), 1e-3f));

    // Registering again keeps the same actor; destroying the owner takes the thruster actor with it.
    Holder->Thruster->UnregisterComponent();
    Holder->Thruster->RegisterComponent();
    // The class has not changed in between, so registering finds its actor still valid; a changed
    // class replaces the actor, as a later test shows.
    EXPECT_EQ(ThrusterActorOf(Holder), Thruster);
    Holder->Destroy();
    // Destroy only marks the actor, and its memory stays until garbage collection, so the pointer
    // can still be asked.
    EXPECT_TRUE(Thruster->IsPendingKill());
}

TEST_F(ThrusterComponentTest, FiringPushesAlongTheUpAxisAtTheThrustersPosition)
{
    AVQCraftTestThrusterHolder* Holder = World->SpawnActor<AVQCraftTestThrusterHolder>();
    Holder->Body->SetSimulatePhysics(true);
    // Gravity would spoil the check on Z: at the engine's default of 980 units/s², one step of
    // 1/60 s adds about 16 units/s downward, far over the 1e-3 allowed.
    Holder->Body->SetEnableGravity(false);
    Holder->Thruster->SetThrustStrength(50.0f);
    Holder->Thruster->FireThruster(Holder->Body, 2.0f);
    // The push changes the body's velocity when physics steps, so the world has to tick before the
    // velocity is read.
    World->Tick(LEVELTICK_All, Step);
    // Pitched down by 90 degrees the thruster pushes along +X; from below the centre it also turns the body.
    const FVector Velocity = Holder->Body->GetPhysicsLinearVelocity();
    EXPECT_GT(Velocity.X, 0.0f);
    EXPECT_NEAR(Velocity.Z, 0.0f, 1e-3f);
    EXPECT_NE(Holder->Body->GetPhysicsAngularVelocity(), FVector::ZeroVector);
    EXPECT_TRUE(Holder->Thruster->GetDidReceiveFireThrusterThisInputTick());

    // Without a body nothing is pushed, but the thruster still counts as fired.
    AVQCraftTestThrusterHolder* Loose = World->SpawnActor<AVQCraftTestThrusterHolder>();
    Loose->Thruster->FireThruster(nullptr, 1.0f);
    EXPECT_TRUE(Loose->Thruster->GetDidReceiveFireThrusterThisInputTick());
}

TEST_F(ThrusterComponentTest, TheFiringFlagRaisesTheActorEventsOnceAndSwitchesTheDirectPrefixedParticles)
{
    AVQCraftTestThrusterHolder* Holder = World->SpawnActor<AVQCraftTestThrusterHolder>();
    AVQCraftTestThruster* Thruster = ThrusterActorOf(Holder);
    ASSERT_NE(Thruster, nullptr);
    Holder->Thruster->FireThruster(Holder->Body, 1.0f);
    // The second call finds the flag already set, so Started stays at 1: the event belongs to the
    // change of the flag, not to each call.
    Holder->Thruster->FireThruster(Holder->Body, 1.0f);
    EXPECT_TRUE(Holder->Thruster->GetIsThrusterFiring());
    EXPECT_EQ(Thruster->Started, 1);
    // Pairs by index with Holder->Particles, so both need the same order and length: the first two
    // follow the firing flag, the last two stay off.
    const bool Switched[] = {true, true, false, false};
    for (int32 Index = 0; Index < Holder->Particles.Num(); ++Index)
    {
        SCOPED_TRACE(U8(Holder->Particles[Index]->GetName()));
        EXPECT_EQ(Holder->Particles[Index]->IsActive(), Switched[Index]);
    }

    Holder->Thruster->SetIsThrusterFiring(false);
    EXPECT_EQ(Thruster->Stopped, 1);
    for (const UParticleSystemComponent* Particles : Holder->Particles)
    {
        EXPECT_FALSE(Particles->IsActive());
    }
}

TEST_F(ThrusterComponentTest, AClientCopyPushesButLeavesTheFlagToTheServer)
{
    AVQCraftTestThrusterHolder* Holder = World->SpawnActor<AVQCraftTestThrusterHolder>();
    // As an autonomous proxy the holder stands for a client's copy, without authority over the
    // flag.
    Holder->SetRole(ROLE_AutonomousProxy);
    Holder->Thruster->FireThruster(Holder->Body, 1.0f);
    EXPECT_TRUE(Holder->Thruster->GetDidReceiveFireThrusterThisInputTick());
    EXPECT_FALSE(Holder->Thruster->GetIsThrusterFiring());
    // The flag did not change here, so the start event is not raised either.
    EXPECT_EQ(ThrusterActorOf(Holder)->Started, 0);
}

TEST_F(ThrusterComponentTest, AChildActorComponentNeverSpawnsAClassOfItsOwnChain)
{
    // A holder takes the first class in the list and the child it spawns takes the next. In the
    // second row the first holder spawns the other class, and that child is then refused the first
    // holder's class, which is already in its chain. Without such a rule, a class that names
    // itself would spawn children without end.
    const struct
    {
        const char* Name;
        TArray<UClass*> Classes;
        bool bFirstSpawns;
        bool bSecondSpawns;
    } Cases[] = {
        {"its owner's own class", {AVQCraftTestChildActorHolder::StaticClass()}, false, false},
        {"the class of the actor that spawned the owner",
         {AVQCraftTestOtherChildActorHolder::StaticClass(), AVQCraftTestChildActorHolder::StaticClass()},
         true,
         false},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AVQCraftTestChildActorHolder::NextChildClasses = Case.Classes;
        AVQCraftTestChildActorHolder* First = World->SpawnActor<AVQCraftTestChildActorHolder>();
        AActor* Child = First->Holder->GetChildActor();
        EXPECT_EQ(Child != nullptr, Case.bFirstSpawns);
        // In the first row there is no child, so the cast gives null and bSecondSpawns is not
        // looked at.
        if (AVQCraftTestChildActorHolder* Second = Cast<AVQCraftTestChildActorHolder>(Child))
        {
            EXPECT_EQ(Second->Holder->GetChildActor() != nullptr, Case.bSecondSpawns);
        }
        // Classes left unused by this row must not reach the holders of the next one.
        AVQCraftTestChildActorHolder::NextChildClasses.Empty();
    }
}

TEST_F(ThrusterComponentTest, ChangingTheClassAndRegisteringAgainReplacesTheChildActor)
{
    AVQCraftTestChildActorHolder::NextChildClasses = {AVQCraftTestThruster::StaticClass()};
    AVQCraftTestChildActorHolder* Holder = World->SpawnActor<AVQCraftTestChildActorHolder>();
    AActor* First = Holder->Holder->GetChildActor();
    ASSERT_NE(First, nullptr);
    Holder->Holder->SetChildActorClass(AVQThrusterTemplate::StaticClass());
    // The new class takes effect on registering, so the component is taken out and registered
    // again before the child is read.
    Holder->Holder->UnregisterComponent();
    Holder->Holder->RegisterComponent();
    AActor* Second = Holder->Holder->GetChildActor();
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->GetClass(), AVQThrusterTemplate::StaticClass());
    EXPECT_TRUE(First->IsPendingKill());
}

using ThrusterNetworkTest = FVQNetGameTest;

TEST_F(ThrusterNetworkTest, TheFiringStateReachesTheClientsThrusterAndParticles)
{
    // A failed ASSERT inside a helper returns only from that helper; the macro ends this test too,
    // before Net is used without a running server.
    ASSERT_NO_FATAL_FAILURE(StartServerWithClients(1));
    AVQCraftTestThrusterHolder* ServerHolder = Net->Server().World()->SpawnActor<AVQCraftTestThrusterHolder>();
    AVQCraftTestThrusterHolder* ClientHolder = nullptr;
    // The lambda stores what it finds, so ClientHolder is set once StepUntil succeeds.
    ASSERT_TRUE(Net->StepUntil(
        [&] { return (ClientHolder = Net->Client(0).FindCopy(ServerHolder)) != nullptr; }, 10));
    AVQCraftTestThruster* ClientThruster = Cast<AVQCraftTestThruster>(ClientHolder->Thruster->GetThrusterActor());
    ASSERT_NE(ClientThruster, nullptr);

    ServerHolder->Thruster->FireThruster(ServerHolder->Body, 1.0f);
    ASSERT_TRUE(Net->StepUntil([&] { return ClientHolder->Thruster->GetIsThrusterFiring(); }, 5));
    // Nothing was fired on the client itself, so this start event comes from the flag's arrival
    // over the network.
    EXPECT_EQ(ClientThruster->Started, 1);
    EXPECT_TRUE(ClientHolder->Particles[0]->IsActive());

    ServerHolder->Thruster->SetIsThrusterFiring(false);
    ASSERT_TRUE(Net->StepUntil([&] { return !ClientHolder->Thruster->GetIsThrusterFiring(); }, 5));
    // The cleared flag travels the same way and raises the stop event once.
    EXPECT_EQ(ClientThruster->Stopped, 1);
    EXPECT_FALSE(ClientHolder->Particles[0]->IsActive());
}
