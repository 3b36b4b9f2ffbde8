// The default craft of the content: its class and the kinetic damage type load by their content paths, and in a
// world with physics the craft flies as its tuning promises: it falls without input, climbs on the up axis,
// hovers near the balance point, and turns and slides on the side axes; fuel drops by what the thrusters burnt.

#include "Blueprints/Global/DamageTypes/BP_KineticDamageType.h"
#include "Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Craft/VQInGamePawnMovementComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "Craft/VQThrusterComponent.h"
#include "Engine/URL.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/UObjectGlobals.h"
#include "VQTestWorld.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Step = 1.0f / 60.0f;
constexpr int32 FlightFrames = 60;
const FVector Start(0.0f, 0.0f, 2000.0f);

class ContentCraftTest : public FVQTestWorld
{
protected:
    AVQVelquinTemplate* SpawnCraft()
    {
        UClass* Class = StaticLoadClass(AVQVelquinTemplate::StaticClass(), nullptr,
                                        *GetLoadablePlayerPawnClassPath(TEXT("UFOVelquin")));
        return Class != nullptr ? World->SpawnActor<AVQVelquinTemplate>(Class, Start, FRotator::ZeroRotator) : nullptr;
    }

    // Feeds the axes each frame, as the player's input does, for the given number of frames.
    void Fly(AVQVelquinTemplate* Craft, float Left, float Right, float Up, float Down, int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            Craft->GetInGameMovementComponent()->SetInputThisTick(Left, Right, Up, Down, Step);
            World->Tick(LEVELTICK_All, Step);
        }
    }
};

TEST_F(ContentCraftTest, TheCraftAndTheKineticDamageLoadByTheirContentPaths)
{
    EXPECT_EQ(StaticLoadClass(AVQVelquinTemplate::StaticClass(), nullptr,
                              *GetLoadablePlayerPawnClassPath(TEXT("UFOVelquin"))),
              ABP_UFOVelquin_C::StaticClass());
    EXPECT_EQ(StaticLoadClass(UDamageType::StaticClass(), nullptr,
                              *GetLoadableDamageTypeClassPath(TEXT("KineticDamageType"))),
              UBP_KineticDamageType_C::StaticClass());
    EXPECT_TRUE(UBP_KineticDamageType_C::StaticClass()->IsChildOf(UVQDamageType::StaticClass()));
}

TEST_F(ContentCraftTest, EveryGroupHasThrustersWithTheirParticlesAndTheGearIsTagged)
{
    ABP_UFOVelquin_C* Craft = Cast<ABP_UFOVelquin_C>(SpawnCraft());
    ASSERT_NE(Craft, nullptr);
    TArray<UVQThrusterComponent*> Thrusters;
    Craft->GetComponents<UVQThrusterComponent>(Thrusters);
    for (const TCHAR* Group : {VQThrusterGroup::Up, VQThrusterGroup::Down, VQThrusterGroup::Left,
                               VQThrusterGroup::Right})
    {
        int32 InGroup = 0;
        for (UVQThrusterComponent* Thruster : Thrusters)
        {
            if (!Thruster->GetName().StartsWith(Group, ESearchCase::IgnoreCase))
            {
                continue;
            }
            ++InGroup;
            // "N_Thruster_Up_0" shows its thrust with "N_ThrustParticles_Up_0".
            const FString Particles = Thruster->GetName().Replace(TEXT("N_Thruster_"), TEXT("N_ThrustParticles_"));
            bool bHasParticles = false;
            for (int32 Child = 0; Child < Thruster->GetNumChildrenComponents(); ++Child)
            {
                const USceneComponent* Component = Thruster->GetChildComponent(Child);
                bHasParticles |= Component->IsA<UParticleSystemComponent>() && Component->GetName() == Particles;
            }
            EXPECT_TRUE(bHasParticles) << "no particles under " << TCHAR_TO_UTF8(*Thruster->GetName());
        }
        EXPECT_GT(InGroup, 0) << TCHAR_TO_UTF8(Group);
    }
    EXPECT_TRUE(Craft->GetLandingGear()->ComponentHasTag(FName(TEXT("IsLandingGear"))));
}

TEST_F(ContentCraftTest, WithTheGearOutTheCraftSettlesLevelOnTheGround)
{
    // A static floor whose top is at Z = 0.
    AActor* Floor = World->SpawnActor<AActor>(AActor::StaticClass(), FVector(0.0f, 0.0f, -50.0f),
                                              FRotator::ZeroRotator);
    UBoxComponent* FloorBox = NewObject<UBoxComponent>(Floor);
    FloorBox->SetBoxExtent(FVector(2000.0f, 50.0f, 50.0f), false);
    FloorBox->SetCollisionProfileName(TEXT("BlockAll"));
    Floor->SetRootComponent(FloorBox);
    FloorBox->RegisterComponent();
    FloorBox->SetWorldLocation(FVector(0.0f, 0.0f, -50.0f));

    ABP_UFOVelquin_C* Craft = Cast<ABP_UFOVelquin_C>(SpawnCraft());
    ASSERT_NE(Craft, nullptr);
    Craft->SetActorLocation(FVector(0.0f, 0.0f, 300.0f));
    // Below the balance of 0.6125 the craft sinks slowly, then rests on its hull.
    Fly(Craft, 0.0f, 0.0f, 0.5f, 0.0f, 240);

    const FVector Velocity = Craft->GetCapsuleComponent()->GetPhysicsLinearVelocity();
    EXPECT_NEAR(Velocity.Z, 0.0f, 5.0f);
    EXPECT_NEAR(Craft->GetActorLocation().Z, Craft->GetHull()->GetScaledBoxExtent().Z, 5.0f)
        << "the hull's bottom rests on the floor";
    EXPECT_NEAR(Craft->GetActorRotation().Pitch, 0.0f, 1.0f);
    EXPECT_TRUE(Craft->GetIsLandingGearExtended());
}

struct FFlightCase
{
    const char* Name;
    float Left, Right, Up, Down;
    // The craft starts with its gear out; the other flights retract it, so that levelling does not fire.
    bool bGearOut;
    // Bounds of the velocity after one second of flight, and the sign of the pitch (0: level).
    float MinVelocityX, MaxVelocityX, MinVelocityZ, MaxVelocityZ;
    int32 PitchSign;
    // Fuel burnt in the second: every thruster that fires burns 20 per second at a full axis.
    float FuelBurnt;
};

class ContentCraftFlightTest : public ContentCraftTest, public ::testing::WithParamInterface<FFlightCase>
{
};

TEST_P(ContentCraftFlightTest, OneSecondOfInputMovesTheCraftAndBurnsItsFuel)
{
    const FFlightCase& Case = GetParam();
    AVQVelquinTemplate* Craft = SpawnCraft();
    ASSERT_NE(Craft, nullptr);
    if (!Case.bGearOut)
    {
        Craft->SetIsLandingGearExtended(false);
        ASSERT_FALSE(Craft->GetIsLandingGearExtended());
    }
    const float FuelBefore = Craft->GetRemainingFuel();
    ASSERT_GT(FuelBefore, 0.0f);

    Fly(Craft, Case.Left, Case.Right, Case.Up, Case.Down, FlightFrames);

    const FVector Velocity = Craft->GetCapsuleComponent()->GetPhysicsLinearVelocity();
    EXPECT_GE(Velocity.X, Case.MinVelocityX);
    EXPECT_LE(Velocity.X, Case.MaxVelocityX);
    EXPECT_GE(Velocity.Z, Case.MinVelocityZ);
    EXPECT_LE(Velocity.Z, Case.MaxVelocityZ);
    const FVector Moved = Craft->GetActorLocation() - Start;
    EXPECT_NEAR(Moved.Y, 0.0f, 1e-3f) << "the craft stays in the play plane";
    if (Case.MinVelocityZ > 0.0f)
    {
        EXPECT_GT(Moved.Z, 0.0f);
    }
    if (Case.MaxVelocityZ < 0.0f)
    {
        EXPECT_LT(Moved.Z, 0.0f);
    }
    const float Pitch = Craft->GetActorRotation().Pitch;
    if (Case.PitchSign == 0)
    {
        EXPECT_NEAR(Pitch, 0.0f, 0.5f);
    }
    else
    {
        EXPECT_GT(Pitch * Case.PitchSign, 10.0f) << "pitch " << Pitch;
    }
    EXPECT_NEAR(FuelBefore - Craft->GetRemainingFuel(), Case.FuelBurnt, 0.01f);
}

// The up thrusters together lift 160000 against a weight of 98000: the balance is at an up axis of 0.6125, where
// the two of them burn 24.5 in a second. With the linear damping of 0.5, a body under a steady acceleration a
// reaches a (1 - e^-0.5) / 0.5 = 0.787 a after one second: -771 falling, +488 climbing, -1243 thrusting down.
const FFlightCase FlightCases[] = {
    {"NoInputFalls", 0, 0, 0, 0, false, -1.0f, 1.0f, -800.0f, -740.0f, 0, 0.0f},
    {"UpClimbs", 0, 0, 1, 0, false, -1.0f, 1.0f, 460.0f, 510.0f, 0, 40.0f},
    {"BalancedUpHovers", 0, 0, 0.6125f, 0, false, -1.0f, 1.0f, -10.0f, 10.0f, 0, 24.5f},
    {"DownFallsFasterThanGravity", 0, 0, 0, 1, false, -1.0f, 1.0f, -1280.0f, -1200.0f, 0, 20.0f},
    {"RightSlidesAndTurnsNoseDown", 0, 1, 0.6125f, 0, false, 300.0f, 600.0f, -300.0f, 100.0f, -1, 44.5f},
    {"LeftSlidesAndTurnsNoseUp", 1, 0, 0.6125f, 0, false, -600.0f, -300.0f, -300.0f, 100.0f, 1, 44.5f},
    {"GearOutBlocksTheSides", 0, 1, 0.6125f, 0, true, -1.0f, 1.0f, -10.0f, 10.0f, 0, 24.5f},
};

INSTANTIATE_TEST_SUITE_P(Flights, ContentCraftFlightTest, ::testing::ValuesIn(FlightCases),
                         [](const ::testing::TestParamInfo<FFlightCase>& Info)
                         { return std::string(Info.param.Name); });
}
