// Spring arms: the endpoint socket behind the origin along the arm's rotation, offsets, inherited axes, and
// children attached to the endpoint.

#include "GameFramework/SpringArmComponent.h"
#include "ComponentTestWorld.h"

namespace
{
struct FArmCase
{
    const char* Name;
    FRotator ArmRotation;
    float Length;
    FVector SocketOffset;
    FVector TargetOffset;
    FVector ExpectedEndpoint;
};

// The arm sits at (100, 0, 0) in the world.
const FArmCase ArmCases[] = {
    {"StraightBack", FRotator::ZeroRotator, 300.0f, FVector::ZeroVector, FVector::ZeroVector,
     FVector(-200.0f, 0.0f, 0.0f)},
    // Yawed a quarter turn the arm points back along -Y; the socket offset turns with it.
    {"YawedWithSocketOffset", FRotator(0.0f, 90.0f, 0.0f), 100.0f, FVector(10.0f, 0.0f, 50.0f), FVector::ZeroVector,
     FVector(100.0f, -90.0f, 50.0f)},
    // The target offset is in world axes.
    {"YawedWithTargetOffset", FRotator(0.0f, 90.0f, 0.0f), 100.0f, FVector::ZeroVector, FVector(10.0f, 0.0f, 0.0f),
     FVector(110.0f, -100.0f, 0.0f)},
    // Pitched down 90 degrees (looking down), the end is above the origin.
    {"PitchedDown", FRotator(-90.0f, 0.0f, 0.0f), 50.0f, FVector::ZeroVector, FVector::ZeroVector,
     FVector(100.0f, 0.0f, 50.0f)},
    {"ZeroLength", FRotator(0.0f, 45.0f, 0.0f), 0.0f, FVector::ZeroVector, FVector::ZeroVector,
     FVector(100.0f, 0.0f, 0.0f)},
};

class SpringArmEndpoint : public FComponentTestWorld, public ::testing::WithParamInterface<FArmCase>
{
};
}

TEST_P(SpringArmEndpoint, LiesBehindTheOriginAlongTheArm)
{
    const FArmCase& Case = GetParam();
    AActor* Actor = SpawnActor(FTransform(FVector(100.0f, 0.0f, 0.0f)));
    USpringArmComponent* Arm = AddComponent<USpringArmComponent>(Actor);
    Arm->TargetArmLength = Case.Length;
    Arm->SocketOffset = Case.SocketOffset;
    Arm->TargetOffset = Case.TargetOffset;
    Arm->SetRelativeRotation(Case.ArmRotation);

    const FTransform End = Arm->GetSocketTransform(USpringArmComponent::SocketName);
    EXPECT_VECTOR_NEAR(End.GetLocation(), Case.ExpectedEndpoint, 1e-2f);
    EXPECT_TRUE(End.GetRotation().Equals(Case.ArmRotation.Quaternion(), 1e-4f));
    EXPECT_VECTOR_NEAR(Arm->GetSocketTransform(USpringArmComponent::SocketName, RTS_Actor).GetLocation(),
                       Case.ExpectedEndpoint - FVector(100.0f, 0.0f, 0.0f), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpringArmEndpoint, ::testing::ValuesIn(ArmCases),
                         [](const ::testing::TestParamInfo<FArmCase>& Info) { return Info.param.Name; });

using SpringArmTest = FComponentTestWorld;

TEST_F(SpringArmTest, EndpointIsASocketThatCarriesAttachedChildren)
{
    AActor* Actor = SpawnActor();
    USpringArmComponent* Arm = AddComponent<USpringArmComponent>(Actor);
    Arm->TargetArmLength = 200.0f;
    EXPECT_TRUE(Arm->DoesSocketExist(USpringArmComponent::SocketName));
    EXPECT_TRUE(Arm->DoesSocketExist(TEXT("springendpoint")));
    EXPECT_FALSE(Arm->DoesSocketExist(TEXT("Elsewhere")));

    USceneComponent* Bar = NewObject<USceneComponent>(Actor);
    Bar->RegisterComponent();
    ASSERT_TRUE(Bar->AttachToComponent(Arm, FAttachmentTransformRules::SnapToTargetIncludingScale,
                                       USpringArmComponent::SocketName));
    EXPECT_VECTOR_NEAR(Bar->GetComponentLocation(), FVector(-200.0f, 0.0f, 0.0f), 1e-2f);

    // Turning the owner swings the end around.
    Actor->SetActorRotation(FRotator(0.0f, 180.0f, 0.0f));
    EXPECT_VECTOR_NEAR(Bar->GetComponentLocation(), FVector(200.0f, 0.0f, 0.0f), 1e-2f);

    // A new length reaches the children on the arm's next tick.
    Arm->TargetArmLength = 50.0f;
    TickFrames(1);
    EXPECT_VECTOR_NEAR(Bar->GetComponentLocation(), FVector(50.0f, 0.0f, 0.0f), 1e-2f);
}

TEST_F(SpringArmTest, AxesThatAreNotInheritedKeepTheRelativeRotation)
{
    AActor* Actor = SpawnActor(FTransform(FRotator(30.0f, 90.0f, 0.0f), FVector::ZeroVector));
    USpringArmComponent* Arm = AddComponent<USpringArmComponent>(Actor);
    Arm->SetRelativeRotation(FRotator(-10.0f, 0.0f, 0.0f));

    Arm->bInheritPitch = false;
    const FRotator Rotation = Arm->GetTargetRotation();
    EXPECT_NEAR(Rotation.Pitch, -10.0f, 1e-3f);
    EXPECT_NEAR(Rotation.Yaw, 90.0f, 1e-3f);

    Arm->bInheritPitch = true;
    Arm->bInheritYaw = false;
    const FRotator YawKept = Arm->GetTargetRotation();
    EXPECT_NEAR(YawKept.Pitch, 20.0f, 1e-3f);
    EXPECT_NEAR(YawKept.Yaw, 0.0f, 1e-3f);
}
