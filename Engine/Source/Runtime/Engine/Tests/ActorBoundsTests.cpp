// The box around an actor's components: which primitives count, and that it follows the actor.

#include "Components/BoxComponent.h"
#include "ComponentTestWorld.h"

namespace
{
class ActorComponentsBoundingBox : public FComponentTestWorld
{
protected:
    // A registered box of half-size Extent at Location under Owner's root.
    UBoxComponent* AddBox(AActor* Owner, const FVector& Location, const FVector& Extent)
    {
        UBoxComponent* Box = AddComponent<UBoxComponent>(Owner);
        // SetBoxExtent takes half sizes, so a box at the origin with an extent of 10 runs from -10
        // to 10 on each axis.
        Box->SetBoxExtent(Extent);
        Box->SetRelativeLocation(Location);
        return Box;
    }
};
}

TEST_F(ActorComponentsBoundingBox, CountsNonCollidingPrimitivesOnlyWhenAsked)
{
    AComponentTestActor* Actor = SpawnActor();
    AddBox(Actor, FVector(0.0f, 0.0f, 0.0f), FVector(10.0f, 10.0f, 10.0f));
    // This box spans X 90 to 110, Y -5 to 5 and Z 30 to 70. Joined with the first box it moves the
    // maximum to (110, 10, 70), while the minimum stays at -10 on each axis.
    UBoxComponent* Ghost = AddBox(Actor, FVector(100.0f, 0.0f, 50.0f), FVector(10.0f, 5.0f, 20.0f));
    Ghost->SetCollisionEnabled(ECollisionEnabled::NoCollision);

    // Called without an argument, the query leaves out primitives whose collision is off, so the
    // first box alone sets the result.
    const FBox Colliding = Actor->GetComponentsBoundingBox();
    ASSERT_TRUE(Colliding.IsValid);
    EXPECT_VECTOR_NEAR(Colliding.Min, FVector(-10.0f, -10.0f, -10.0f), 1e-4f);
    EXPECT_VECTOR_NEAR(Colliding.Max, FVector(10.0f, 10.0f, 10.0f), 1e-4f);

    const FBox All = Actor->GetComponentsBoundingBox(true);
    ASSERT_TRUE(All.IsValid);
    EXPECT_VECTOR_NEAR(All.Min, FVector(-10.0f, -10.0f, -10.0f), 1e-4f);
    EXPECT_VECTOR_NEAR(All.Max, FVector(110.0f, 10.0f, 70.0f), 1e-4f);
}

TEST_F(ActorComponentsBoundingBox, IgnoresUnregisteredPrimitivesAndIsEmptyWithoutAny)
{
    AComponentTestActor* Actor = SpawnActor();
    EXPECT_FALSE(Actor->GetComponentsBoundingBox(true).IsValid) << "a scene root has no bounds of its own";

    // Making the component with the actor as its outer is not enough to count. It is never
    // registered, and its half size of 1000 would show at once if it were included.
    UBoxComponent* Unregistered = NewObject<UBoxComponent>(Actor);
    Unregistered->SetBoxExtent(FVector(1000.0f));
    EXPECT_FALSE(Actor->GetComponentsBoundingBox(true).IsValid);

    AddBox(Actor, FVector::ZeroVector, FVector(1.0f, 2.0f, 3.0f));
    const FBox Box = Actor->GetComponentsBoundingBox(true);
    // A maximum of (1, 2, 3) also shows that the unregistered box is still left out beside a
    // registered one.
    EXPECT_VECTOR_NEAR(Box.Max, FVector(1.0f, 2.0f, 3.0f), 1e-4f);
}

TEST_F(ActorComponentsBoundingBox, FollowsTheActorWhenItMoves)
{
    AComponentTestActor* Actor = SpawnActor();
    AddBox(Actor, FVector::ZeroVector, FVector(10.0f, 20.0f, 30.0f));
    // The box sits at the root with no offset, so its centre must land on the actor's new location
    // while its half size stays the same.
    Actor->SetActorLocation(FVector(500.0f, 0.0f, -200.0f));
    const FBox Box = Actor->GetComponentsBoundingBox(true);
    EXPECT_VECTOR_NEAR(Box.GetCenter(), FVector(500.0f, 0.0f, -200.0f), 1e-3f);
    EXPECT_VECTOR_NEAR(Box.GetExtent(), FVector(10.0f, 20.0f, 30.0f), 1e-3f);
}
