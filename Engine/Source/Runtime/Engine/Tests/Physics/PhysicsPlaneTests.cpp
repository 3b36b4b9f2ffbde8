#include "PhysicsEngine/CollisionGeometry.h"
#include "PhysicsEngine/PhysicsPlane.h"

#include <gtest/gtest.h>

namespace
{
using PhysicsPlane::FPlaneShape;

struct FHullCase
{
    const char* Name;
    TArray<FVector> Points;
    FPlaneShape::EKind ExpectedKind;
    int32 ExpectedCorners;
};

class PhysicsPlaneHull : public testing::TestWithParam<FHullCase>
{
};

// Corners that lie within Box2D's weld distance of each other are one corner, wherever they fall in the
// sorted order; a hull left with fewer than three corners becomes an edge instead of an invalid polygon.
TEST_P(PhysicsPlaneHull, WeldsNearCornersBeforeMakingThePolygon)
{
    FCollisionGeometry Geometry;
    Geometry.AddConvex(FTransform::Identity, GetParam().Points);
    TArray<FPlaneShape> Shapes;
    PhysicsPlane::MakeShapes(Geometry, b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f)), Shapes);

    ASSERT_EQ(Shapes.Num(), 1);
    EXPECT_EQ(Shapes[0].Kind, GetParam().ExpectedKind);
    if (GetParam().ExpectedKind == FPlaneShape::EKind::Polygon)
    {
        EXPECT_EQ(Shapes[0].Polygon.m_count, GetParam().ExpectedCorners);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsPlaneHull,
    testing::Values(
        // The two near corners are split in x order by the far one between them.
        FHullCase{"NearCornersApartInSortedOrder",
                  {FVector(0.0f, 0.0f, 0.0f), FVector(0.05f, 0.0f, 100.0f), FVector(0.1f, 0.0f, 0.1f)},
                  FPlaneShape::EKind::Edge, 2},
        FHullCase{"NearCornersOfAQuad",
                  {FVector(0.0f, 0.0f, 0.0f), FVector(0.05f, 0.0f, 100.0f), FVector(0.1f, 0.0f, 0.1f),
                   FVector(100.0f, 0.0f, 0.0f)},
                  FPlaneShape::EKind::Polygon, 3},
        FHullCase{"PlainTriangle",
                  {FVector(0.0f, 0.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 100.0f)},
                  FPlaneShape::EKind::Polygon, 3}),
    [](const testing::TestParamInfo<FHullCase>& Info) { return std::string(Info.param.Name); });
}
