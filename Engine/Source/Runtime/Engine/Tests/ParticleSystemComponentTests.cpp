// Particle system components: runs that end by their duration or by deactivation, and auto-destruction.

#include "Particles/ParticleSystem.h"
#include "Particles/ParticleSystemComponent.h"
#include "ComponentTestWorld.h"

namespace
{
// Each test gets a fresh Listener, which MakeEmitter binds to the emitter's finish event, so the
// counts start at zero.
class ParticleSystemComponentTest : public FComponentTestWorld
{
protected:
    void SetUp() override
    {
        FComponentTestWorld::SetUp();
        Listener = NewObject<UComponentEventListener>();
    }

    // An inactive emitter of a system that runs Duration seconds (0: loops).
    UParticleSystemComponent* MakeEmitter(float Duration, bool bAutoDestroy)
    {
        UParticleSystem* System = NewObject<UParticleSystem>();
        System->Duration = Duration;
        UParticleSystemComponent* Emitter = NewObject<UParticleSystemComponent>(SpawnActor());
        // Has to be off before RegisterComponent, which would otherwise start the run at once, as
        // the last test shows.
        Emitter->bAutoActivate = false;
        Emitter->SetTemplate(System);
        Emitter->bAutoDestroy = bAutoDestroy;
        Emitter->RegisterComponent();
        Emitter->OnSystemFinished.AddDynamic(Listener, &UComponentEventListener::OnParticleSystemFinished);
        return Emitter;
    }

    UComponentEventListener* Listener = nullptr;
};
}

TEST_F(ParticleSystemComponentTest, ARunEndsAfterTheSystemsDuration)
{
    UParticleSystemComponent* Emitter = MakeEmitter(0.5f, false);
    EXPECT_FALSE(Emitter->IsActive());
    Emitter->ActivateSystem();
    EXPECT_TRUE(Emitter->IsActive());

    // 29 frames come to 0.483 s, just short of the 0.5 s duration, and two more make 0.517 s.
    // Frame 30 falls on the limit itself, where rounding in the summed steps could decide, so it
    // is not checked.
    TickFrames(29, 1.0f / 60.0f);
    EXPECT_TRUE(Emitter->IsActive());
    EXPECT_EQ(Listener->ParticleSystemsFinished, 0);

    TickFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(Emitter->IsActive());
    EXPECT_EQ(Listener->ParticleSystemsFinished, 1);
    EXPECT_EQ(Listener->LastFinished, Emitter);
    // With bAutoDestroy off, the component outlives its run and can be activated again.
    EXPECT_FALSE(Emitter->IsBeingDestroyed());
}

TEST_F(ParticleSystemComponentTest, ALoopingSystemRunsUntilDeactivated)
{
    UParticleSystemComponent* Emitter = MakeEmitter(0.0f, true);
    Emitter->ActivateSystem();
    TickFrames(120);
    EXPECT_TRUE(Emitter->IsActive());
    EXPECT_GT(Emitter->GetRunTime(), 1.9f);

    Emitter->DeactivateSystem();
    EXPECT_FALSE(Emitter->IsActive());
    // Deactivation counts as the end of a run: it raises the finish event and, with bAutoDestroy
    // on, destroys the component.
    EXPECT_EQ(Listener->ParticleSystemsFinished, 1);
    EXPECT_TRUE(Emitter->IsBeingDestroyed());
    // Marked as destroyed but not yet collected, so the calls below still reach the object.
    EXPECT_FALSE(IsValid(Emitter));

    // Deactivating what is not running raises nothing.
    Emitter->DeactivateSystem();
    EXPECT_EQ(Listener->ParticleSystemsFinished, 1);
}

TEST_F(ParticleSystemComponentTest, ActivatingAgainRestartsTheRun)
{
    UParticleSystemComponent* Emitter = MakeEmitter(1.0f, false);
    Emitter->ActivateSystem();
    // Two stretches of 40 frames outlast the 1 s duration: the looping test puts 120 frames above
    // 1.9 s, so 80 take more than 1.26 s. The emitter can still be active at the end only if the
    // second activation set the run time back to zero.
    TickFrames(40);
    Emitter->ActivateSystem();
    EXPECT_FLOAT_EQ(Emitter->GetRunTime(), 0.0f);
    TickFrames(40);
    EXPECT_TRUE(Emitter->IsActive());
    // A restart is not an end, so it raises no finish event.
    EXPECT_EQ(Listener->ParticleSystemsFinished, 0);
}

TEST_F(ParticleSystemComponentTest, AutoActivatedEmitterStartsWhenRegistered)
{
    UParticleSystemComponent* Emitter = NewObject<UParticleSystemComponent>(SpawnActor());
    Emitter->SetTemplate(NewObject<UParticleSystem>());
    Emitter->RegisterComponent();
    EXPECT_TRUE(Emitter->IsActive());
    // An emitter takes no part in collision unless told to.
    EXPECT_EQ(Emitter->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
}
