// Landing gear: the extend and retract rules, the side-thruster block, levelling in flight and the gear's list
// of sensed platforms.

#include "Components/CapsuleComponent.h"
#include "Craft/VQInGamePawnMovementComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "Craft/VQPlatformSensorComponent.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "VQCraftNetTest.h"
#include "VQCraftTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

#include <string>
#include <vector>

namespace
{
// Drives a test pawn with landing gear and checks the outcome in two places: the state held by the
// pawn and its gear, and the pawn's log. Landing is not simulated; it is produced by sending the
// gear the same events a platform sensor sends. Log checks depend on the log being emptied at each
// reading, so each comparison sees only what happened since the last one. The final test repeats
// the toggle across a server and its clients, where the owner's copy acts first and the server
// decides.
constexpr float Step = 1.0f / 60.0f;

// Reports the platform to the pawn's gear, as a sensor attached below it does when its box starts or stops
// overlapping the platform.
void Report(AVQCraftTestLandablePawn* Pawn, AVQPlatformTemplate* Platform, bool bSensed)
{
    UVQPlatformSensorComponent* Sensor = NewObject<UVQPlatformSensorComponent>(Pawn);
    // Nothing here binds the event by hand, so the sensor has to be attached before it broadcasts.
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Sensor->AttachToComponent(Pawn->Gear, FAttachmentTransformRules::KeepRelativeTransform));
    FPlatformSensorEvent& Event = bSensed ? Sensor->PlatformSensedEvent : Sensor->PlatformNoLongerSensedEvent;
    Event.Broadcast(Sensor, Platform);
}

// Reading also empties the log, so call it once before an action to drop older lines and once
// after to see the new ones.
std::vector<std::string> TakeLog(AVQCraftTestLandablePawn* Pawn)
{
    std::vector<std::string> Lines;
    for (const FString& Line : Pawn->Log)
    {
        Lines.push_back(U8(Line));
    }
    Pawn->Log.Empty();
    return Lines;
}
}

using LandablePawnTest = FVQTestWorld;

TEST_F(LandablePawnTest, TheGearStartsExtendedAndFollowsTheRules)
{
    // The speed rule works on the length of the vector, and the limit itself is allowed: (300, 0,
    // 400) has length 500 and passes, (300, 0, 401) has about 500.8 and is refused.
    const struct
    {
        const char* Name;
        bool bStartExtended;
        bool bLanded;
        FVector Linear;
        FVector Angular;
        bool bAsk;
        bool bExpected;
    } Cases[] = {
        {"retracting in flight", true, false, FVector::ZeroVector, FVector::ZeroVector, false, false},
        {"retracting while landed is refused", true, true, FVector::ZeroVector, FVector::ZeroVector, false, true},
        {"extending at the speed limit", false, false, FVector(300, 0, 400), FVector::ZeroVector, true, true},
        {"extending above the speed limit", false, false, FVector(300, 0, 401), FVector::ZeroVector, true, false},
        {"extending while turning too fast", false, false, FVector::ZeroVector, FVector(0, 101, 0), true, false},
        {"extending while turning at the limit", false, false, FVector::ZeroVector, FVector(0, 100, 0), true, true},
        {"asking for the current state skips the checks", true, true, FVector(900, 0, 0), FVector::ZeroVector, true,
         true},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AVQCraftTestLandablePawn* Pawn = Spawn<AVQCraftTestLandablePawn>();
        ASSERT_TRUE(Pawn->GetIsLandingGearExtended());
        EXPECT_TRUE(Pawn->Gear->IsLandingGearExtended()) << "the pawn pushes its state to the gear";
        // A new pawn starts extended, so a retracted start needs a real retract. It must come
        // before the landing and the velocities below, because a landed pawn refuses to retract.
        if (!Case.bStartExtended)
        {
            Pawn->SetIsLandingGearExtended(false);
            ASSERT_FALSE(Pawn->GetIsLandingGearExtended());
        }
        AVQPlatformTemplate* Platform = Spawn<AVQPlatformTemplate>();
        if (Case.bLanded)
        {
            Report(Pawn, Platform, true);
        }
        // No world tick runs between setting the velocities and the request, so nothing slows or
        // turns the pawn before the rule is applied.
        Pawn->GetCapsuleComponent()->SetPhysicsLinearVelocity(Case.Linear);
        Pawn->GetCapsuleComponent()->SetPhysicsAngularVelocity(Case.Angular);
        Pawn->SetIsLandingGearExtended(Case.bAsk);
        EXPECT_EQ(Pawn->GetIsLandingGearExtended(), Case.bExpected);
        // The gear keeps its own state, pushed by the pawn, so a refused request must leave both
        // unchanged.
        EXPECT_EQ(Pawn->Gear->IsLandingGearExtended(), Case.bExpected);
        Pawn->Destroy();
    }
}

TEST_F(LandablePawnTest, TheSideThrustersAreBlockedOnlyWhileTheGearIsOut)
{
    AVQCraftTestLandablePawn* Pawn = Spawn<AVQCraftTestLandablePawn>();
    Pawn->SetBlockSidesWithGearOut(true);
    Pawn->PlayerRequestApplyLeftwardsThrusters(0.5f);
    Pawn->PlayerRequestApplyRightwardsThrusters(0.5f);
    Pawn->PlayerRequestApplyUpwardsThrusters(0.5f);
    // Only the upward request reaches the log; the two blocked ones leave no line at all, not a
    // line with zero.
    EXPECT_EQ(TakeLog(Pawn), (std::vector<std::string>{"up 0.5"}));
    Pawn->SetIsLandingGearExtended(false);
    Pawn->PlayerRequestApplyLeftwardsThrusters(0.5f);
    Pawn->PlayerRequestApplyRightwardsThrusters(0.5f);
    EXPECT_EQ(TakeLog(Pawn), (std::vector<std::string>{"left 0.5", "right 0.5"}));
}

TEST_F(LandablePawnTest, LevellingFiresOneSideOutsideTheRestBand)
{
    // The rest band is not centred on zero: +4 lies inside it, while -3 already lies outside.
    const struct
    {
        const char* Name;
        float Pitch;
        bool bLanded;
        const char* Fired;
    } Cases[] = {
        {"pitch 4 rests", 4.0f, false, ""},
        {"pitch 6 turns back with the right side", 6.0f, false, "right"},
        {"pitch -3 is below the band: left", -3.0f, false, "left"},
        {"pitch -6 turns back with the left side", -6.0f, false, "left"},
        {"landed: no levelling", 6.0f, true, ""},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AVQCraftTestLandablePawn* Pawn = Spawn<AVQCraftTestLandablePawn>();
        Pawn->SetLevelWithGearOut(true);
        // With simulation off, the body keeps the pitch set here until the levelling reads it
        // during the tick.
        Pawn->GetCapsuleComponent()->SetSimulatePhysics(false);
        Pawn->SetActorRotation(FRotator(Case.Pitch, 0.0f, 0.0f));
        if (Case.bLanded)
        {
            Report(Pawn, Spawn<AVQPlatformTemplate>(), true);
        }
        // In the landed case the report has already logged "landed true", which would otherwise be
        // taken for a fired thruster.
        TakeLog(Pawn);
        World->Tick(LEVELTICK_All, Step);
        std::string Fired;
        for (const std::string& Line : TakeLog(Pawn))
        {
            // The first words are joined without a separator, so two firings would give
            // "rightright" or "leftright" and fail the comparison.
            Fired += Line.substr(0, Line.find(' '));
            // The thrust is scaled by the tick time: 0.2 * 1/60 is logged as 0.00333333.
            EXPECT_EQ(Line.substr(Line.find(' ') + 1), U8(FString::Printf(TEXT("%g"), 0.2f * Step)));
        }
        EXPECT_EQ(Fired, Case.Fired);
        Pawn->Destroy();
    }
}

TEST_F(LandablePawnTest, TheGearCountsReportsAndTellsOnlyTheTransitions)
{
    AVQCraftTestLandablePawn* Pawn = Spawn<AVQCraftTestLandablePawn>();
    AVQPlatformTemplate* Platform = Spawn<AVQPlatformTemplate>();
    TakeLog(Pawn);
    Report(Pawn, Platform, true);
    // Each call makes a new sensor, so the same platform is listed twice, once per report.
    Report(Pawn, Platform, true);
    EXPECT_EQ(Pawn->Gear->GetLandedOnPlatforms().Num(), 2);
    EXPECT_TRUE(Pawn->IsLanded());
    Report(Pawn, Platform, false);
    EXPECT_TRUE(Pawn->IsLanded()) << "one sensor still reports the platform";
    Report(Pawn, Platform, false);
    // The list is already empty here; a surplus report must neither fail nor log a second "landed
    // false".
    Report(Pawn, Platform, false);
    EXPECT_FALSE(Pawn->IsLanded());
    EXPECT_EQ(TakeLog(Pawn), (std::vector<std::string>{"landed true", "landed false"}));
}

TEST_F(LandablePawnTest, TheMovementToggleObeysTheFreezeAndTheRules)
{
    AVQCraftTestLandablePawn* Pawn = Spawn<AVQCraftTestLandablePawn>();
    UVQInGamePawnMovementComponent* Movement = Pawn->GetInGameMovementComponent();
    Movement->ApplyToggleLandingGear();
    EXPECT_FALSE(Pawn->GetIsLandingGearExtended());
    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(true);
    Movement->ApplyToggleLandingGear();
    Pawn->PlayerRequestToggleLandingGear();
    EXPECT_FALSE(Pawn->GetIsLandingGearExtended());
    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(false);
    // The pawn is at rest and not landed, so once the freeze ends the extend rules let this toggle
    // through.
    Movement->ApplyToggleLandingGear();
    EXPECT_TRUE(Pawn->GetIsLandingGearExtended());
}

using LandingGearNetworkTest = TVQCraftNetTest<AVQCraftTestLandablePawn>;

TEST_F(LandingGearNetworkTest, TheOwnersToggleIsDecidedByTheServerAndReachesEveryCopy)
{
    StartWithPawn();
    UVQInGamePawnMovementComponent* OwnerMovement = Copy(0)->GetInGameMovementComponent();
    OwnerMovement->ApplyToggleLandingGear();
    // The call above changes only the owner's copy; this one carries the request to the server,
    // from which the other client's copy gets its state.
    OwnerMovement->ServerReceiveInputToggleLandingGear();
    EXPECT_FALSE(Copy(0)->GetIsLandingGearExtended()) << "the owner's own toggle acts at once";
    ASSERT_TRUE(Net->StepUntil([&] { return !Copy(1)->GetIsLandingGearExtended(); }, 5));
    EXPECT_FALSE(ServerPawn->GetIsLandingGearExtended());
    EXPECT_FALSE(Copy(1)->Gear->IsLandingGearExtended()) << "the notification pushed the state to the gear";

    // Extended again; then, landed on the server only, the server refuses the next retract that the owner's
    // copy, not landed, makes at once.
    OwnerMovement->ApplyToggleLandingGear();
    OwnerMovement->ServerReceiveInputToggleLandingGear();
    ASSERT_TRUE(Net->StepUntil([&] { return Copy(1)->GetIsLandingGearExtended(); }, 5));
    // The platform exists only in the server's world and is reported only to the server's pawn, so
    // the two sides judge the next retract differently.
    Report(ServerPawn, Net->Server().World()->SpawnActor<AVQPlatformTemplate>(), true);
    OwnerMovement->ApplyToggleLandingGear();
    OwnerMovement->ServerReceiveInputToggleLandingGear();
    EXPECT_FALSE(Copy(0)->GetIsLandingGearExtended());
    // The expected state is the one already present, so there is no change to wait for; a few
    // fixed steps give a wrongly accepted retract time to show.
    for (int32 Frame = 0; Frame < 4; ++Frame)
    {
        Net->Step();
    }
    EXPECT_TRUE(ServerPawn->GetIsLandingGearExtended());
    EXPECT_TRUE(Copy(1)->GetIsLandingGearExtended());
}
