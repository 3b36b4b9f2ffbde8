// Shapes: bounds under rotated, scaled transforms; box extent scaling; capsule and sphere sizes.

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "ComponentTestWorld.h"

namespace
{
// Tells the bounds test which component to create and how to read the Size of the case.
enum class EShape
{
    Box,
    Capsule,
    Sphere,
};

// One shape with its size and transform, and the bounds it must produce. The box and the sphere of
// the bounds are listed separately because they follow the scale in different ways.
struct FBoundsCase
{
    const char* Name;
    EShape Shape;
    // Box: half-size; capsule: (radius, unused, half-height); sphere: (radius, unused, unused).
    FVector Size;
    FTransform Transform;
    FVector ExpectedExtent;
    float ExpectedSphereRadius;
};

const float Sqrt2 = 1.41421356f;

const FBoundsCase BoundsCases[] = {
    // A quarter turn about Z swaps the X and Y extents (after the scale, which is applied first).
    {"BoxYawScaled", EShape::Box, FVector(10.0f, 20.0f, 30.0f),
     FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f), FVector(1.0f, 2.0f, 3.0f)),
     FVector(40.0f, 10.0f, 90.0f), FVector(10.0f, 20.0f, 30.0f).Size() * 3.0f},
    // An eighth turn: the hull of a square turned 45 degrees is sqrt(2) times wider.
    {"BoxYaw45", EShape::Box, FVector(10.0f, 10.0f, 5.0f),
     FTransform(FRotator(0.0f, 45.0f, 0.0f), FVector::ZeroVector, FVector::OneVector),
     FVector(10.0f * Sqrt2, 10.0f * Sqrt2, 5.0f), FVector(10.0f, 10.0f, 5.0f).Size()},
    // A capsule pitched a quarter turn lies along X; its sphere is the half-height times the largest scale.
    {"CapsulePitchedScaled", EShape::Capsule, FVector(20.0f, 0.0f, 50.0f),
     FTransform(FRotator(90.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 10.0f), FVector(2.0f)),
     FVector(100.0f, 40.0f, 40.0f), 100.0f},
    {"CapsuleUpright", EShape::Capsule, FVector(22.0f, 0.0f, 44.0f), FTransform::Identity,
     FVector(22.0f, 22.0f, 44.0f), 44.0f},
    // A sphere's box follows each axis of the scale; its radius the largest axis.
    {"SphereNonUniformScale", EShape::Sphere, FVector(10.0f, 0.0f, 0.0f),
     FTransform(FRotator::ZeroRotator, FVector(5.0f, 6.0f, 7.0f), FVector(1.0f, 2.0f, 3.0f)),
     FVector(10.0f, 20.0f, 30.0f), 30.0f},
};

// Gives the component world fixture a bounds case as its parameter, so every row runs as a test of
// its own in a new world.
class ShapeComponentBounds : public FComponentTestWorld, public ::testing::WithParamInterface<FBoundsCase>
{
};

}

TEST_P(ShapeComponentBounds, AreTheAxisAlignedHullOfTheTransformedShape)
{
    const FBoundsCase& Case = GetParam();
    AActor* Actor = SpawnActor();
    // The common base pointer lets the checks after the switch serve all the shapes, since bounds
    // belong to the primitive component.
    UPrimitiveComponent* Shape = nullptr;
    switch (Case.Shape)
    {
    case EShape::Box:
    {
        UBoxComponent* Box = AddComponent<UBoxComponent>(Actor);
        Box->SetBoxExtent(Case.Size);
        Shape = Box;
        break;
    }
    case EShape::Capsule:
    {
        UCapsuleComponent* Capsule = AddComponent<UCapsuleComponent>(Actor);
        // Radius and half-height come from X and Z; Y is unused for a capsule.
        Capsule->SetCapsuleSize(Case.Size.X, Case.Size.Z);
        Shape = Capsule;
        break;
    }
    case EShape::Sphere:
    {
        USphereComponent* Sphere = AddComponent<USphereComponent>(Actor);
        Sphere->SetSphereRadius(Case.Size.X);
        Shape = Sphere;
        break;
    }
    }
    // Applied after the size, so the bounds have to combine the new size with the new transform.
    Shape->SetWorldTransform(Case.Transform);

    // These shapes are centred on their component, so rotation and scale do not shift the origin
    // of the bounds.
    EXPECT_VECTOR_NEAR(Shape->Bounds.Origin, Case.Transform.GetLocation(), 1e-3f);
    EXPECT_VECTOR_NEAR(Shape->Bounds.BoxExtent, Case.ExpectedExtent, 1e-3f);
    EXPECT_NEAR(Shape->Bounds.SphereRadius, Case.ExpectedSphereRadius, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeComponentBounds, ::testing::ValuesIn(BoundsCases),
                         [](const ::testing::TestParamInfo<FBoundsCase>& Info) { return Info.param.Name; });

using ShapeComponentTest = FComponentTestWorld;

TEST_F(ShapeComponentTest, BoundsFollowMovesOfTheComponentAndOfItsParent)
{
    AActor* Actor = SpawnActor();
    UBoxComponent* Box = AddComponent<UBoxComponent>(Actor);
    Box->SetBoxExtent(FVector(5.0f));
    Box->SetRelativeLocation(FVector(10.0f, 0.0f, 0.0f));
    EXPECT_VECTOR_NEAR(Box->Bounds.Origin, FVector(10.0f, 0.0f, 0.0f), 1e-4f);

    // Only the actor moves here. The box keeps its relative offset of 10 and must still refresh
    // its bounds, to (10, 100, 0).
    Actor->SetActorLocation(FVector(0.0f, 100.0f, 0.0f));
    EXPECT_VECTOR_NEAR(Box->Bounds.Origin, FVector(10.0f, 100.0f, 0.0f), 1e-4f);

    // A change of size has to refresh the bounds by itself, with no move to trigger it.
    Box->SetBoxExtent(FVector(1.0f, 2.0f, 3.0f));
    EXPECT_VECTOR_NEAR(Box->Bounds.BoxExtent, FVector(1.0f, 2.0f, 3.0f), 1e-4f);
}

TEST_F(ShapeComponentTest, ScaledBoxExtentUsesTheWorldScale)
{
    AActor* Actor = SpawnActor();
    Actor->GetRootComponent()->SetRelativeScale3D(FVector(2.0f));
    UBoxComponent* Box = AddComponent<UBoxComponent>(Actor);
    Box->SetBoxExtent(FVector(10.0f, 20.0f, 30.0f));
    Box->SetRelativeScale3D(FVector(1.0f, 3.0f, 0.5f));

    EXPECT_VECTOR_NEAR(Box->GetUnscaledBoxExtent(), FVector(10.0f, 20.0f, 30.0f), 1e-4f);
    // Parent and own scale multiply on each axis: 10 * 2 * 1 = 20, 20 * 2 * 3 = 120 and 30 * 2 *
    // 0.5 = 30. The unscaled extent above is not affected by either.
    EXPECT_VECTOR_NEAR(Box->GetScaledBoxExtent(), FVector(20.0f, 120.0f, 30.0f), 1e-4f);
}

TEST_F(ShapeComponentTest, NewBoxHasTheDefaultExtentAndBlocksDynamicObjects)
{
    UBoxComponent* Box = AddComponent<UBoxComponent>();
    // Defaults are plain stored values, so they are compared with no tolerance.
    EXPECT_VECTOR_NEAR(Box->GetUnscaledBoxExtent(), FVector(32.0f), 0.0f);
    EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("BlockAllDynamic")));
    EXPECT_EQ(Box->GetCollisionObjectType(), ECC_WorldDynamic);
}

TEST_F(ShapeComponentTest, CapsuleHalfHeightIsNeverBelowTheRadius)
{
    UCapsuleComponent* Capsule = AddComponent<UCapsuleComponent>();
    // A half-height of 10 cannot hold end caps of radius 30, so it is raised to 30, where the
    // capsule is just a sphere.
    Capsule->SetCapsuleSize(30.0f, 10.0f);
    EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), 30.0f);
    EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 30.0f);

    // A negative radius is clamped to 0. The half-height stays at the 30 stored before: shrinking
    // the radius does not bring back the 10 that was asked for.
    Capsule->SetCapsuleRadius(-5.0f);
    EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleRadius(), 0.0f);
    EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 30.0f);

    Capsule->SetCapsuleHalfHeight(80.0f);
    EXPECT_FLOAT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 80.0f);
}

TEST_F(ShapeComponentTest, RoundShapesScaleByTheSmallestAxis)
{
    AActor* Actor = SpawnActor();
    UCapsuleComponent* Capsule = AddComponent<UCapsuleComponent>(Actor);
    Capsule->SetCapsuleSize(10.0f, 40.0f);
    // The sign of a scale is ignored, so the smallest axis is 2 and not -2: radius 10 * 2 = 20 and
    // half-height 40 * 2 = 80. One factor for both keeps the capsule's proportions.
    Capsule->SetRelativeScale3D(FVector(3.0f, -2.0f, 4.0f));
    EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleRadius(), 20.0f);
    EXPECT_FLOAT_EQ(Capsule->GetScaledCapsuleHalfHeight(), 80.0f);

    USphereComponent* Sphere = AddComponent<USphereComponent>(Actor);
    Sphere->SetSphereRadius(10.0f);
    Sphere->SetRelativeScale3D(FVector(0.5f, 2.0f, 2.0f));
    // The smallest axis gives 10 * 0.5 = 5. The bounds go the other way and use the largest axis,
    // so they still enclose the shape; the two rules must not be mixed up.
    EXPECT_FLOAT_EQ(Sphere->GetScaledSphereRadius(), 5.0f);
    EXPECT_FLOAT_EQ(Sphere->GetUnscaledSphereRadius(), 10.0f);
}
