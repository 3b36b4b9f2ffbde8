// The side-view cameras: the post-process switches of the base, the fixed camera framing the map boundaries
// (orthographic width fitted to the viewport), and the follow camera (horizontal at once, vertical smoothing,
// zoom limits). Each camera is driven frame by frame with a fixed step.

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/ObserverPawn.h"
#include "LevelObjects/VQMapBoundaries.h"
#include "MatchFlow/VQPlayerCameraManagerFixedCamera.h"
#include "MatchFlow/VQPlayerCameraManagerFollowVelquin.h"
#include "MatchFlow/VQPlayerController.h"
#include "VQCheatCamTestItems.h"
#include "VQMatchTestItems.h"
#include "VQTestWorld.h"

#include <cmath>
#include <limits>

namespace
{
// The expected heights of the follow camera rest on this step: an interpolation speed of 5 times
// 1/60 closes one twelfth of the gap in each frame.
constexpr float Step = 1.0f / 60.0f;

// Shared ground of the camera tests: a test world and one controller, through which the camera is
// made and given its view target and viewport. MakeCamera has to run before SetViewport or any use
// of Controller, which is null until then.
class CameraManagerTest : public FVQTestWorld
{
protected:
    // A player controller whose camera manager is of class TCamera.
    template <class TCamera>
    TCamera* MakeCamera()
    {
        // Deferred spawning leaves a gap in which the camera class can be set. The controller
        // creates its camera manager while it is being initialised, so setting the class after
        // FinishSpawning would come too late.
        Controller = World->SpawnActorDeferred<APlayerController>(APlayerController::StaticClass(),
                                                                  FTransform::Identity);
        Controller->PlayerCameraManagerClass = TCamera::StaticClass();
        Controller->FinishSpawning(FTransform::Identity);
        // Null when the controller made a camera of another class, so a test that checks the
        // result also checks that the class was respected.
        return Cast<TCamera>(Controller->PlayerCameraManager);
    }

    // Makes the controller a local player's, seeing through a viewport of the given size in pixels.
    void SetViewport(int32 SizeX, int32 SizeY)
    {
        ULocalPlayer* Player = NewObject<ULocalPlayer>();
        Player->ViewportClient = NewObject<UGameViewportClient>();
        Player->ViewportClient->SetViewportSize(SizeX, SizeY);
        Controller->Player = Player;
    }

    // Boundaries whose box spans Min to Max.
    AVQMapBoundaries* SpawnBoundaries(const FVector& Min, const FVector& Max)
    {
        // The actor stands at the centre and the extent is half the size: Min (-1000, -50, 0) and
        // Max (1000, 50, 1000) give the centre (0, 0, 500) and the extent (1000, 50, 500).
        AVQMapBoundaries* Boundaries = World->SpawnActor<AVQMapBoundaries>((Min + Max) * 0.5f, FRotator::ZeroRotator);
        Boundaries->GetBoxComponent()->SetBoxExtent((Max - Min) * 0.5f);
        return Boundaries;
    }

    // The view holds what the last UpdateCamera left in the cache, so a change to the camera or
    // its target shows only after another update.
    const FMinimalViewInfo& View(APlayerCameraManager* Camera) const { return Camera->GetCameraCachePOV(); }

    APlayerController* Controller = nullptr;
};

// A macro rather than a function, so that a failure is reported at the line of the calling test.
// The arguments are copied first and thus evaluated once, and the do-while makes the whole act as
// a single statement.
#define EXPECT_VECTOR_NEAR(Actual, Expected, Tolerance) \
    do \
    { \
        const FVector VqActual = (Actual); \
        const FVector VqExpected = (Expected); \
        EXPECT_NEAR(VqActual.X, VqExpected.X, Tolerance); \
        EXPECT_NEAR(VqActual.Y, VqExpected.Y, Tolerance); \
        EXPECT_NEAR(VqActual.Z, VqExpected.Z, Tolerance); \
    } while (false)

// The angles are compared as plain numbers without wrapping, so -90 and 270 degrees count as
// different.
#define EXPECT_ROTATOR_NEAR(Actual, Expected) \
    do \
    { \
        const FRotator VqActual = (Actual); \
        const FRotator VqExpected = (Expected); \
        EXPECT_NEAR(VqActual.Pitch, VqExpected.Pitch, 1e-3f); \
        EXPECT_NEAR(VqActual.Yaw, VqExpected.Yaw, 1e-3f); \
        EXPECT_NEAR(VqActual.Roll, VqExpected.Roll, 1e-3f); \
    } while (false)
}

// ---- Base: post-process switches ----

struct FSwitchCase
{
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // consist of letters, digits and underscores.
    const char* Name;
    bool bDisableEyeAdaption;
    bool bDisableLensFlares;
};

class CameraSwitchTest : public CameraManagerTest, public ::testing::WithParamInterface<FSwitchCase>
{
};

// With both switches off the expected values are 0.25, 0.5, 2.0 and 0.7. Each differs from the
// value a switch sets, so a setting left alone cannot be mistaken for one that was overridden.
TEST_P(CameraSwitchTest, OverridesOnlyWhatTheSwitchesAskOverTheEnginesView)
{
    const FSwitchCase& Case = GetParam();
    AVQCameraTestSwitchCamera* Camera = MakeCamera<AVQCameraTestSwitchCamera>();
    ASSERT_NE(Camera, nullptr);
    Camera->SetSwitches(Case.bDisableEyeAdaption, Case.bDisableLensFlares);
    AVQCameraTestViewTarget* Target = World->SpawnActor<AVQCameraTestViewTarget>(FVector(10.0f, 20.0f, 30.0f),
                                                                                 FRotator::ZeroRotator);
    Camera->SetViewTarget(Target);
    Camera->UpdateCamera(Step);

    const FMinimalViewInfo& POV = View(Camera);
    const FPostProcessSettings& Settings = POV.PostProcessSettings;
    // The engine's view stays.
    EXPECT_VECTOR_NEAR(POV.Location, FVector(10.0f, 20.0f, 30.0f), 1e-3f);
    // At a blend weight of 0.25 an override would only count for a quarter, so either switch alone
    // is expected to raise the weight to 1.
    const bool bAny = Case.bDisableEyeAdaption || Case.bDisableLensFlares;
    EXPECT_FLOAT_EQ(POV.PostProcessBlendWeight, bAny ? 1.0f : 0.25f);

    // Equal minimum and maximum brightness leave eye adaptation no range to move in. The flag of
    // the minimum is expected in every case, so among the flags only that of the maximum shows
    // whether the switch was applied.
    EXPECT_EQ(Settings.bOverride_AutoExposureMinBrightness, true);
    EXPECT_FLOAT_EQ(Settings.AutoExposureMinBrightness, Case.bDisableEyeAdaption ? 1.0f : 0.5f);
    EXPECT_EQ(Settings.bOverride_AutoExposureMaxBrightness, Case.bDisableEyeAdaption);
    EXPECT_FLOAT_EQ(Settings.AutoExposureMaxBrightness, Case.bDisableEyeAdaption ? 1.0f : 2.0f);

    // Lens flares are switched off by overriding their intensity with 0, not by clearing the flag,
    // which is why the flag is expected either way.
    EXPECT_EQ(Settings.bOverride_LensFlareIntensity, true);
    EXPECT_FLOAT_EQ(Settings.LensFlareIntensity, Case.bDisableLensFlares ? 0.0f : 0.7f);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, CameraSwitchTest,
    ::testing::Values(FSwitchCase{"BothOff", false, false}, FSwitchCase{"EyeAdaption", true, false},
                      FSwitchCase{"LensFlares", false, true}, FSwitchCase{"Both", true, true}),
    [](const ::testing::TestParamInfo<FSwitchCase>& Info) { return std::string(Info.param.Name); });

TEST_F(CameraManagerTest, TheInGameControllerUsesTheBaseCameraAndTheInGameCheats)
{
    // The class default is checked first, then the manager that a spawned controller really gets.
    // GetClass is compared exactly, so a camera of a derived class would fail too.
    const AVQPlayerController* Defaults = GetDefault<AVQPlayerController>();
    EXPECT_EQ(Defaults->PlayerCameraManagerClass.Get(), AVQPlayerCameraManager::StaticClass());
    AVQPlayerController* InGame = World->SpawnActor<AVQPlayerController>();
    ASSERT_NE(InGame, nullptr);
    ASSERT_NE(InGame->PlayerCameraManager, nullptr);
    EXPECT_EQ(InGame->PlayerCameraManager->GetClass(), AVQPlayerCameraManager::StaticClass());
    // The base switches nothing off.
    InGame->PlayerCameraManager->UpdateCamera(Step);
    EXPECT_FALSE(InGame->PlayerCameraManager->GetCameraCachePOV().PostProcessSettings.bOverride_LensFlareIntensity);
    EXPECT_FALSE(
        InGame->PlayerCameraManager->GetCameraCachePOV().PostProcessSettings.bOverride_AutoExposureMinBrightness);
}

// ---- Fixed camera ----

TEST_F(CameraManagerTest, FixedCameraStandsBeforeTheBoundariesCentreLookingAtIt)
{
    // Spawned before the camera, which looks for boundaries only when it starts. The centre of
    // this box is (0, 0, 500).
    SpawnBoundaries(FVector(-1000.0f, -50.0f, 0.0f), FVector(1000.0f, 50.0f, 1000.0f));
    AVQPlayerCameraManagerFixedCamera* Camera = MakeCamera<AVQPlayerCameraManagerFixedCamera>();
    ASSERT_NE(Camera, nullptr);
    // What the controller views does not matter.
    APawn* Pawn = World->SpawnActor<ASpectatorPawn>(FVector(5000.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    Controller->Possess(Pawn);
    Camera->UpdateCamera(Step);

    // Yaw -90 looks along -Y, so a camera 4000 units back from the centre stands on the +Y side:
    // (0, 0, 500) becomes (0, 4000, 500). The pawn at X 5000 must leave no trace in this.
    EXPECT_VECTOR_NEAR(View(Camera).Location, FVector(0.0f, 4000.0f, 500.0f), 1e-2f);
    EXPECT_ROTATOR_NEAR(View(Camera).Rotation, FRotator(0.0f, -90.0f, 0.0f));
    EXPECT_FALSE(Camera->IsOrthographic());
    EXPECT_FLOAT_EQ(Camera->DefaultOrthoWidth, 512.0f) << "a perspective camera keeps its width";
    // Eye adaptation is held by default, lens flares are not touched.
    EXPECT_TRUE(View(Camera).PostProcessSettings.bOverride_AutoExposureMaxBrightness);
    EXPECT_FALSE(View(Camera).PostProcessSettings.bOverride_LensFlareIntensity);
}

TEST_F(CameraManagerTest, FixedCameraWithoutBoundariesKeepsTheEnginesView)
{
    AVQPlayerCameraManagerFixedCamera* Camera = MakeCamera<AVQPlayerCameraManagerFixedCamera>();
    // Boundaries that come after the start of play are not seen.
    SpawnBoundaries(FVector(-1000.0f, -50.0f, 0.0f), FVector(1000.0f, 50.0f, 1000.0f));
    APawn* Pawn = World->SpawnActor<ASpectatorPawn>(FVector(300.0f, 0.0f, 200.0f), FRotator::ZeroRotator);
    Controller->Possess(Pawn);
    Camera->UpdateCamera(Step);

    // The engine views a pawn from its eyes, which need not be at the actor's location, so the
    // expected point is asked of the pawn instead of being written as (300, 0, 200).
    FVector Eyes;
    FRotator EyesRotation;
    Pawn->GetActorEyesViewPoint(Eyes, EyesRotation);
    EXPECT_VECTOR_NEAR(View(Camera).Location, Eyes, 1e-3f);
}

TEST_F(CameraManagerTest, FixedCameraFramesTheLastBoundariesFound)
{
    SpawnBoundaries(FVector(-1000.0f, -50.0f, 0.0f), FVector(1000.0f, 50.0f, 1000.0f));
    // The centre of this second box is (3000, 0, -200). The first box would put the camera at (0,
    // 4000, 500), so X and Z both tell which one was framed.
    SpawnBoundaries(FVector(2000.0f, -50.0f, -400.0f), FVector(4000.0f, 50.0f, 0.0f));
    AVQPlayerCameraManagerFixedCamera* Camera = MakeCamera<AVQPlayerCameraManagerFixedCamera>();
    Camera->UpdateCamera(Step);
    EXPECT_VECTOR_NEAR(View(Camera).Location, FVector(3000.0f, 4000.0f, -200.0f), 1e-2f);
}

TEST_F(CameraManagerTest, FixedCameraFollowsItsRotationAndDistance)
{
    SpawnBoundaries(FVector(-100.0f, -100.0f, -100.0f), FVector(100.0f, 100.0f, 100.0f));
    AVQPlayerCameraManagerFixedCamera* Camera = MakeCamera<AVQPlayerCameraManagerFixedCamera>();
    // Yaw 0 looks along +X: the camera stands on the -X side.
    Camera->CameraFixedRotation = FRotator(0.0f, 0.0f, 0.0f);
    Camera->CameraFixedDistanceFromMapBoundariesCenter = 250.0f;
    Camera->UpdateCamera(Step);
    // The box is centred on the origin, so the position is simply the forward vector (1, 0, 0)
    // times -250.
    EXPECT_VECTOR_NEAR(View(Camera).Location, FVector(-250.0f, 0.0f, 0.0f), 1e-2f);
    EXPECT_ROTATOR_NEAR(View(Camera).Rotation, FRotator(0.0f, 0.0f, 0.0f));
}

struct FOrthoCase
{
    const char* Name;
    int32 ViewportX;
    int32 ViewportY;
    float ExpectedWidth;
};

class FixedCameraOrthoTest : public CameraManagerTest, public ::testing::WithParamInterface<FOrthoCase>
{
};

// The expected width is the larger of the box's width and its height times the viewport's aspect
// ratio. At 1920x1080 the height needs only about 1778, so the box's 2000 wins; at 3000x1000 it
// needs 1000 * 3 = 3000, which exceeds 2000; a square viewport needs 1000 and again gets 2000.
TEST_P(FixedCameraOrthoTest, WidthShowsTheWholeBoxInTheViewport)
{
    const FOrthoCase& Case = GetParam();
    // 2000 wide, 1000 high.
    SpawnBoundaries(FVector(-1000.0f, -50.0f, 0.0f), FVector(1000.0f, 50.0f, 1000.0f));
    AVQPlayerCameraManagerFixedCamera* Camera = MakeCamera<AVQPlayerCameraManagerFixedCamera>();
    Camera->bIsOrthographic = true;
    // A zero size stands for no viewport at all: the controller is then left without a local
    // player instead of being given a viewport of size 0.
    if (Case.ViewportX > 0)
    {
        SetViewport(Case.ViewportX, Case.ViewportY);
    }
    Camera->UpdateCamera(Step);
    EXPECT_NEAR(Camera->DefaultOrthoWidth, Case.ExpectedWidth, 1e-2f);
    EXPECT_NEAR(Camera->GetOrthoWidth(), Case.ExpectedWidth, 1e-2f);
    // A division by a zero viewport height would show up here as an infinite or NaN width.
    EXPECT_TRUE(std::isfinite(Camera->DefaultOrthoWidth));
    // The next frame's view starts from the new width.
    Camera->UpdateCamera(Step);
    EXPECT_NEAR(View(Camera).OrthoWidth, Case.ExpectedWidth, 1e-2f);
    EXPECT_EQ(View(Camera).ProjectionMode, ECameraProjectionMode::Orthographic);
}

INSTANTIATE_TEST_SUITE_P(
    Viewports, FixedCameraOrthoTest,
    ::testing::Values(FOrthoCase{"Wide1920x1080", 1920, 1080, 2000.0f}, FOrthoCase{"Square1000", 1000, 1000, 2000.0f},
                      FOrthoCase{"VeryWide3000x1000", 3000, 1000, 3000.0f},
                      // No viewport (a server or a headless run): the box's own width, never a division by zero.
                      FOrthoCase{"NoViewport", 0, 0, 2000.0f}),
    [](const ::testing::TestParamInfo<FOrthoCase>& Info) { return std::string(Info.param.Name); });

// ---- Follow camera ----

class FollowCameraTest : public CameraManagerTest
{
protected:
    // The base goes first because MakeCamera needs its world. A fatal failure here keeps the test
    // body from running, so the tests below use Camera without checking it.
    void SetUp() override
    {
        CameraManagerTest::SetUp();
        Camera = MakeCamera<AVQPlayerCameraManagerFollowVelquin>();
        ASSERT_NE(Camera, nullptr);
    }

    AVQMatchTestCraft* SpawnCraft(const FVector& Location)
    {
        AVQMatchTestCraft* Craft = World->SpawnActor<AVQMatchTestCraft>(Location, FRotator::ZeroRotator);
        // Keeps physics from moving the craft away from the location that the expected values are
        // worked out from.
        Craft->GetBody()->SetSimulatePhysics(false);
        return Craft;
    }

    // The smoothed height after one more frame, as the camera works it out.
    static float NextHeight(float Current, float Target)
    {
        // From 0 towards 600 the first frame gives 600 / 12 = 50 and the second 50 + 550 / 12,
        // about 95.8. Once the gap is tiny, FInterpTo returns the target itself.
        return FMath::FInterpTo(Current, Target, Step, 5.0f);
    }

    // Includes the fixed height offset, 130 by default, so tests add it to the smoothed height or
    // subtract it to get that height back.
    float CameraZ() const { return View(Camera).Location.Z; }

    AVQPlayerCameraManagerFollowVelquin* Camera = nullptr;
};

TEST_F(FollowCameraTest, DefaultsAreTheClassDefaults)
{
    // The literals 1300, 130 and 5 in the tests below rest on these defaults. A changed default
    // fails here by name and not only through their positions.
    EXPECT_EQ(Camera->MinCameraZoomOffset, FVector(0.0f, 1000.0f, 0.0f));
    EXPECT_EQ(Camera->MaxCameraZoomOffset, FVector(0.0f, 4000.0f, 0.0f));
    EXPECT_FLOAT_EQ(Camera->CameraOffsetInterpSpeed, 5.0f);
    EXPECT_FLOAT_EQ(Camera->FixedCameraOffsetZ, 130.0f);
    EXPECT_FLOAT_EQ(Camera->GetCameraZoom(), 0.1f);
    EXPECT_EQ(Camera->CameraFixedRotation, FRotator(0.0f, -90.0f, 0.0f));
}

TEST_F(FollowCameraTest, FollowsHorizontallyAtOnceAndEasesTowardsTheCraftsHeight)
{
    AVQMatchTestCraft* Craft = SpawnCraft(FVector(100.0f, 0.0f, 600.0f));
    Controller->Possess(Craft);

    // The smoothed height is expected to start at 0, not at the craft's height, so the camera
    // first has to climb.
    float Expected = 0.0f;
    for (int32 Frame = 0; Frame < 30; ++Frame)
    {
        Camera->UpdateCamera(Step);
        Expected = NextHeight(Expected, 600.0f);
        // X and Y from the craft's eyes with the zoom offset of alpha 0.1; Z only from the smoothed height.
        EXPECT_NEAR(View(Camera).Location.X, 100.0f, 1e-3f);
        // The zoom offset at alpha 0.1 is 1000 + 0.1 * (4000 - 1000) = 1300, and the craft itself
        // stands at Y 0.
        EXPECT_NEAR(View(Camera).Location.Y, 1300.0f, 1e-2f);
        // An assertion rather than an expectation: each height builds on the one before, so a
        // wrong frame would make the following ones fail as well.
        ASSERT_NEAR(CameraZ(), Expected + 130.0f, 1e-3f) << "frame " << Frame;
    }
    // Checks the helper independently of FInterpTo: each frame leaves 11/12 of the gap, so after
    // 30 frames about 44 of the 600 remain and the height is about 556.
    EXPECT_NEAR(Expected, 600.0f * (1.0f - std::pow(11.0f / 12.0f, 30.0f)), 1e-2f)
        << "one twelfth of the gap per frame at 60 frames per second";
    EXPECT_ROTATOR_NEAR(View(Camera).Rotation, FRotator(0.0f, -90.0f, 0.0f));

    // The craft moves sideways and up: X at once, Z still easing.
    Craft->SetActorLocation(FVector(-700.0f, 0.0f, 800.0f));
    Camera->UpdateCamera(Step);
    EXPECT_NEAR(View(Camera).Location.X, -700.0f, 1e-3f);
    EXPECT_NEAR(CameraZ(), NextHeight(Expected, 800.0f) + 130.0f, 1e-3f);
}

TEST_F(FollowCameraTest, AHoveringCraftIsReachedExactlyAndHeld)
{
    AVQMatchTestCraft* Craft = SpawnCraft(FVector(0.0f, 0.0f, 250.0f));
    Controller->Possess(Craft);
    int32 Frames = 0;
    // Comparing floats exactly works here because the interpolation ends on the target itself
    // instead of creeping towards it. The limit of 1000 frames ends the loop if that never
    // happens.
    while (CameraZ() != 250.0f + 130.0f && Frames < 1000)
    {
        Camera->UpdateCamera(Step);
        ++Frames;
    }
    EXPECT_EQ(CameraZ(), 380.0f) << "reached after " << Frames << " frames";
    EXPECT_GT(Frames, 60) << "eased, not jumped";
    // One more frame at the target must not move the camera, not even by a rounding error.
    Camera->UpdateCamera(Step);
    EXPECT_EQ(CameraZ(), 380.0f);
}

TEST_F(FollowCameraTest, WithoutACraftTheLastHeightStaysAndTheNextCraftEasesFromIt)
{
    AVQMatchTestCraft* Craft = SpawnCraft(FVector(0.0f, 0.0f, 600.0f));
    Controller->Possess(Craft);
    for (int32 Frame = 0; Frame < 10; ++Frame)
    {
        Camera->UpdateCamera(Step);
    }
    // Taking off the fixed offset gives the smoothed height, about 349 after ten frames. The two
    // assertions make sure the camera is still on its way; had it arrived, the next frame could
    // not show which height it is heading for.
    const float Reached = CameraZ() - 130.0f;
    ASSERT_GT(Reached, 0.0f);
    ASSERT_LT(Reached, 600.0f);

    // Waiting to respawn with a spectator: X and Y from the spectator's eyes, the smoothed height goes on to
    // the last craft height.
    Controller->UnPossess();
    Craft->Destroy();
    ASpectatorPawn* Spectator =
        World->SpawnActor<ASpectatorPawn>(FVector(900.0f, 0.0f, -300.0f), FRotator::ZeroRotator);
    Controller->Possess(Spectator);
    Camera->UpdateCamera(Step);
    // Still heading for 600, the height rises from about 349 to about 370. Following the spectator
    // at -300 would lower it to about 295 instead, so the two outcomes are far apart.
    const float AfterCraft = NextHeight(Reached, 600.0f);
    EXPECT_NEAR(View(Camera).Location.X, 900.0f, 1e-3f);
    EXPECT_NEAR(CameraZ(), AfterCraft + 130.0f, 1e-3f) << "the spectator's height is not followed";

    // A new craft far below: the camera eases down from where it was.
    Controller->UnPossess();
    Spectator->Destroy();
    AVQMatchTestCraft* Respawned = SpawnCraft(FVector(0.0f, 0.0f, -1000.0f));
    Controller->Possess(Respawned);
    Camera->UpdateCamera(Step);
    // Eases from about 370 towards -1000, which gives about 255 after one frame. A camera that
    // restarted from 0 or jumped to the new craft would end below zero.
    EXPECT_NEAR(CameraZ(), NextHeight(AfterCraft, -1000.0f) + 130.0f, 1e-3f);
}

TEST_F(FollowCameraTest, ViewingTheControllerItselfKeepsTheEnginesView)
{
    // With the controller as its own view target there is no pawn to follow, so neither the zoom
    // offset nor the height offset of 130 may appear in the result.
    Camera->SetViewTarget(Controller);
    Controller->SetActorLocation(FVector(11.0f, 22.0f, 33.0f));
    Camera->UpdateCamera(Step);
    FVector Eyes;
    FRotator EyesRotation;
    Controller->GetActorEyesViewPoint(Eyes, EyesRotation);
    EXPECT_VECTOR_NEAR(View(Camera).Location, Eyes, 1e-3f);
}

TEST_F(FollowCameraTest, ZoomOffsetAndFixedHeightOffsetPlaceTheCamera)
{
    // At height 0 the smoothed height already equals its target and stays there, so Z shows
    // nothing but the offsets.
    AVQMatchTestCraft* Craft = SpawnCraft(FVector(0.0f, 0.0f, 0.0f));
    Controller->Possess(Craft);
    struct FCase
    {
        float Alpha;
        float OffsetZ;
        FVector Expected;
    };
    // Alpha blends linearly between the two zoom offsets: 0.5 gives 1000 + 0.5 * 3000 = 2500. The
    // last case also has a negative height offset, which must lower the camera below the craft.
    const FCase Cases[] = {
        {0.0f, 130.0f, FVector(0.0f, 1000.0f, 130.0f)},
        {1.0f, 130.0f, FVector(0.0f, 4000.0f, 130.0f)},
        {0.5f, -50.0f, FVector(0.0f, 2500.0f, -50.0f)},
    };
    for (const FCase& Case : Cases)
    {
        Camera->SetCameraZoom(Case.Alpha);
        Camera->SetFixedCameraOffsetZ(Case.OffsetZ);
        Camera->UpdateCamera(Step);
        EXPECT_VECTOR_NEAR(View(Camera).Location, Case.Expected, 1e-2f);
    }

    // Offsets on every axis add to the eyes' X and Y and to the smoothed height.
    Camera->MinCameraZoomOffset = FVector(10.0f, 1000.0f, 20.0f);
    Camera->MaxCameraZoomOffset = FVector(30.0f, 3000.0f, 60.0f);
    // Halfway between the two offsets lies (20, 2000, 40). The fixed height offset is set to 0
    // below, so the 40 in Z comes from the zoom offset alone.
    Camera->SetCameraZoom(0.5f);
    Camera->SetFixedCameraOffsetZ(0.0f);
    Camera->UpdateCamera(Step);
    EXPECT_VECTOR_NEAR(View(Camera).Location, FVector(20.0f, 2000.0f, 40.0f), 1e-2f);
}

TEST_F(FollowCameraTest, ZoomRequestsAndSetCameraZoomStayWithinZeroAndOne)
{
    struct FCase
    {
        const char* Name;
        // True sends Value through PlayerRequestApplyCameraZoom as a relative step; false hands it
        // to SetCameraZoom as the new zoom.
        bool bRequest;
        float Value;
        float Expected;
    };
    // A request moves the zoom by a tenth of its value in the opposite direction, starting from
    // 0.1: +20 would give -1.9 and is held at 0, -20 would give 2.1 and is held at 1, and -1 gives
    // 0.2. NaN needs a case of its own because comparisons with it are false, so a plain range
    // check can let it through.
    const FCase Cases[] = {
        {"request +20 clamps to 0", true, 20.0f, 0.0f},
        {"request -20 clamps to 1", true, -20.0f, 1.0f},
        {"request +1 closes by a tenth", true, 1.0f, 0.0f},
        {"request -1 opens by a tenth", true, -1.0f, 0.2f},
        {"set 1.5 gives 1", false, 1.5f, 1.0f},
        {"set -0.2 gives 0", false, -0.2f, 0.0f},
        {"set 0.35 stays", false, 0.35f, 0.35f},
        {"set NaN gives 0", false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const FCase& Case : Cases)
    {
        // All cases share the same expectation line, so the trace is what names the failing one.
        SCOPED_TRACE(Case.Name);
        // Puts each case back to the same start. The camera keeps its zoom between rounds, and a
        // request would otherwise build on the result of the case before.
        Camera->SetCameraZoom(0.1f);
        if (Case.bRequest)
        {
            Camera->PlayerRequestApplyCameraZoom(Case.Value);
        }
        else
        {
            Camera->SetCameraZoom(Case.Value);
        }
        EXPECT_NEAR(Camera->GetCameraZoom(), Case.Expected, 1e-6f);
    }
}
