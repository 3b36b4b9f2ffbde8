// Materials: parameter defaults, dynamic instances over a parent chain, and the material elements of
// primitives (mesh slots, billboard sprites) with dynamic instances made in place.

#include "Components/MaterialBillboardComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "ComponentTestWorld.h"

namespace
{
// Fill and TeamColor are the two parameters MakeMaterial gives defaults to, 0.25 and Grey. Tests
// write Red or other scalars onto dynamic instances, so the value read back shows which level of
// the parent chain answered. MakeMeshComponent puts such a material into the first of two mesh
// slots, which lets the later tests replace slot contents and compare pointers. The billboard test
// does the same with sprite elements instead of slots.
const FName TeamColor(TEXT("TeamColor"));
const FName Fill(TEXT("Fill"));
const FLinearColor Grey(0.5f, 0.5f, 0.5f, 1.0f);
const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);

// Each call makes a new object with the same defaults, so two results differ only by pointer. The
// tests rely on that when they check which material a slot or a parent link holds.
UMaterial* MakeMaterial()
{
    UMaterial* Material = NewObject<UMaterial>();
    FScalarParameterValue FillDefault;
    FillDefault.ParameterName = Fill;
    FillDefault.ParameterValue = 0.25f;
    Material->ScalarParameters.Add(FillDefault);
    FVectorParameterValue ColorDefault;
    ColorDefault.ParameterName = TeamColor;
    ColorDefault.ParameterValue = Grey;
    Material->VectorParameters.Add(ColorDefault);
    return Material;
}

class MaterialTest : public FComponentTestWorld
{
protected:
    // A mesh with two slots: the first holds Base, the second is empty.
    UStaticMeshComponent* MakeMeshComponent(UMaterialInterface* Base)
    {
        // Both slots are added before SetStaticMesh, so the component sees the finished slot list
        // when it gets the mesh.
        UStaticMesh* Mesh = NewObject<UStaticMesh>();
        FMeshMaterialSlot Body;
        Body.MaterialInterface = Base;
        Body.MaterialSlotName = TEXT("Body");
        Mesh->Shape.Materials.Add(Body);
        // MaterialInterface is not set here. Tests count on index 1 having a name but no material.
        FMeshMaterialSlot Empty;
        Empty.MaterialSlotName = TEXT("Empty");
        Mesh->Shape.Materials.Add(Empty);
        UStaticMeshComponent* Component = AddComponent<UStaticMeshComponent>();
        Component->SetStaticMesh(Mesh);
        return Component;
    }
};
}

TEST_F(MaterialTest, DynamicInstanceReadsTheParentDefaultsUntilItsOwnValuesAreSet)
{
    UMaterial* Material = MakeMaterial();
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(Material, nullptr);
    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Instance->Parent, Material);
    // Parent is the next link up, while GetMaterial gives the material at the root. With a chain
    // of one link both are the same object.
    EXPECT_EQ(Instance->GetMaterial(), Material);
    EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(Fill), 0.25f);
    EXPECT_EQ(Instance->K2_GetVectorParameterValue(TeamColor), Grey);

    Instance->SetVectorParameterValue(TeamColor, Red);
    // FName compares without regard to case, so "fill" addresses the same parameter as Fill. The
    // later write under Fill then finds this entry, which is why the count stays at 1.
    Instance->SetScalarParameterValue(TEXT("fill"), 0.75f);
    EXPECT_EQ(Instance->K2_GetVectorParameterValue(TeamColor), Red);
    EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(Fill), 0.75f);
    // Setting again replaces the value rather than adding a second one.
    Instance->SetScalarParameterValue(Fill, 1.0f);
    EXPECT_EQ(Instance->ScalarParameterValues.Num(), 1);
    EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(Fill), 1.0f);

    // The parent keeps its defaults.
    FLinearColor ParentColor;
    // Red was written to the instance only, so the parent must still answer Grey.
    ASSERT_TRUE(Material->GetVectorParameterValue(TeamColor, ParentColor));
    EXPECT_EQ(ParentColor, Grey);

    // Clearing drops the instance's own values and reads fall through to the parent again: Fill
    // goes from 1.0 back to 0.25.
    Instance->ClearParameterValues();
    EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(Fill), 0.25f);
}

TEST_F(MaterialTest, UnknownParametersAreReportedAbsent)
{
    UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(MakeMaterial(), nullptr);
    // 7.0 is neither the default 0.25 nor zero, so any write to the output by a failed lookup
    // would show.
    float Value = 7.0f;
    EXPECT_FALSE(Instance->GetScalarParameterValue(TEXT("Missing"), Value));
    EXPECT_FLOAT_EQ(Value, 7.0f);
    // The K2_ getters have no success flag and give zero for an absent name. A parameter really
    // set to 0 looks the same through them; the bool getter above tells the two apart.
    EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(TEXT("Missing")), 0.0f);
    // Alpha is zero as well, unlike the opaque Grey and Red.
    EXPECT_EQ(Instance->K2_GetVectorParameterValue(TEXT("Missing")), FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));
    // Without a parent no instance is made, so callers must be ready for null.
    EXPECT_EQ(UMaterialInstanceDynamic::Create(nullptr, nullptr), nullptr);
}

TEST_F(MaterialTest, InstancesOfInstancesReadThroughTheWholeChain)
{
    // Middle overrides the colour only and Top sets nothing. Reading from Top, TeamColor is found
    // at Middle as Red, while Fill passes both instances and ends at the root's 0.25.
    UMaterialInstanceDynamic* Middle = UMaterialInstanceDynamic::Create(MakeMaterial(), nullptr);
    Middle->SetVectorParameterValue(TeamColor, Red);
    UMaterialInstanceDynamic* Top = UMaterialInstanceDynamic::Create(Middle, nullptr);
    EXPECT_EQ(Top->K2_GetVectorParameterValue(TeamColor), Red);
    EXPECT_FLOAT_EQ(Top->K2_GetScalarParameterValue(Fill), 0.25f);
    EXPECT_EQ(Top->GetMaterial(), Middle->GetMaterial());
}

TEST_F(MaterialTest, CreateAndSetMaterialInstanceDynamicPutsOneInstanceIntoTheSlot)
{
    UMaterial* Material = MakeMaterial();
    UStaticMeshComponent* Component = MakeMeshComponent(Material);
    ASSERT_EQ(Component->GetNumMaterials(), 2);
    EXPECT_EQ(Component->GetMaterial(0), Material);

    UMaterialInstanceDynamic* Instance = Component->CreateAndSetMaterialInstanceDynamic(0);
    ASSERT_NE(Instance, nullptr);
    // The new instance takes the slot's former material as its parent, so it reads that material's
    // values until its own are set.
    EXPECT_EQ(Instance->Parent, Material);
    EXPECT_EQ(Component->GetMaterial(0), Instance);
    // The slot already holds a dynamic instance: that one is answered.
    EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(0), Instance);

    // An empty slot and a slot that does not exist give none and change nothing.
    EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(1), nullptr);
    // With two slots the valid indices are 0 and 1, so 2 is the first one past the end and -1 lies
    // below the range.
    EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(2), nullptr);
    EXPECT_EQ(Component->CreateAndSetMaterialInstanceDynamic(-1), nullptr);
    EXPECT_EQ(Component->GetMaterial(1), nullptr);
}

TEST_F(MaterialTest, CreateDynamicMaterialInstanceFromAGivenParent)
{
    UStaticMeshComponent* Component = MakeMeshComponent(MakeMaterial());
    UMaterial* Other = MakeMaterial();
    // Slot 1 is empty, yet this succeeds because the parent is passed in. The variant without a
    // parent takes it from the slot and would give null here.
    UMaterialInstanceDynamic* Instance = Component->CreateAndSetMaterialInstanceDynamicFromMaterial(1, Other);
    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Instance->Parent, Other);
    EXPECT_EQ(Component->GetMaterial(1), Instance);
}

TEST_F(MaterialTest, MeshOverridesAndSlotNames)
{
    UMaterial* Base = MakeMaterial();
    UStaticMeshComponent* Component = MakeMeshComponent(Base);
    UMaterial* Override = MakeMaterial();
    // The index follows the order in which the slots were added to the mesh, and a name that
    // matches no slot gives INDEX_NONE.
    EXPECT_EQ(Component->GetMaterialIndex(TEXT("Empty")), 1);
    EXPECT_EQ(Component->GetMaterialIndex(TEXT("None here")), INDEX_NONE);

    Component->SetMaterialByName(TEXT("Empty"), Override);
    EXPECT_EQ(Component->GetMaterial(1), Override);
    // Index 5 lies past the two slots, and setting it must not make the slot list longer.
    Component->SetMaterial(5, Override);
    EXPECT_EQ(Component->GetNumMaterials(), 2);

    // Dropping the overrides uncovers the mesh's own slots: Base at 0 and nothing at 1, where
    // Override was a moment ago.
    Component->EmptyOverrideMaterials();
    EXPECT_EQ(Component->GetMaterial(0), Base);
    EXPECT_EQ(Component->GetMaterial(1), nullptr);
}

TEST_F(MaterialTest, BillboardSpritesAreTheMaterialElements)
{
    UMaterialBillboardComponent* Billboard = AddComponent<UMaterialBillboardComponent>();
    // The number of materials is the number of elements, so a new billboard has none.
    EXPECT_EQ(Billboard->GetNumMaterials(), 0);
    Billboard->AddElement(nullptr, nullptr, false, 32.0f, 32.0f, nullptr);
    ASSERT_EQ(Billboard->GetNumMaterials(), 1);
    // The element exists but holds no material, so there is nothing to use as a parent.
    EXPECT_EQ(Billboard->CreateAndSetMaterialInstanceDynamic(0), nullptr);

    UMaterial* Material = MakeMaterial();
    Billboard->SetMaterial(0, Material);
    EXPECT_EQ(Billboard->Elements[0].Material, Material);
    UMaterialInstanceDynamic* Instance = Billboard->CreateAndSetMaterialInstanceDynamic(0);
    ASSERT_NE(Instance, nullptr);
    // The instance is stored in the element itself, with no separate override list as the mesh
    // component has. Size and space flag, checked next, must survive the swap.
    EXPECT_EQ(Billboard->Elements[0].Material, Instance);
    EXPECT_FLOAT_EQ(Billboard->Elements[0].BaseSizeX, 32.0f);
    EXPECT_FALSE(Billboard->Elements[0].bSizeIsInScreenSpace);
}
