// Scene components: world transforms through the hierarchy, the attachment rules against a rotated and scaled
// parent, absolute parts, sockets, detachment, refused cycles and propagation.

#include "Components/SceneComponent.h"
#include "UObject/Package.h"
#include "WorldTestActors.h"
#include "WorldTestFixture.h"

namespace
{
// The expected values pass through sines, cosines and quaternions in single precision, so they are
// compared within a margin rather than exactly.
constexpr float Tolerance = 1e-3f;

const FVector ParentLocation(100.0f, 50.0f, 0.0f);
// With a quarter turn about Z the parent's X axis lies on world +Y and its Y axis on world -X,
// which keeps the expected numbers easy to work out by hand.
const FRotator ParentRotation(0.0f, 90.0f, 0.0f);
const FVector ParentScale(2.0f, 2.0f, 2.0f);
const FVector ChildLocation(10.0f, 0.0f, 0.0f);
const FRotator ChildRotation(30.0f, 0.0f, 0.0f);

// Builds loose components, without an actor or registration, because the transform and attachment
// rules under test need neither.
class SceneComponentTest : public FWorldTest
{
protected:
    USceneComponent* Make(const TCHAR* Name)
    {
        // The transient package serves as the outer, so these components have no owning actor and
        // are not meant to be saved.
        return NewObject<USceneComponent>(GetTransientPackage(), FName(Name));
    }

    // A parent at (100, 50, 0), turned 90 degrees about Z and scaled by 2; a free child at (10, 0, 0) pitched
    // up 30 degrees.
    void MakeParentAndChild()
    {
        // Replaces both members with a new pair, so a test that loops over cases can call this
        // each time and start again from an unattached child.
        Parent = Make(TEXT("Parent"));
        Parent->SetWorldTransform(FTransform(ParentRotation, ParentLocation, ParentScale));
        Child = Make(TEXT("Child"));
        Child->SetWorldLocationAndRotation(ChildLocation, ChildRotation);
    }

    static FVector Forward(float PitchDegrees, float YawDegrees)
    {
        // Roll is fixed at 0 since turning about the forward axis does not move it.
        return FRotator(PitchDegrees, YawDegrees, 0.0f).Vector();
    }

    USceneComponent* Parent = nullptr;
    USceneComponent* Child = nullptr;
};

// One attachment rule and what it must leave behind. Rotation is checked through the forward
// vector, so a difference in roll alone would not be seen.
struct FAttachCase
{
    const char* Label;
    FAttachmentTransformRules Rules;
    FVector WorldLocation;
    FVector WorldForward;
    FVector WorldScale;
    // Position in the parent's space, before its scale and rotation are applied. Checking it next
    // to the world location catches a child that is in the right place now but would drift when
    // the parent moves.
    FVector RelativeLocation;
};
}

TEST_F(SceneComponentTest, AttachmentRulesAgainstARotatedScaledParent)
{
    // Forward of the child's own pitch of 30 degrees: about (0.866, 0, 0.5). Under the parent's
    // yaw the 0.866 moves from X to Y, while the height of 0.5 stays.
    const FVector Cos30Forward(FMath::Cos(FMath::DegreesToRadians(30.0f)), 0.0f,
                               FMath::Sin(FMath::DegreesToRadians(30.0f)));
    // The two snap rows differ in scale alone. Including the scale, the child takes the parent's
    // 2; otherwise it keeps its world scale of 1, which means a relative scale of one half.
    const FAttachCase Cases[] = {
        // The relative (10, 0, 0) is scaled to 20, turned onto +Y and moved to the parent.
        {"KeepRelative", FAttachmentTransformRules::KeepRelativeTransform, FVector(100.0f, 70.0f, 0.0f),
         FVector(0.0f, Cos30Forward.X, Cos30Forward.Z), FVector(2.0f, 2.0f, 2.0f), ChildLocation},
        // The world place stays; the relative is (-90, -50, 0) turned back and halved.
        {"KeepWorld", FAttachmentTransformRules::KeepWorldTransform, ChildLocation, Cos30Forward,
         FVector(1.0f, 1.0f, 1.0f), FVector(-25.0f, 45.0f, 0.0f)},
        {"SnapToTargetIncludingScale", FAttachmentTransformRules::SnapToTargetIncludingScale, ParentLocation,
         FVector(0.0f, 1.0f, 0.0f), ParentScale, FVector::ZeroVector},
        {"SnapToTargetNotIncludingScale", FAttachmentTransformRules::SnapToTargetNotIncludingScale, ParentLocation,
         FVector(0.0f, 1.0f, 0.0f), FVector(1.0f, 1.0f, 1.0f), FVector::ZeroVector},
    };
    for (const FAttachCase& Case : Cases)
    {
        MakeParentAndChild();
        // Failing to attach ends the whole test, since the checks below presume a parent. The
        // label tells which rule was being tried.
        ASSERT_TRUE(Child->AttachToComponent(Parent, Case.Rules)) << Case.Label;
        EXPECT_EQ(Child->GetAttachParent(), Parent) << Case.Label;
        EXPECT_TRUE(Parent->GetAttachChildren().Contains(Child)) << Case.Label;
        EXPECT_TRUE(Child->GetComponentLocation().Equals(Case.WorldLocation, Tolerance))
            << Case.Label << " location " << Child->GetComponentLocation().X << "," << Child->GetComponentLocation().Y;
        EXPECT_TRUE(Child->GetForwardVector().Equals(Case.WorldForward, Tolerance)) << Case.Label << " forward";
        EXPECT_TRUE(Child->GetComponentScale().Equals(Case.WorldScale, Tolerance)) << Case.Label << " scale";
        EXPECT_TRUE(Child->GetRelativeLocation().Equals(Case.RelativeLocation, Tolerance)) << Case.Label << " relative";

        // The child follows its parent from now on.
        Parent->AddWorldOffset(FVector(0.0f, 0.0f, 10.0f));
        EXPECT_TRUE(Child->GetComponentLocation().Equals(Case.WorldLocation + FVector(0.0f, 0.0f, 10.0f), Tolerance))
            << Case.Label << " after the parent moved";
    }
}

TEST_F(SceneComponentTest, AttachToOldFormMapsToTheRules)
{
    MakeParentAndChild();
    ASSERT_TRUE(Child->AttachTo(Parent, NAME_None, EAttachLocation::KeepWorldPosition));
    EXPECT_TRUE(Child->GetComponentLocation().Equals(ChildLocation, Tolerance));
    // Frees the child again where it stands, so the second attachment starts from the same world
    // place and scale as the first.
    Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    ASSERT_TRUE(Child->AttachTo(Parent, NAME_None, EAttachLocation::SnapToTarget));
    EXPECT_TRUE(Child->GetComponentLocation().Equals(ParentLocation, Tolerance));
    // Snapping in the old form leaves the world scale at 1, which matches the rule that does not
    // include scale.
    EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(1.0f, 1.0f, 1.0f), Tolerance));
}

TEST_F(SceneComponentTest, DetachKeepsTheWorldOrTheRelativeTransform)
{
    MakeParentAndChild();
    Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
    // The world place (100, 70, 0) is written into the relative location, because without a parent
    // the two are the same.
    Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    EXPECT_EQ(Child->GetAttachParent(), nullptr);
    EXPECT_FALSE(Parent->GetAttachChildren().Contains(Child));
    EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0f, 70.0f, 0.0f), Tolerance));

    Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
    // Needed because the detachment above left (100, 70, 0) as the relative location. Attached
    // with that value, the child would sit at (-40, 250, 0) instead of its starting offset.
    Child->SetRelativeLocation(ChildLocation);
    // The relative values are kept and now count as world values, so the child jumps from (100,
    // 70, 0) to (10, 0, 0).
    Child->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform);
    EXPECT_TRUE(Child->GetComponentLocation().Equals(ChildLocation, Tolerance));
}

TEST_F(SceneComponentTest, AbsolutePartsIgnoreTheParent)
{
    MakeParentAndChild();
    Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
    // The flags are location, rotation and scale, in that order. The stored relative pitch of 30
    // and scale of 1 are read as world values from here on, while the location still goes through
    // the parent and stays at (100, 70, 0).
    Child->SetAbsolute(false, true, true);
    EXPECT_TRUE(Child->GetForwardVector().Equals(Forward(30.0f, 0.0f), Tolerance));
    EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(1.0f, 1.0f, 1.0f), Tolerance));
    EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0f, 70.0f, 0.0f), Tolerance));
    // Turning the parent once more proves that the rotation is cut loose for good and was not just
    // converted once.
    Parent->AddWorldRotation(FRotator(0.0f, 90.0f, 0.0f));
    EXPECT_TRUE(Child->GetForwardVector().Equals(Forward(30.0f, 0.0f), Tolerance));
}

TEST_F(SceneComponentTest, SetWorldValuesUnderAParent)
{
    MakeParentAndChild();
    Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
    // World setters have to work back through the parent. For the origin, the offset (-100, -50,
    // 0) is turned back and halved, which makes the relative location (-25, 50, 0).
    Child->SetWorldLocation(FVector(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector::ZeroVector, Tolerance));
    Child->SetWorldRotation(FRotator(0.0f, 45.0f, 0.0f));
    EXPECT_TRUE(Child->GetForwardVector().Equals(Forward(0.0f, 45.0f), Tolerance));
    Child->SetWorldScale3D(FVector(3.0f, 3.0f, 3.0f));
    EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(3.0f, 3.0f, 3.0f), Tolerance));
    // World scale 3 under a parent scaled by 2 is stored as 3 / 2 = 1.5.
    EXPECT_TRUE(Child->GetRelativeScale3D().Equals(FVector(1.5f, 1.5f, 1.5f), Tolerance));
    // All three parts are set at once. The parent's scale is uniform, so a relative transform that
    // gives exactly this target exists; an uneven scale combined with rotation could call for a
    // shear that a transform cannot hold.
    const FTransform Target(FRotator(10.0f, 20.0f, 0.0f), FVector(5.0f, 6.0f, 7.0f), FVector(2.0f, 2.0f, 2.0f));
    Child->SetWorldTransform(Target);
    EXPECT_TRUE(Child->GetComponentTransform().Equals(Target, Tolerance));
}

TEST_F(SceneComponentTest, LocalAndWorldRotationsDiffer)
{
    USceneComponent* Comp = Make(TEXT("Comp"));
    Comp->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));
    // A local rotation is applied before the one already stored, so it turns about the component's
    // own axes; a world rotation is applied after it and turns about the fixed ones.
    Comp->AddLocalRotation(FRotator(30.0f, 0.0f, 0.0f));
    // Pitched about its own (turned) right axis: the nose rises along +Y.
    EXPECT_TRUE(Comp->GetForwardVector().Equals(Forward(30.0f, 90.0f), Tolerance));
    Comp->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));
    Comp->AddWorldRotation(FRotator(0.0f, 0.0f, 90.0f));
    // Rolled about the world X axis (a positive roll turns +Y toward -Z): the forward axis, on +Y, goes down.
    EXPECT_TRUE(Comp->GetForwardVector().Equals(FVector(0.0f, 0.0f, -1.0f), Tolerance));
    // The same roll as a local rotation turns about the component's own forward axis, which stays.
    Comp->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));
    Comp->AddLocalRotation(FRotator(0.0f, 0.0f, 90.0f));
    EXPECT_TRUE(Comp->GetForwardVector().Equals(FVector(0.0f, 1.0f, 0.0f), Tolerance));
    Comp->SetRelativeLocation(FVector::ZeroVector);
    Comp->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));
    // The offset is given in the component's own axes: 10 forward becomes 10 along world +Y after
    // the quarter turn.
    Comp->AddLocalOffset(FVector(10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Comp->GetComponentLocation().Equals(FVector(0.0f, 10.0f, 0.0f), Tolerance));
}

TEST_F(SceneComponentTest, SocketsPlaceAttachedChildren)
{
    MakeParentAndChild();
    const FName Muzzle(TEXT("Muzzle"));
    EXPECT_FALSE(Parent->DoesSocketExist(Muzzle));
    Parent->AddSocket(Muzzle, FTransform(FVector(50.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Parent->DoesSocketExist(Muzzle));
    EXPECT_TRUE(Parent->HasAnySockets());
    // (50, 0, 0) scaled to 100 and turned onto +Y.
    EXPECT_TRUE(Parent->GetSocketLocation(Muzzle).Equals(FVector(100.0f, 150.0f, 0.0f), Tolerance));
    // In component space the socket comes back just as it was added, without the parent's
    // rotation, scale or location.
    EXPECT_TRUE(Parent->GetSocketTransform(Muzzle, RTS_Component).Equals(FTransform(FVector(50.0f, 0.0f, 0.0f))));
    // An unknown socket is the component itself.
    EXPECT_TRUE(Parent->GetSocketLocation(FName(TEXT("Nothing"))).Equals(ParentLocation, Tolerance));

    // The socket takes the place of the parent as the snap target, so the child lands at (100,
    // 150, 0) and not at the parent's origin.
    ASSERT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules::SnapToTargetNotIncludingScale, Muzzle));
    EXPECT_EQ(Child->GetAttachSocketName(), Muzzle);
    EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0f, 150.0f, 0.0f), Tolerance));
    // Adding a socket under an existing name replaces it, and children attached there move at
    // once. The new height of 5 is doubled by the parent's scale: (100, 50, 0) plus 10 up.
    Parent->AddSocket(Muzzle, FTransform(FVector(0.0f, 0.0f, 5.0f)));
    EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0f, 50.0f, 10.0f), Tolerance));

    TArray<FName> Names;
    Parent->GetAllSocketNames(Names);
    // One name and not two: the second AddSocket replaced the entry instead of adding another.
    ASSERT_EQ(Names.Num(), 1);
    EXPECT_EQ(Names[0], Muzzle);
}

TEST_F(SceneComponentTest, CyclesAndSelfAttachmentAreRefused)
{
    USceneComponent* A = Make(TEXT("A"));
    USceneComponent* B = Make(TEXT("B"));
    USceneComponent* C = Make(TEXT("C"));
    // Builds the chain A, B, C from the root down. Attaching A under C would close a loop, and any
    // walk up the parents would never end.
    ASSERT_TRUE(B->AttachToComponent(A, FAttachmentTransformRules::KeepRelativeTransform));
    ASSERT_TRUE(C->AttachToComponent(B, FAttachmentTransformRules::KeepRelativeTransform));
    EXPECT_FALSE(A->AttachToComponent(C, FAttachmentTransformRules::KeepRelativeTransform));
    EXPECT_FALSE(A->AttachToComponent(A, FAttachmentTransformRules::KeepRelativeTransform));
    EXPECT_FALSE(A->AttachToComponent(nullptr, FAttachmentTransformRules::KeepRelativeTransform));
    // A refused attachment must leave the component as it was, so A is still the root and the
    // chain below it is intact.
    EXPECT_EQ(A->GetAttachParent(), nullptr);
    EXPECT_TRUE(C->IsAttachedTo(A));
    EXPECT_EQ(C->GetAttachmentRoot(), A);

    TArray<USceneComponent*> Descendants;
    // The flag asks for all descendants, not just direct children. A parent comes before its own
    // children in the list, hence B and then C.
    A->GetChildrenComponents(true, Descendants);
    ASSERT_EQ(Descendants.Num(), 2);
    EXPECT_EQ(Descendants[0], B);
    EXPECT_EQ(Descendants[1], C);
    TArray<USceneComponent*> Parents;
    C->GetParentComponents(Parents);
    ASSERT_EQ(Parents.Num(), 2);
    // The list of parents runs from the nearest one upward, so the direct parent comes first.
    EXPECT_EQ(Parents[0], B);

    // Moving to another parent leaves the first.
    ASSERT_TRUE(C->AttachToComponent(A, FAttachmentTransformRules::KeepWorldTransform));
    // A component has one parent at a time, so the old parent's child list has to lose it;
    // otherwise B would go on passing its moves to C.
    EXPECT_FALSE(B->GetAttachChildren().Contains(C));
}

TEST_F(SceneComponentTest, TransformChangesReachEveryDescendant)
{
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>();
    URecordingComponent* Leaf = NewObject<URecordingComponent>(Actor, FName(TEXT("Leaf")));
    // The attachment is set up before registration, so the component is already under the root
    // when it is registered.
    Leaf->SetupAttachment(Actor->GetRootComponent());
    Leaf->SetRelativeLocation(FVector(0.0f, 0.0f, 1.0f));
    Leaf->RegisterComponent();
    // Setting up and registering may already have counted updates, so the test measures the
    // difference. Exactly one is expected: none would mean the move stopped at the root, two that
    // it was sent twice.
    const int32 Before = Leaf->TransformUpdates;
    Actor->SetActorLocation(FVector(4.0f, 0.0f, 0.0f));
    EXPECT_EQ(Leaf->TransformUpdates, Before + 1);
    EXPECT_TRUE(Leaf->GetComponentLocation().Equals(FVector(4.0f, 0.0f, 1.0f), Tolerance));
    EXPECT_EQ(Leaf->GetAttachParentActor(), Actor);
}

TEST_F(SceneComponentTest, VisibilityPropagatesWhenAsked)
{
    USceneComponent* A = Make(TEXT("A"));
    USceneComponent* B = Make(TEXT("B"));
    B->AttachToComponent(A, FAttachmentTransformRules::KeepRelativeTransform);
    // Without the second argument the flag is set on A alone. A child does not look at its
    // parent's visibility, so B remains visible.
    A->SetVisibility(false);
    EXPECT_FALSE(A->IsVisible());
    EXPECT_TRUE(B->IsVisible());
    A->SetVisibility(false, true);
    EXPECT_FALSE(B->IsVisible());
    A->SetVisibility(true, true);
    // Hiding in game is stored apart from the visible flag. IsVisible takes both into account, so
    // it turns false while the flag itself stays true.
    B->SetHiddenInGame(true);
    EXPECT_FALSE(B->IsVisible());
    EXPECT_TRUE(B->GetVisibleFlag());
}
