// Actors: the root-component rule, components by class and tag, tags, owner, instigator, net defaults.

#include "Components/ActorComponent.h"
#include "WorldTestActors.h"
#include "WorldTestFixture.h"

using ActorTest = FWorldTest;

TEST_F(ActorTest, RootComponentIsTheFirstSceneComponentWithoutAParentWhenNoneIsSet)
{
    struct FCase
    {
        UClass* Class;
        const TCHAR* ExpectedRoot;
    };
    // Each class pairs with the name of the component expected to be its root after spawning, so a
    // failure shows which component was picked instead.
    const FCase Cases[] = {
        {ATwoSceneActor::StaticClass(), TEXT("First")},
        {AAttachedFirstActor::StaticClass(), TEXT("Second")},
        {AExplicitRootActor::StaticClass(), TEXT("Second")},
    };
    for (const FCase& Case : Cases)
    {
        const FTransform Transform(FVector(10.0f, 0.0f, 0.0f));
        // The transform is passed by pointer through the overload that takes a run-time class.
        // Finding the actor at X 10 shows that the spawn transform reached whichever component
        // became the root.
        AActor* Actor = World->SpawnActor(Case.Class, &Transform);
        ASSERT_NE(Actor, nullptr);
        ASSERT_NE(Actor->GetRootComponent(), nullptr);
        EXPECT_EQ(Actor->GetRootComponent()->GetName(), FString(Case.ExpectedRoot));
        EXPECT_EQ(Actor->GetActorLocation(), FVector(10.0f, 0.0f, 0.0f));
    }
}

TEST_F(ActorTest, ActorWithoutRootHasZeroTransformAndRefusesMoves)
{
    // With no root there is nowhere to keep the spawn transform, so the location and rotation
    // given here are lost and both read back as zero.
    AActor* Actor = World->SpawnActor<ATestInfo>(FVector(5.0f, 5.0f, 5.0f), FRotator(0.0f, 90.0f, 0.0f));
    ASSERT_NE(Actor, nullptr);
    EXPECT_EQ(Actor->GetRootComponent(), nullptr);
    EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector);
    EXPECT_EQ(Actor->GetActorRotation(), FRotator::ZeroRotator);
    EXPECT_FALSE(Actor->SetActorLocation(FVector(1.0f, 0.0f, 0.0f)));
}

TEST_F(ActorTest, RootComponentOfAnotherActorIsRefused)
{
    ATwoSceneActor* A = World->SpawnActor<ATwoSceneActor>();
    ATwoSceneActor* B = World->SpawnActor<ATwoSceneActor>();
    // B's component belongs to another actor, so the call returns false. A's own second component
    // is accepted although A already has a root.
    EXPECT_FALSE(A->SetRootComponent(B->Second));
    EXPECT_TRUE(A->SetRootComponent(A->Second));
    EXPECT_EQ(A->GetRootComponent(), A->Second);
}

TEST_F(ActorTest, ComponentsByClassTagAndInstance)
{
    ATwoSceneActor* Actor = World->SpawnActor<ATwoSceneActor>();
    Actor->Second->ComponentTags.Add(FName(TEXT("Wing")));
    // Passing the actor as the outer makes it the component's owner. The attachment is set up
    // before registration, and the instance list is a separate one that has to be filled by its
    // own call.
    URecordingComponent* Extra = NewObject<URecordingComponent>(Actor, FName(TEXT("Extra")));
    Extra->ComponentTags.Add(FName(TEXT("Wing")));
    Extra->SetupAttachment(Actor->GetRootComponent());
    Extra->RegisterComponent();
    Actor->AddInstanceComponent(Extra);

    // The actor's own two components and Extra make three, and all three are scene components, so
    // the class query returns the same number.
    EXPECT_EQ(Actor->GetComponents().Num(), 3);
    EXPECT_EQ(Actor->GetComponentsByClass(USceneComponent::StaticClass()).Num(), 3);
    EXPECT_EQ(Actor->GetComponentsByClass(URecordingComponent::StaticClass()).Num(), 1);
    EXPECT_EQ(Actor->FindComponentByClass<URecordingComponent>(), Extra);
    // The tag was added as "Wing" and is looked up as "wing", because names compare without regard
    // to case. The results keep the components' order, so Second comes before Extra.
    const TArray<UActorComponent*> Wings =
        Actor->GetComponentsByTag(USceneComponent::StaticClass(), FName(TEXT("wing")));
    ASSERT_EQ(Wings.Num(), 2);
    EXPECT_EQ(Wings[0], Actor->Second);
    EXPECT_EQ(Wings[1], Extra);
    EXPECT_EQ(Actor->GetInstanceComponents().Num(), 1);

    // Registered after the owner began play: it begins play at once.
    EXPECT_TRUE(Extra->IsRegistered());
    EXPECT_TRUE(Extra->HasBegunPlay());
    EXPECT_TRUE(Extra->HasBeenInitialized());

    // Destruction takes the component off both lists. The object itself is only marked, so Extra
    // can still be read below until garbage collection frees it.
    Extra->DestroyComponent();
    EXPECT_EQ(Actor->GetComponents().Num(), 2);
    EXPECT_EQ(Actor->GetInstanceComponents().Num(), 0);
    EXPECT_TRUE(Extra->IsPendingKill());
}

TEST_F(ActorTest, DestroyingTheRootPromotesAChildWhenAsked)
{
    AExplicitRootActor* Actor = World->SpawnActor<AExplicitRootActor>(FVector(3.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    // The argument asks for a child to be promoted. First takes over as root, loses its attach
    // parent and keeps its world place, so the actor stays at X 3.
    Actor->Second->DestroyComponent(true);
    EXPECT_EQ(Actor->GetRootComponent(), Actor->First);
    EXPECT_EQ(Actor->First->GetAttachParent(), nullptr);
    EXPECT_EQ(Actor->GetActorLocation(), FVector(3.0f, 0.0f, 0.0f));
}

TEST_F(ActorTest, TagsCompareIgnoringCase)
{
    AActor* Actor = World->SpawnActor<ATwoSceneActor>();
    Actor->Tags.Add(FName(TEXT("Platform")));
    EXPECT_TRUE(Actor->ActorHasTag(FName(TEXT("platform"))));
    EXPECT_FALSE(Actor->ActorHasTag(FName(TEXT("Goal"))));
    // The empty name matches nothing, even on an actor that has tags.
    EXPECT_FALSE(Actor->ActorHasTag(NAME_None));
}

TEST_F(ActorTest, OwnerKeepsChildrenAndRefusesCycles)
{
    AActor* A = World->SpawnActor<ATwoSceneActor>();
    FActorSpawnParameters Params;
    Params.Owner = A;
    Params.Instigator = A;
    AActor* B = World->SpawnActor<ATwoSceneActor>(Params);
    EXPECT_EQ(B->GetOwner(), A);
    EXPECT_EQ(B->GetInstigator<AActor>(), A);
    EXPECT_TRUE(A->Children.Contains(B));

    AActor* C = World->SpawnActor<ATwoSceneActor>();
    C->SetOwner(B);
    // Ownership is followed up the chain: C is owned by B and B by A, so C counts as owned by A
    // but not the other way round.
    EXPECT_TRUE(C->IsOwnedBy(A));
    EXPECT_FALSE(A->IsOwnedBy(C));
    // This would close the loop A, C, B, A, and a walk up the owners would never end. The call is
    // refused and A keeps no owner.
    A->SetOwner(C);
    EXPECT_EQ(A->GetOwner(), nullptr);
    C->SetOwner(nullptr);

    B->SetOwner(nullptr);
    EXPECT_FALSE(A->Children.Contains(B));
    B->SetOwner(A);
    // Destroying an owned actor must take it out of its owner's Children, just as clearing the
    // owner did above.
    B->Destroy();
    EXPECT_FALSE(A->Children.Contains(B));
}

TEST_F(ActorTest, StandaloneActorsHaveAuthority)
{
    AActor* Actor = World->SpawnActor<ATwoSceneActor>();
    EXPECT_EQ(Actor->GetWorldSettings(), World->GetWorldSettings());
    EXPECT_EQ(&Actor->GetWorldTimerManager(), &World->GetTimerManager());
    EXPECT_EQ(Actor->GetNetMode(), NM_Standalone);
    EXPECT_TRUE(Actor->HasAuthority());
    EXPECT_EQ(Actor->GetRemoteRole(), ROLE_None);
    Actor->SetReplicates(true);
    // Turning replication on gives the remote side the simulated role; before that there is no
    // remote role at all.
    EXPECT_EQ(Actor->GetRemoteRole(), ROLE_SimulatedProxy);
    EXPECT_FALSE(Actor->IsNetStartupActor());
}

TEST_F(ActorTest, RerunConstructionScriptsIsCounted)
{
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>();
    // Spawning has already run the construction scripts once, so a single rerun makes the count
    // two.
    EXPECT_EQ(Actor->GetConstructionScriptRuns(), 1);
    Actor->RerunConstructionScripts();
    EXPECT_EQ(Actor->GetConstructionScriptRuns(), 2);
}

TEST_F(ActorTest, ActorTransformFollowsTheRoot)
{
    ATickingActor* Actor = World->SpawnActor<ATickingActor>(FVector(1.0f, 0.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
    // A yaw of 90 degrees turns the local X axis onto world Y, so moving 10 forward takes (1, 0,
    // 0) to (1, 10, 0).
    Actor->AddActorLocalOffset(FVector(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(1.0f, 10.0f, 0.0f), 1e-3f));
    EXPECT_TRUE(Actor->GetActorForwardVector().Equals(FVector(0.0f, 1.0f, 0.0f), 1e-5f));
    EXPECT_TRUE(Actor->SetActorLocationAndRotation(FVector(0.0f, 0.0f, 5.0f), FRotator::ZeroRotator));
    EXPECT_TRUE(Actor->GetActorTransform().Equals(FTransform(FVector(0.0f, 0.0f, 5.0f)), 1e-5f));
    // The second actor is spawned at the origin, 5 units below the first.
    EXPECT_NEAR(Actor->GetDistanceTo(World->SpawnActor<ATickingActor>()), 5.0f, 1e-5f);
}

TEST_F(ActorTest, SpawnFromATemplateTakesItsValuesButKeepsItsOwnComponents)
{
    ATwoSceneActor* Template = World->SpawnActor<ATwoSceneActor>();
    Template->Tags.Add(FName(TEXT("FromTemplate")));
    // This gives the template a child, so that the empty Children list on the copy proves that
    // ownership links are not taken over with the other values.
    World->SpawnActor<ATwoSceneActor>()->SetOwner(Template);
    FActorSpawnParameters Params;
    Params.Template = Template;
    ATwoSceneActor* Copy = World->SpawnActor<ATwoSceneActor>(Params);
    ASSERT_NE(Copy, nullptr);
    EXPECT_TRUE(Copy->ActorHasTag(FName(TEXT("FromTemplate"))));
    ASSERT_NE(Copy->GetRootComponent(), nullptr);
    // Taking over the template's values must not leave the copy pointing at the template's
    // components: the root has to be owned by the copy and registered for it.
    EXPECT_EQ(Copy->GetRootComponent()->GetOwner(), Copy);
    EXPECT_TRUE(Copy->GetRootComponent()->IsRegistered());
    EXPECT_TRUE(Copy->HasActorBegunPlay());
    EXPECT_TRUE(Copy->Children.IsEmpty());
    EXPECT_EQ(Copy->GetComponents().Num(), 2);
    for (UActorComponent* Component : Copy->GetComponents())
    {
        EXPECT_EQ(Component->GetOwner(), Copy);
    }
    // The template still has both of its components, so none moved to the copy.
    EXPECT_EQ(Template->GetComponents().Num(), 2);
}
