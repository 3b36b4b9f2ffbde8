// The content's deadly contacts deal kinetic damage: a craft crashing into a wall and a craft beyond the map's
// edge are dealt damage of the class "/Game/Blueprints/Global/DamageTypes/BP_KineticDamageType", which the
// game loads by its full path with the craft or the boundaries as the outer.

#include "Blueprints/Global/DamageTypes/BP_KineticDamageType.h"
#include "Blueprints/InGame/Actors/LevelObjects/BP_MapBoundaries.h"
#include "Blueprints/InGame/Actors/LevelObjects/Walls/BP_Wall.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Containers/StringConv.h"
#include "ContentDamageTypeTestItems.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"
#include "VQTestWorld.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Step = 1.0f / 60.0f;

struct FDeadlyContactCase
{
    const char* Name;
    // Brings the craft (at rest at the origin, without gravity) into the deadly contact.
    void (*Meet)(UWorld& World, AContentDamageNotingCraft& Craft);
};

void PrintTo(const FDeadlyContactCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// The craft's body reports hitting a wall block at a speed far beyond any hit it survives.
void HitAWallFast(UWorld& World, AContentDamageNotingCraft& Craft)
{
    ABP_Wall_C* Wall =
        World.SpawnActor<ABP_Wall_C>(ABP_Wall_C::StaticClass(), FVector(200.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    ASSERT_NE(Wall, nullptr);
    UCapsuleComponent* Body = Craft.GetCapsuleComponent();
    Body->SetPhysicsLinearVelocity(FVector(9000.0f, 0.0f, 0.0f));
    const FVector HitLocation(100.0f, 0.0f, 0.0f);
    const FVector HitNormal(-1.0f, 0.0f, 0.0f);
    Craft.NotifyHit(Body, Wall, Wall->GetBody(), true, HitLocation, HitNormal, FVector::ZeroVector,
                    FHitResult(Wall, Wall->GetBody(), HitLocation, HitNormal));
}

// The craft stands far beyond the margin of the default boundaries about the origin while they tick.
void StrayBeyondTheBoundaries(UWorld& World, AContentDamageNotingCraft& Craft)
{
    World.SpawnActor<ABP_MapBoundaries_C>(ABP_MapBoundaries_C::StaticClass(), FVector::ZeroVector,
                                          FRotator::ZeroRotator);
    Craft.SetActorLocation(FVector(5000.0f, 0.0f, 0.0f));
    for (int32 Frame = 0; Frame < 5 && Craft.DamageTypeClasses.IsEmpty(); ++Frame)
    {
        World.Tick(LEVELTICK_All, Step);
    }
}

class ContentDamageTypeTest : public FVQTestWorld, public ::testing::WithParamInterface<FDeadlyContactCase>
{
};

TEST_P(ContentDamageTypeTest, TheDeadlyContactDealsKineticDamage)
{
    UClass* Kinetic = StaticLoadClass(UDamageType::StaticClass(), nullptr,
                                      TEXT("/Game/Blueprints/Global/DamageTypes/BP_KineticDamageType"
                                           ".BP_KineticDamageType_C"));
    ASSERT_EQ(Kinetic, UBP_KineticDamageType_C::StaticClass());

    AContentDamageNotingCraft* Craft = World->SpawnActor<AContentDamageNotingCraft>(
        AContentDamageNotingCraft::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
    ASSERT_NE(Craft, nullptr);
    Craft->GetCapsuleComponent()->SetEnableGravity(false);
    GetParam().Meet(*World, *Craft);

    ASSERT_FALSE(Craft->DamageTypeClasses.IsEmpty()) << "the craft was dealt no damage";
    for (UClass* DamageType : Craft->DamageTypeClasses)
    {
        EXPECT_EQ(DamageType, Kinetic) << FStringConv::ToUtf8(DamageType != nullptr ? DamageType->GetPathName()
                                                                                  : FString(TEXT("none")));
    }
}

const FDeadlyContactCase DeadlyContactCases[] = {
    {"FatalWallHit", &HitAWallFast},
    {"BeyondTheBoundaries", &StrayBeyondTheBoundaries},
};

INSTANTIATE_TEST_SUITE_P(Contacts, ContentDamageTypeTest, ::testing::ValuesIn(DeadlyContactCases),
                         [](const ::testing::TestParamInfo<FDeadlyContactCase>& Info)
                         { return std::string(Info.param.Name); });
}
