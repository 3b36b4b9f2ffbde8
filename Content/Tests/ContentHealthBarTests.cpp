// The health-bar materials of the content load by their paths, and a damageable pawn built with the content
// shows them: green when unhurt, yellow and red as its health falls. Each construction finds them anew, so a
// pawn made after an object-registry reset gets the materials made after it.

#include "Craft/VQDamageablePawnTemplate.h"
#include "Materials/Material.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VQTestWorld.h"

#include <gtest/gtest.h>

namespace
{
using ContentHealthBarTest = FVQTestWorld;

UMaterial* LoadMaterial(const TCHAR* Path)
{
    return LoadObject<UMaterial>(nullptr, Path);
}

TEST_F(ContentHealthBarTest, TheThreeMaterialsLoadByTheirReferences)
{
    const TCHAR* References[] = {
        TEXT("Material'/Game/Materials/UI/M_HealthBar_Green.M_HealthBar_Green'"),
        TEXT("Material'/Game/Materials/UI/M_HealthBar_Yellow.M_HealthBar_Yellow'"),
        TEXT("Material'/Game/Materials/UI/M_HealthBar_Red.M_HealthBar_Red'"),
    };
    TArray<UMaterial*> Materials;
    for (const TCHAR* Reference : References)
    {
        UMaterial* Material = LoadMaterial(Reference);
        ASSERT_NE(Material, nullptr) << TCHAR_TO_UTF8(Reference);
        EXPECT_FALSE(Materials.Contains(Material));
        Materials.Add(Material);
    }
}

TEST_F(ContentHealthBarTest, ADamageablePawnTakesTheMaterialsForItsThreeRanges)
{
    const AVQDamageablePawnTemplate* Pawn = Spawn<AVQDamageablePawnTemplate>();
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->HealthBarHighMaterial, LoadMaterial(TEXT("/Game/Materials/UI/M_HealthBar_Green")));
    EXPECT_EQ(Pawn->HealthBarMediumMaterial, LoadMaterial(TEXT("/Game/Materials/UI/M_HealthBar_Yellow")));
    EXPECT_EQ(Pawn->HealthBarLowMaterial, LoadMaterial(TEXT("/Game/Materials/UI/M_HealthBar_Red")));
}

TEST_F(ContentHealthBarTest, APawnMadeAfterAResetHasTheMaterialsThatExistThen)
{
    Spawn<AVQDamageablePawnTemplate>();
    World->DestroyWorld(false);
    UObjectTesting::ResetForTesting();
    World = UWorld::CreateWorld(EWorldType::Game, false);
    World->InitializeActorsForPlay(FURL());
    World->BeginPlay();

    const AVQDamageablePawnTemplate* Pawn = Spawn<AVQDamageablePawnTemplate>();
    ASSERT_NE(Pawn, nullptr);
    UMaterial* Green = FindObject<UMaterial>(nullptr, TEXT("/Game/Materials/UI/M_HealthBar_Green.M_HealthBar_Green"));
    ASSERT_NE(Green, nullptr);
    EXPECT_EQ(Pawn->HealthBarHighMaterial, Green);
    EXPECT_EQ(Pawn->HealthBarHighMaterial->GetOutermost()->GetName(), TEXT("/Game/Materials/UI/M_HealthBar_Green"));
}
}
