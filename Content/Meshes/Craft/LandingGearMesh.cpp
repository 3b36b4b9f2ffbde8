/*
 * Registers a package whose callback builds a skeletal mesh shaped as two convex boxes.
 */
#include "Meshes/Craft/LandingGearMesh.h"

#include "Engine/SkeletalMesh.h"
#include "UObject/Package.h"

namespace
{
// One skid: the box from X0 to X1 along the craft, SkidBottom to SkidTop high, 30 deep.
FMeshConvexPiece MakeSkid(float X0, float X1)
{
    FMeshConvexPiece Skid;
    for (const float X : {X0, X1})
    {
        for (const float Y : {-30.0f, 30.0f})
        {
            for (const float Z : {VQLandingGearMesh::SkidBottom, VQLandingGearMesh::SkidTop})
            {
                // Two values on each of three axes give the 8 corners.
                Skid.Vertices.Add(FVector(X, Y, Z));
            }
        }
    }
    return Skid;
}

const FRegisterCompiledInPackage LandingGear(TEXT("/Game/Meshes/Craft/SK_LandingGear"), [](UPackage& Package)
{
    USkeletalMesh* Mesh = NewObject<USkeletalMesh>(&Package, FName(TEXT("SK_LandingGear")), RF_Public);
    // Negated and swapped, so that X0 stays the smaller: -55 to -30, the mirror image of the fore
    // skid's 30 to 55.
    Mesh->Shape.ConvexPieces.Add(MakeSkid(-VQLandingGearMesh::SkidOuter, -VQLandingGearMesh::SkidInner));
    Mesh->Shape.ConvexPieces.Add(MakeSkid(VQLandingGearMesh::SkidInner, VQLandingGearMesh::SkidOuter));
});
}

extern "C" void VQ_LinkContent_LandingGearMesh()
{
}
