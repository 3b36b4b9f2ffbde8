// Child-actor components: the child actor is spawned on registration, attached, kept on re-registration,
// replaced when the class changes, and destroyed with the component or its owner.

#include "Components/ChildActorComponent.h"
#include "EngineUtils.h"
#include "ComponentTestWorld.h"

namespace
{
// Compares classes for equality, so an actor of a subclass is not counted. The iterator passes
// over destroyed actors, which is why a count can drop to zero right after Destroy.
int32 CountActors(UWorld* World, UClass* Class)
{
    int32 Count = 0;
    for (TActorIterator<AActor> It(World); It; ++It)
    {
        Count += (*It)->GetClass() == Class ? 1 : 0;
    }
    return Count;
}
}

using ChildActorComponentTest = FComponentTestWorld;

TEST_F(ChildActorComponentTest, SpawnsTheChildAttachedAtTheComponent)
{
    // The host is turned, moved and scaled by two, so comparing whole transforms below checks that
    // the child takes on all three.
    AChildActorHost* Host = SpawnActor<AChildActorHost>(FTransform(FRotator(0.0f, 90.0f, 0.0f),
                                                                   FVector(100.0f, 0.0f, 0.0f), FVector(2.0f)));
    ASSERT_NE(Host, nullptr);
    AActor* Child = Host->Child->GetChildActor();
    ASSERT_NE(Child, nullptr);
    EXPECT_EQ(Child->GetClass(), AComponentTestActor::StaticClass());
    EXPECT_EQ(Child->GetParentComponent(), Host->Child);
    EXPECT_EQ(Child->GetParentActor(), Host);
    // The child's root hangs on the component itself and not on the host's root, so it follows any
    // move of the component.
    EXPECT_EQ(Child->GetRootComponent()->GetAttachParent(), Host->Child);
    EXPECT_TRUE(Child->GetActorTransform().Equals(Host->Child->GetComponentTransform(), 1e-3f));
    EXPECT_TRUE(Child->HasActorBegunPlay());

    // The child moves with the component.
    Host->SetActorLocation(FVector(0.0f, 0.0f, 50.0f));
    EXPECT_VECTOR_NEAR(Child->GetActorLocation(), FVector(0.0f, 0.0f, 50.0f), 1e-3f);
}

TEST_F(ChildActorComponentTest, DestroyingTheOwnerDestroysTheChild)
{
    AChildActorHost* Host = SpawnActor<AChildActorHost>();
    AActor* Child = Host->Child->GetChildActor();
    ASSERT_NE(Child, nullptr);

    Host->Destroy();
    // The child is marked for destruction at once, but its memory remains until garbage
    // collection, so the pointer saved above can still be asked.
    EXPECT_TRUE(Child->IsPendingKillPending());
    EXPECT_EQ(CountActors(World, AComponentTestActor::StaticClass()), 0);
}

TEST_F(ChildActorComponentTest, DestroyingTheComponentDestroysTheChild)
{
    AChildActorHost* Host = SpawnActor<AChildActorHost>();
    AActor* Child = Host->Child->GetChildActor();
    ASSERT_NE(Child, nullptr);

    Host->Child->DestroyComponent();
    EXPECT_TRUE(Child->IsPendingKillPending());
    // The component drops its pointer to the child, while the host lives on without either.
    EXPECT_EQ(Host->Child->GetChildActor(), nullptr);
    EXPECT_FALSE(Host->IsPendingKillPending());
}

TEST_F(ChildActorComponentTest, ReRegisteringKeepsTheChildAndANewClassReplacesIt)
{
    AChildActorHost* Host = SpawnActor<AChildActorHost>();
    AActor* First = Host->Child->GetChildActor();
    ASSERT_NE(First, nullptr);

    Host->Child->UnregisterComponent();
    Host->Child->RegisterComponent();
    // The same pointer and a count of one together show that unregistering did not destroy the
    // child and registering did not spawn a second.
    EXPECT_EQ(Host->Child->GetChildActor(), First);
    EXPECT_EQ(CountActors(World, AComponentTestActor::StaticClass()), 1);

    // The class must match exactly: a subclass replaces the child.
    Host->Child->SetChildActorClass(AComponentTestSubActor::StaticClass());
    AActor* Second = Host->Child->GetChildActor();
    ASSERT_NE(Second, nullptr);
    // The old child is destroyed and a new one spawned, even though the old class is the parent of
    // the new one.
    EXPECT_NE(Second, First);
    EXPECT_TRUE(First->IsPendingKillPending());
    EXPECT_EQ(Second->GetClass(), AComponentTestSubActor::StaticClass());

    // Clearing the class leaves no child.
    Host->Child->SetChildActorClass(nullptr);
    EXPECT_EQ(Host->Child->GetChildActor(), nullptr);
    EXPECT_TRUE(Second->IsPendingKillPending());
}

TEST_F(ChildActorComponentTest, AnActorOfTheSameClassUpTheChainIsNotSpawnedAgain)
{
    AChildActorHost* Host = SpawnActor<AChildActorHost>();
    // The host already has a child of another class. Naming the host's own class removes that
    // child and spawns nothing, because the host itself is an actor of that class.
    Host->Child->SetChildActorClass(AChildActorHost::StaticClass());
    EXPECT_EQ(Host->Child->GetChildActor(), nullptr);

    // Here the component names its owner's class from the constructor on, so the check has to hold
    // at the first registration. Without it each spawned actor would spawn another without end.
    ASelfNestingActor* Outer = SpawnActor<ASelfNestingActor>();
    ASSERT_NE(Outer, nullptr);
    EXPECT_EQ(Outer->Child->GetChildActor(), nullptr);
    EXPECT_EQ(CountActors(World, ASelfNestingActor::StaticClass()), 1);
}
