// The default craft lands through its platform sensors: spawned standing on a spawn platform it is listed there
// at once, keeps its gear out while it stands, and is unlisted once the up thrusters lift it off.

#include "Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin.h"
#include "Components/BoxComponent.h"
#include "Craft/VQInGamePawnMovementComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "LevelObjects/VQPlayerSpawnPlatformTemplate.h"
#include "UObject/UObjectGlobals.h"
#include "VQTestWorld.h"

#include <gtest/gtest.h>

namespace
{
constexpr float Step = 1.0f / 60.0f;

class ContentLandingTest : public FVQTestWorld
{
protected:
    // A spawn platform whose blocking body's top is at Z = 0.
    AVQPlayerSpawnPlatformTemplate* SpawnPlatform()
    {
        AVQPlayerSpawnPlatformTemplate* Platform = Spawn<AVQPlayerSpawnPlatformTemplate>();
        UBoxComponent* Body = NewObject<UBoxComponent>(Platform);
        Body->SetBoxExtent(FVector(300.0f, 50.0f, 50.0f), false);
        Body->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
        Platform->SetRootComponent(Body);
        Body->RegisterComponent();
        // The box's half height is 50, so its centre goes to -50 to put the top at 0.
        Body->SetWorldLocation(FVector(0.0f, 0.0f, -50.0f));
        return Platform;
    }

    // The craft with its hull's bottom on Z = 0.
    ABP_UFOVelquin_C* SpawnCraftStanding()
    {
        UClass* Class = StaticLoadClass(AVQVelquinTemplate::StaticClass(), nullptr,
                                        *GetLoadablePlayerPawnClassPath(TEXT("UFOVelquin")));
        // At a centre height of 20 the skids' undersides are at 20 - 40 + 18.5 = -1.5, just inside
        // the platform, so the sensors can meet it without the craft falling first. The cast gives
        // null for a failed spawn, which the tests assert against.
        return Cast<ABP_UFOVelquin_C>(
            World->SpawnActor<AVQVelquinTemplate>(Class, FVector(0.0f, 0.0f, 20.0f), FRotator::ZeroRotator));
    }
};

TEST_F(ContentLandingTest, TheCraftSpawnedOnASpawnPlatformIsListedThereAtOnce)
{
    AVQPlayerSpawnPlatformTemplate* Platform = SpawnPlatform();
    ABP_UFOVelquin_C* Craft = SpawnCraftStanding();
    ASSERT_NE(Craft, nullptr);
    // No frame has been ticked yet, so the listing must come from the spawning itself; the
    // platform therefore has to exist before the craft.
    EXPECT_EQ(Platform->GetAllLandedPawns(), (TArray<AVQLandablePawnTemplate*>{Craft}));
    EXPECT_EQ(Craft->GetLandingGear()->GetLandedOnPlatforms().Num(), 2) << "both sensors stand on it";

    World->Tick(LEVELTICK_All, Step);
    // The refusal to retract is tested after a frame of physics, while the craft still stands
    // there.
    Craft->SetIsLandingGearExtended(false);
    EXPECT_TRUE(Craft->GetIsLandingGearExtended()) << "a landed craft keeps its gear out";
    EXPECT_EQ(Platform->GetAllLandedPawns(), (TArray<AVQLandablePawnTemplate*>{Craft})) << "still standing";
}

TEST_F(ContentLandingTest, LiftingOffWithTheUpThrustersUnlistsTheCraft)
{
    AVQPlayerSpawnPlatformTemplate* Platform = SpawnPlatform();
    ABP_UFOVelquin_C* Craft = SpawnCraftStanding();
    ASSERT_NE(Craft, nullptr);
    // Without this check the empty lists at the end would also pass for a craft that never landed.
    ASSERT_FALSE(Platform->GetAllLandedPawns().IsEmpty());
    // Half a second at full lift: with a net acceleration of about 620 the craft rises some 70
    // from its height of 20, well past the 30 asked for. The input is set anew before each tick.
    for (int32 Frame = 0; Frame < 30; ++Frame)
    {
        Craft->GetInGameMovementComponent()->SetInputThisTick(0.0f, 0.0f, 1.0f, 0.0f, Step);
        World->Tick(LEVELTICK_All, Step);
    }
    EXPECT_GT(Craft->GetActorLocation().Z, 30.0f);
    EXPECT_TRUE(Platform->GetAllLandedPawns().IsEmpty());
    EXPECT_TRUE(Craft->GetLandingGear()->GetLandedOnPlatforms().IsEmpty());
}
}
