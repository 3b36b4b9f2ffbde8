// The common script library: key texts, hit results, loadable class paths and the asset-registry finders.

#include "Components/BoxComponent.h"
#include "AssetData.h"
#include "Engine/Blueprint.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQEditorAccessibleItemInterface.h"
#include "VQGameTest.h"
#include "VQTestItems.h"
#include "VQTestWorld.h"

// Checks path building, key texts, hit results and the asset finders by comparing their output
// with literal expected values. The path tests are tables run through plain functions and need no
// engine, while the key and finder tests assert that Boot() returns 0 before they look anything
// up. The hit test only needs a world to spawn an actor in. The finder tests share two lookups
// that match an asset by its full object path, one for presence and one for the number of
// occurrences.
TEST(CommonHelperPaths, BuildTheLoadableClassPathsOfScriptClasses)
{
    struct FCase
    {
        FString Path;
        const char* Expected;
    };
    // The last segment is repeated after a dot with _C behind it, and a missing leading slash is
    // added: "Game/BP_Y" becomes "/Game/BP_Y.BP_Y_C". Empty input is not refused; it runs through
    // the same steps and gives "/._C".
    const FCase Cases[] = {
        {TEXT("/Game/Blueprints/InGame/PlayerControllers/BP_DefaultPlayerController"),
         "/Game/Blueprints/InGame/PlayerControllers/BP_DefaultPlayerController.BP_DefaultPlayerController_C"},
        {TEXT("BP_X"), "/BP_X.BP_X_C"},
        {TEXT(""), "/._C"},
        {TEXT("Game/BP_Y"), "/Game/BP_Y.BP_Y_C"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(GetLoadableBlueprintClassPath(Case.Path)), Case.Expected) << U8(Case.Path);
    }
}

TEST(CommonHelperPaths, ScriptClassesInAFolderGetTheirPrefixOnce)
{
    struct FCase
    {
        FString Folder;
        FString Name;
        const char* Expected;
    };
    // The prefix goes on the last segment of the name, not on its front, so "Sub/X" becomes
    // "Sub/BP_X". An existing prefix is recognised in either case, which is why "bp_Kept" stays as
    // it is. A leading slash in the name does not double the separator after the folder.
    const FCase Cases[] = {
        {TEXT("/Game/Blueprints/Global/DamageTypes"), TEXT("KineticDamageType"),
         "/Game/Blueprints/Global/DamageTypes/BP_KineticDamageType.BP_KineticDamageType_C"},
        {TEXT("/Game/F"), TEXT("bp_Kept"), "/Game/F/bp_Kept.bp_Kept_C"},
        {TEXT("/Game/Blueprints/Global/DamageTypes"), TEXT("Sub/X"),
         "/Game/Blueprints/Global/DamageTypes/Sub/BP_X.BP_X_C"},
        {TEXT("/Game/F"), TEXT("/Deep/Er/Y"), "/Game/F/Deep/Er/BP_Y.BP_Y_C"},
        {TEXT(""), TEXT("Z"), "/BP_Z.BP_Z_C"},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(U8(GetLoadableBlueprintClassPathInFolder(Case.Folder, Case.Name)), Case.Expected) << U8(Case.Name);
    }
    // These two take a bare name and supply their own folder, so a moved content folder has to be
    // changed here as well.
    EXPECT_EQ(U8(GetLoadableDamageTypeClassPath(TEXT("KineticDamageType"))),
              "/Game/Blueprints/Global/DamageTypes/BP_KineticDamageType.BP_KineticDamageType_C");
    EXPECT_EQ(U8(GetLoadablePlayerPawnClassPath(TEXT("UFOVelquin"))),
              "/Game/Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin.BP_UFOVelquin_C");
}

using CommonHelperKeyTest = FVQGameTest;

TEST_F(CommonHelperKeyTest, KeysShowTheGamepadLabelOrTheirDisplayName)
{
    ASSERT_EQ(Boot(), 0);
    // A default-made key is no valid key. Its text must be empty and culture invariant.
    const FText Unbound = UVQBlueprintCommonHelper::GetTextFromKey(FKey());
    EXPECT_TRUE(Unbound.IsEmpty());
    EXPECT_TRUE(Unbound.IsCultureInvariant());
    EXPECT_EQ(U8(UVQBlueprintCommonHelper::GetTextFromKey(EKeys::Gamepad_FaceButton_Bottom)), "Gamepad A");
    EXPECT_EQ(U8(UVQBlueprintCommonHelper::GetTextFromKey(EKeys::Gamepad_Special_Right)), "Gamepad Start");
    // These labels are compared with the engine's gamepad names instead of literals; the two
    // literals above pin the wording itself.
    for (const FKey& Labelled : {EKeys::Gamepad_LeftShoulder, EKeys::Gamepad_RightTriggerAxis,
                                 EKeys::Gamepad_LeftThumbstick})
    {
        EXPECT_EQ(U8(UVQBlueprintCommonHelper::GetTextFromKey(Labelled)), U8(EKeys::GetGamepadDisplayName(Labelled)));
    }
    // Being a gamepad key is not enough for a label: the D-pad and the stick's X axis fall back to
    // the plain display name, just as the space bar does.
    for (const FKey& Other : {EKeys::SpaceBar, EKeys::Gamepad_DPad_Up, EKeys::Gamepad_LeftX})
    {
        EXPECT_EQ(U8(UVQBlueprintCommonHelper::GetTextFromKey(Other)), U8(Other.GetDisplayName()));
    }
    // Without this the comparison above would also hold if both texts were empty.
    EXPECT_FALSE(UVQBlueprintCommonHelper::GetTextFromKey(EKeys::SpaceBar).IsEmpty());
}

using CommonHelperHitTest = FVQTestWorld;

TEST_F(CommonHelperHitTest, AMadeHitResultHoldsOnlyTheActorComponentLocationAndNormal)
{
    AVQTestPlainActor* Actor = Spawn<AVQTestPlainActor>();
    UBoxComponent* Box = NewObject<UBoxComponent>(Actor, FName(TEXT("Box")));
    const FVector Location(1.0f, 2.0f, 3.0f);
    const FVector Normal(0.0f, 0.0f, 1.0f);
    const FHitResult Hit = UVQBlueprintCommonHelper::MakeHitResult(Actor, Box, Location, Normal);
    EXPECT_EQ(Hit.GetActor(), Actor);
    EXPECT_EQ(Hit.GetComponent(), Box);
    EXPECT_EQ(Hit.Location, Location);
    EXPECT_EQ(Hit.ImpactPoint, Location);
    EXPECT_EQ(Hit.Normal, Normal);
    EXPECT_EQ(Hit.ImpactNormal, Normal);
    // Location and normal are filled in twice, as hit and as impact, but nothing else is. The
    // result therefore does not count as a blocking hit, and Time is 0 rather than the 1 of a
    // trace that met nothing.
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_FALSE(Hit.bStartPenetrating);
    EXPECT_EQ(Hit.Time, 0.0f);
    EXPECT_EQ(Hit.TraceStart, FVector::ZeroVector);
    EXPECT_EQ(Hit.TraceEnd, FVector::ZeroVector);
    EXPECT_EQ(Hit.PenetrationDepth, 0.0f);
    EXPECT_TRUE(Hit.BoneName.IsNone());
}

class CommonHelperFinderTest : public FVQGameTest
{
protected:
    static bool Has(const TArray<FAssetData>& Assets, const TCHAR* ObjectPath)
    {
        // FName comparison ignores case, so the spelling of the path matters but its capitals do
        // not.
        return Assets.ContainsByPredicate(
            [ObjectPath](const FAssetData& Asset) { return Asset.ObjectPath == FName(ObjectPath); });
    }

    static int32 Count(const TArray<FAssetData>& Assets, const TCHAR* ObjectPath)
    {
        // Counts instead of testing for presence, so that a class reported twice is noticed.
        return Assets.FilterByPredicate([ObjectPath](const FAssetData& Asset) {
                         return Asset.ObjectPath == FName(ObjectPath);
                     })
            .Num();
    }
};

TEST_F(CommonHelperFinderTest, AssetsOfAClassAreTheOnDiskAssetsOfItAndItsSubclasses)
{
    // Written before Boot() so that the map is already on disk when the game starts.
    WriteGameFile("Content/Maps/Sub/Canyon.json", "{\"WorldSettings\": {}, \"Actors\": []}");
    ASSERT_EQ(Boot(), 0);
    TArray<FAssetData> Assets;
    // An invalid entry serves as a marker: if the finder emptied the array first, Assets[0] would
    // be the map or another valid asset.
    Assets.Add(FAssetData());
    UVQBlueprintCommonHelper::GetAllAssetsOfClass(UWorld::StaticClass(), Assets);
    EXPECT_FALSE(Assets[0].IsValid()) << "entries already in the array stay in front";
    EXPECT_TRUE(Has(Assets, TEXT("/Game/Maps/Sub/Canyon.Canyon")));

    TArray<FAssetData> ScriptClassAssets;
    UVQBlueprintCommonHelper::GetAllAssetsOfClass(UBlueprint::StaticClass(), ScriptClassAssets);
    // Script classes do not show up as assets of UBlueprint; they are found through
    // GetAllBlueprintClassesDerivedFrom.
    EXPECT_TRUE(ScriptClassAssets.IsEmpty());
}

TEST_F(CommonHelperFinderTest, ScriptClassesDerivedFromABaseAreReportedOnce)
{
    ASSERT_EQ(Boot(), 0);
    TArray<FAssetData> Assets;
    UVQBlueprintCommonHelper::GetAllBlueprintClassesDerivedFrom(AVQEditorAccessibleActor::StaticClass(), Assets);
    EXPECT_EQ(Count(Assets, TEXT("/Game/Tests/Items/BP_TestCrate.BP_TestCrate")), 1);
    EXPECT_EQ(Count(Assets, TEXT("/Game/Tests/Items/BP_TestBigCrate.BP_TestBigCrate")), 1);
    // The abstract item is listed here, whereas GetAllClassesDerivedFrom leaves it out. The paths
    // name the asset, without the _C of its class.
    EXPECT_EQ(Count(Assets, TEXT("/Game/Tests/Items/BP_TestAbstractItem.BP_TestAbstractItem")), 1);
    EXPECT_FALSE(Has(Assets, TEXT("/Game/Tests/Other/BP_TestDecoration.BP_TestDecoration")));

    // A script class derived from another script class counts for that one's base.
    TArray<FAssetData> Crates;
    UVQBlueprintCommonHelper::GetAllBlueprintClassesDerivedFrom(ABP_TestCrate_C::StaticClass(), Crates);
    EXPECT_TRUE(Has(Crates, TEXT("/Game/Tests/Items/BP_TestBigCrate.BP_TestBigCrate")));
    EXPECT_FALSE(Has(Crates, TEXT("/Game/Tests/Items/BP_TestAbstractItem.BP_TestAbstractItem")));

    // Without a base every script class is listed.
    TArray<FAssetData> All;
    UVQBlueprintCommonHelper::GetAllBlueprintClassesDerivedFrom(nullptr, All);
    EXPECT_TRUE(Has(All, TEXT("/Game/Tests/Other/BP_TestDecoration.BP_TestDecoration")));
    EXPECT_TRUE(Has(All, TEXT("/Game/Tests/Items/BP_TestCrate.BP_TestCrate")));
}

TEST_F(CommonHelperFinderTest, ClassesDerivedFromABaseWithAnInterfaceAreConcreteImplementers)
{
    ASSERT_EQ(Boot(), 0);
    const TArray<UClass*> Classes = UVQBlueprintCommonHelper::GetAllClassesDerivedFrom(
        AActor::StaticClass(), UVQEditorAccessibleItemInterface::StaticClass());
    // Big crate derives from crate, and both are concrete. The abstract item fails on its class
    // flag, and the decoration is absent too.
    EXPECT_TRUE(Classes.Contains(ABP_TestCrate_C::StaticClass()));
    EXPECT_TRUE(Classes.Contains(ABP_TestBigCrate_C::StaticClass()));
    EXPECT_FALSE(Classes.Contains(ABP_TestAbstractItem_C::StaticClass()));
    EXPECT_FALSE(Classes.Contains(ABP_TestDecoration_C::StaticClass()));
    // Covers classes the test does not name, so an unexpected entry in the result fails as well.
    for (const UClass* Class : Classes)
    {
        EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
        EXPECT_TRUE(Class->ImplementsInterface(UVQEditorAccessibleItemInterface::StaticClass()));
    }
}
