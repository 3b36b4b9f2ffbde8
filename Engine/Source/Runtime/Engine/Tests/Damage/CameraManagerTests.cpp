// The player camera manager: its view target, the point of view it works out (lens, camera components, a
// subclass's own view), transitions between targets, and the cheat manager a controller makes.

#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Containers/StringConv.h"
#include "GameFramework/Pawn.h"
#include "Logging/LogMacros.h"
#include "CameraManagerTestTypes.h"
#include "ComponentTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One frame at 60 Hz, for updates whose length does not matter; the blend test passes its own
// times.
constexpr float Step = 1.0f / 60.0f;

class CameraManagerTest : public FWorldTest
{
protected:
    // A fatal assertion in SetUp keeps the test body from running, so the tests use Controller and
    // Camera without checking for null. The controller makes its camera manager while it is being
    // spawned, which is why it can be read on the next lines.
    void SetUp() override
    {
        FWorldTest::SetUp();
        Controller = World->SpawnActor<APlayerController>();
        ASSERT_NE(Controller, nullptr);
        Camera = Controller->PlayerCameraManager;
        ASSERT_NE(Camera, nullptr);
    }

    // The target's camera component starts inactive, so the view comes from the actor itself until
    // a test activates the component.
    ACameraTestTarget* SpawnTarget(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
    {
        return World->SpawnActor<ACameraTestTarget>(Location, Rotation);
    }

    APlayerController* Controller = nullptr;
    APlayerCameraManager* Camera = nullptr;
};
}

TEST_F(CameraManagerTest, ControllerMakesItAndIsItsFirstViewTarget)
{
    EXPECT_EQ(Camera->GetOwningPlayerController(), Controller);
    EXPECT_EQ(Camera->PCOwner, Controller);
    EXPECT_EQ(Camera->GetOwner(), Controller);
    EXPECT_EQ(Camera->GetViewTarget(), Controller);
    // No test code has called UpdateCamera yet, so the cached view must have been filled during
    // the spawn.
    EXPECT_FLOAT_EQ(Camera->GetCameraCachePOV().FOV, Camera->DefaultFOV) << "updated once as it was made";
}

TEST_F(CameraManagerTest, ViewsThroughTheTargetsEyesWithoutACameraComponent)
{
    ACameraTestTarget* Target = SpawnTarget(FVector(100.0f, 0.0f, 50.0f), FRotator(10.0f, 20.0f, 0.0f));
    Camera->SetViewTarget(Target);
    Camera->UpdateCamera(Step);

    EXPECT_EQ(Camera->GetViewTarget(), Target);
    // The inactive component sits 100 above the root, so a height of 150 here would mean it had
    // been used. The same goes for the field of view below: 90 is the manager's default, 60 the
    // component's.
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(100.0f, 0.0f, 50.0f), 1e-3f);
    EXPECT_NEAR(Camera->GetCameraRotation().Pitch, 10.0f, 1e-3f);
    EXPECT_NEAR(Camera->GetCameraRotation().Yaw, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Camera->GetCameraCachePOV().FOV, 90.0f);
    // The manager itself moves to the view.
    EXPECT_VECTOR_NEAR(Camera->GetActorLocation(), FVector(100.0f, 0.0f, 50.0f), 1e-3f);

    FVector ViewLocation;
    FRotator ViewRotation;
    // The controller's view point has to agree with the camera manager's cached one.
    Controller->GetPlayerViewPoint(ViewLocation, ViewRotation);
    EXPECT_VECTOR_NEAR(ViewLocation, FVector(100.0f, 0.0f, 50.0f), 1e-3f);
}

TEST_F(CameraManagerTest, ViewsThroughTheTargetsActiveCameraComponent)
{
    ACameraTestTarget* Target = SpawnTarget(FVector(100.0f, 0.0f, 50.0f));
    Target->Camera->Activate();
    Camera->SetViewTarget(Target);
    Camera->UpdateCamera(Step);
    // Root height 50 plus the component's offset of 100 gives 150, and the lens is now the
    // component's 60 degrees.
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(100.0f, 0.0f, 150.0f), 1e-3f);
    EXPECT_FLOAT_EQ(Camera->GetCameraCachePOV().FOV, 60.0f);
    EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), 60.0f);

    // Told not to look for a camera component: the eyes again.
    Target->bFindCameraComponentWhenViewTarget = false;
    Camera->UpdateCamera(Step);
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(100.0f, 0.0f, 50.0f), 1e-3f);
}

namespace
{
// One row of manager settings and the lens expected from them. A lock wins over its default, and
// both FOV and width are checked in either projection.
struct FLensCase
{
    const char* Name;
    bool bOrthographic;
    float DefaultFOV;
    float DefaultOrthoWidth;
    // 0: not locked.
    float LockedFOV;
    float LockedOrthoWidth;
    float ExpectedFOV;
    float ExpectedOrthoWidth;
};

// LockedFOV has a default of 75 and a lock of 40 and expects 40; OrthographicLockedWidth turns
// 2000 into 3413 in the same way. The settings that a row does not lock must come through
// unchanged.
const FLensCase LensCases[] = {
    {"PerspectiveDefaults", false, 90.0f, 512.0f, 0.0f, 0.0f, 90.0f, 512.0f},
    {"OwnDefaultFOV", false, 75.0f, 512.0f, 0.0f, 0.0f, 75.0f, 512.0f},
    {"LockedFOV", false, 75.0f, 512.0f, 40.0f, 0.0f, 40.0f, 512.0f},
    {"OrthographicDefaultWidth", true, 90.0f, 2000.0f, 0.0f, 0.0f, 90.0f, 2000.0f},
    {"OrthographicLockedWidth", true, 90.0f, 2000.0f, 0.0f, 3413.0f, 90.0f, 3413.0f},
};

class CameraLensTest : public CameraManagerTest, public ::testing::WithParamInterface<FLensCase>
{
};
}

TEST_P(CameraLensTest, EachFrameStartsFromTheManagersLens)
{
    const FLensCase& Case = GetParam();
    Camera->bIsOrthographic = Case.bOrthographic;
    Camera->DefaultFOV = Case.DefaultFOV;
    Camera->DefaultOrthoWidth = Case.DefaultOrthoWidth;
    // Zero stands for no lock in the table, so the setter is skipped rather than called with zero.
    if (Case.LockedFOV > 0.0f)
    {
        Camera->SetFOV(Case.LockedFOV);
    }
    if (Case.LockedOrthoWidth > 0.0f)
    {
        Camera->SetOrthoWidth(Case.LockedOrthoWidth);
    }
    // The target's camera component is inactive, so its own lens of 60 degrees and width 3000
    // cannot hide the manager's values.
    Camera->SetViewTarget(SpawnTarget(FVector::ZeroVector));
    Camera->UpdateCamera(Step);

    const FMinimalViewInfo& POV = Camera->GetCameraCachePOV();
    EXPECT_EQ(Camera->IsOrthographic(), Case.bOrthographic);
    EXPECT_EQ(POV.ProjectionMode,
              Case.bOrthographic ? ECameraProjectionMode::Orthographic : ECameraProjectionMode::Perspective);
    EXPECT_FLOAT_EQ(POV.FOV, Case.ExpectedFOV);
    EXPECT_FLOAT_EQ(POV.OrthoWidth, Case.ExpectedOrthoWidth);
    EXPECT_FLOAT_EQ(Camera->GetFOVAngle(), Case.ExpectedFOV);
    EXPECT_FLOAT_EQ(Camera->GetOrthoWidth(), Case.ExpectedOrthoWidth);
    EXPECT_FLOAT_EQ(POV.PostProcessBlendWeight, 1.0f);

    // Unlocking is followed by an update because the checks read the cached view. The defaults
    // must come back, for example 40 returns to 75, which shows that a frame starts from the
    // manager's settings and not from the previous view.
    Camera->UnlockFOV();
    Camera->UnlockOrthoWidth();
    Camera->UpdateCamera(Step);
    EXPECT_FLOAT_EQ(Camera->GetCameraCachePOV().FOV, Case.DefaultFOV);
    EXPECT_FLOAT_EQ(Camera->GetCameraCachePOV().OrthoWidth, Case.DefaultOrthoWidth);
}

// Row names turn into test names, so a new row needs a distinct name of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, CameraLensTest, ::testing::ValuesIn(LensCases),
                         [](const ::testing::TestParamInfo<FLensCase>& Info) { return Info.param.Name; });

TEST_F(CameraManagerTest, ZeroBlendSwitchesAtOnceAndATimedBlendMovesAcross)
{
    ACameraTestTarget* From = SpawnTarget(FVector(0.0f, 0.0f, 0.0f));
    ACameraTestTarget* To = SpawnTarget(FVector(1000.0f, 0.0f, 200.0f));
    // Without transition parameters the target is switched at once, so nothing is pending.
    Camera->SetViewTarget(From);
    Camera->UpdateCamera(Step);
    EXPECT_EQ(Camera->GetPendingViewTarget(), nullptr);
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector::ZeroVector, 1e-3f);

    FViewTargetTransitionParams Blend;
    Blend.BlendTime = 1.0f;
    Blend.BlendFunction = VTBlend_Linear;
    // From here two targets are in play: From stays the current one and To is pending until the
    // blend time has run out.
    Camera->SetViewTarget(To, Blend);
    EXPECT_EQ(Camera->GetViewTarget(), To) << "the pending target counts as the view target";
    EXPECT_EQ(Camera->GetPendingViewTarget(), To);

    // A quarter of the one second blend, linear: 0.25 * 1000 = 250 along X and 0.25 * 200 = 50
    // along Z.
    Camera->UpdateCamera(0.25f);
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(250.0f, 0.0f, 50.0f), 1e-2f);
    // Blend time adds up over updates: 0.25 + 0.25 gives the halfway point.
    Camera->UpdateCamera(0.25f);
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(500.0f, 0.0f, 100.0f), 1e-2f);
    // The total reaches 1.0, so the view arrives exactly and the pending target becomes the
    // current one.
    Camera->UpdateCamera(0.5f);
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(1000.0f, 0.0f, 200.0f), 1e-2f);
    EXPECT_EQ(Camera->GetPendingViewTarget(), nullptr) << "the blend is over";
    // The field is read directly because GetViewTarget answers with a pending target when there is
    // one, and so could not tell that To has taken over.
    EXPECT_EQ(Camera->ViewTarget.Target, To);

    // Starts a blend towards From while To is still current. Asking for To again then drops that
    // blend, with no update in between.
    Camera->SetViewTarget(From, Blend);
    Camera->SetViewTarget(To, Blend);
    EXPECT_EQ(Camera->GetPendingViewTarget(), nullptr) << "back to the current target cancels the blend";
}

TEST(CameraBlend, AlphaOfEachBlendFunction)
{
    FViewTargetTransitionParams Params;
    // Used by the ease functions; the linear and cubic results do not depend on it.
    Params.BlendExp = 2.0f;
    struct FCase
    {
        EViewTargetBlendFunction Function;
        float Quarter;
    };
    // Values at a quarter of the time. Cubic is 3 * 0.0625 - 2 * 0.015625 = 0.15625. With exponent
    // 2, ease in is 0.25 squared, ease out is 1 - 0.75 squared = 0.4375, and ease in and out is
    // half of 0.5 squared = 0.125.
    const FCase Cases[] = {{VTBlend_Linear, 0.25f},
                           {VTBlend_Cubic, 0.15625f},
                           {VTBlend_EaseIn, 0.0625f},
                           {VTBlend_EaseOut, 0.4375f},
                           {VTBlend_EaseInOut, 0.125f}};
    // The functions agree at 0 and 1, so the quarter point is what tells them apart.
    for (const FCase& Case : Cases)
    {
        Params.BlendFunction = Case.Function;
        EXPECT_NEAR(Params.GetBlendAlpha(0.0f), 0.0f, 1e-6f) << Case.Function;
        EXPECT_NEAR(Params.GetBlendAlpha(0.25f), Case.Quarter, 1e-6f) << Case.Function;
        EXPECT_NEAR(Params.GetBlendAlpha(1.0f), 1.0f, 1e-6f) << Case.Function;
        // Time past the end is clamped; unclamped, the linear function would give 2 here.
        EXPECT_NEAR(Params.GetBlendAlpha(2.0f), 1.0f, 1e-6f) << Case.Function << " past the end";
    }
}

TEST_F(CameraManagerTest, NullOrDestroyedTargetFallsBackToTheController)
{
    ACameraTestTarget* Target = SpawnTarget(FVector(300.0f, 0.0f, 0.0f));
    Camera->SetViewTarget(Target);
    Camera->UpdateCamera(Step);
    Target->Destroy();
    // The manager is not asked for a new target after Destroy; the update has to notice that the
    // old one is gone.
    Camera->UpdateCamera(Step);
    EXPECT_EQ(Camera->GetViewTarget(), Controller);

    Camera->SetViewTarget(SpawnTarget(FVector::ZeroVector));
    // A null target is replaced by the controller within the call itself, with no update needed.
    Camera->SetViewTarget(nullptr);
    EXPECT_EQ(Camera->GetViewTarget(), Controller);
}

TEST_F(CameraManagerTest, PossessedPawnIsViewedUntilItIsDestroyed)
{
    APawn* Pawn = World->SpawnActor<APawn>();
    // Possessing is enough to make the pawn the view target; the test does not call SetViewTarget.
    Controller->Possess(Pawn);
    EXPECT_EQ(Camera->GetViewTarget(), Pawn);
    Camera->UpdateCamera(Step);
    // The pawn stands at the origin, so the view is its eye height straight up.
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(0.0f, 0.0f, Pawn->BaseEyeHeight), 1e-3f);

    Pawn->Destroy();
    Camera->UpdateCamera(Step);
    EXPECT_EQ(Camera->GetViewTarget(), Controller);
}

TEST_F(CameraManagerTest, FixedStyleKeepsTheLastView)
{
    ACameraTestTarget* Target = SpawnTarget(FVector(100.0f, 0.0f, 0.0f));
    Camera->SetViewTarget(Target);
    Camera->UpdateCamera(Step);
    // Set after an update, so that there is a view to keep. The move to 900 below must then have
    // no effect: the camera stays at 100.
    Camera->CameraStyle = FName(TEXT("Fixed"));
    Target->SetActorLocation(FVector(900.0f, 0.0f, 0.0f));
    Camera->UpdateCamera(Step);
    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), FVector(100.0f, 0.0f, 0.0f), 1e-3f);
}

TEST_F(CameraManagerTest, CameraCutHoldsThroughTheNextUpdateOnly)
{
    EXPECT_FALSE(Camera->GetGameCameraCutThisFrame());
    Camera->SetGameCameraCutThisFrame();
    // The flag is set before the update and must outlast it, so that code reading it afterwards
    // sees the cut. The update after that clears it.
    Camera->UpdateCamera(Step);
    EXPECT_TRUE(Camera->GetGameCameraCutThisFrame()) << "the frame just made is a cut";
    Camera->UpdateCamera(Step);
    EXPECT_FALSE(Camera->GetGameCameraCutThisFrame());
}

namespace
{
// Separate from CameraManagerTest because the controller has to be of the class that names the
// test managers.
class CameraSubclassTest : public FWorldTest
{
protected:
    void SetUp() override
    {
        FWorldTest::SetUp();
        Controller = World->SpawnActor<ACameraTestPlayerController>();
        ASSERT_NE(Controller, nullptr);
    }

    ACameraTestPlayerController* Controller = nullptr;
};
}

TEST_F(CameraSubclassTest, SubclassWritesItsOwnPointOfView)
{
    // The cast gives null if the controller made a camera manager of another class.
    ACameraTestCameraManager* Camera = Cast<ACameraTestCameraManager>(Controller->PlayerCameraManager);
    ASSERT_NE(Camera, nullptr) << "made from PlayerCameraManagerClass";
    AActor* Target = World->SpawnActor<ACameraTestTarget>(FVector(500.0f, 0.0f, 250.0f), FRotator::ZeroRotator);
    // Projection and width are set on the manager and not by the subclass, so finding them in the
    // view shows that the base still fills in the lens.
    Camera->bIsOrthographic = true;
    Camera->DefaultOrthoWidth = 2000.0f;
    Camera->SetViewTarget(Target);
    Camera->UpdateCamera(Step);

    const FMinimalViewInfo& POV = Camera->GetCameraCachePOV();
    // X and Z are the target's own; Y is 0 plus the manager's distance of 4000.
    EXPECT_VECTOR_NEAR(POV.Location, FVector(500.0f, ACameraTestCameraManager::Distance, 250.0f), 1e-3f);
    EXPECT_NEAR(POV.Rotation.Yaw, -90.0f, 1e-3f);
    EXPECT_EQ(POV.ProjectionMode, ECameraProjectionMode::Orthographic);
    EXPECT_FLOAT_EQ(POV.OrthoWidth, 2000.0f);
    EXPECT_TRUE(POV.PostProcessSettings.bOverride_AutoExposureMinBrightness);
    EXPECT_FLOAT_EQ(POV.PostProcessSettings.AutoExposureMaxBrightness, 1.0f);
    // An override the subclass does not touch must stay off.
    EXPECT_FALSE(POV.PostProcessSettings.bOverride_LensFlareIntensity);

    // The next frame keeps this one's view as the last frame's.
    TickFrames(1);
    Camera->UpdateCamera(Step);
    EXPECT_FLOAT_EQ(Camera->GetLastFrameCameraCachePOV().OrthoWidth, 2000.0f);
    EXPECT_GT(Camera->GetCameraCacheTime(), 0.0f);
}

TEST_F(CameraSubclassTest, EnableCheatsMakesTheCheatManagerInsideTheController)
{
    Controller->EnableCheats();
    UCameraTestCheatManager* Cheats = Cast<UCameraTestCheatManager>(Controller->CheatManager);
    ASSERT_NE(Cheats, nullptr) << "made from CheatClass";
    EXPECT_EQ(Cheats->GetOuter(), Controller);
    EXPECT_EQ(Cheats->GetOuterAPlayerController(), Controller);
    EXPECT_EQ(Cheats->GetWorld(), World);
    EXPECT_EQ(Cheats->InitCount, 1);

    // A second call has to keep the existing object and not initialise it again.
    Controller->EnableCheats();
    EXPECT_EQ(Controller->CheatManager, Cheats) << "made once";
    EXPECT_EQ(Cheats->InitCount, 1);
}

namespace
{
// Collects the player controller's log messages.
class FPlayerControllerLog : public FLogSink
{
public:
    // The sink is registered by reference, so the destructor must remove it, or the log would keep
    // a reference to a dead object.
    FPlayerControllerLog() { FMsg::AddSink(*this); }
    ~FPlayerControllerLog() override { FMsg::RemoveSink(*this); }

    void Receive(const FName& Category, ELogVerbosity::Type, const FString& Message) override
    {
        // Other categories are dropped, so unrelated messages cannot upset the count in the test.
        if (Category == FName(TEXT("LogPlayerController")))
        {
            Messages.Add(Message);
        }
    }

    TArray<FString> Messages;
};
}

TEST_F(CameraSubclassTest, ACheatClassBoundToAnotherControllerClassGivesNoCheats)
{
    // The child names no Within and keeps its parent's.
    for (UClass* CheatClass : {UCameraTestOwnControllerCheatManager::StaticClass(),
                               UCameraTestOwnControllerCheatManagerChild::StaticClass()})
    {
        // Puts the class name into failure messages, since both passes of the loop run the same
        // checks.
        SCOPED_TRACE(FStringConv::ToUtf8(CheatClass->GetName()));
        APlayerController* Plain = World->SpawnActor<APlayerController>();
        ASSERT_NE(Plain, nullptr);
        Plain->CheatClass = CheatClass;
        // Created after the spawn, so messages logged while the controller was made are not
        // counted.
        FPlayerControllerLog Log;
        Plain->EnableCheats();
        EXPECT_EQ(Plain->CheatManager, nullptr);
        // Must be a fatal assertion, because the next line reads element 0.
        ASSERT_EQ(Log.Messages.Num(), 1);
        const std::string Message = FStringConv::ToUtf8(Log.Messages[0]);
        EXPECT_NE(Message.find(FStringConv::ToUtf8(CheatClass->GetName())), std::string::npos) << Message;

        // Inside the controller class it is bound to, the same class is made.
        ACameraTestPlayerController* Own = World->SpawnActor<ACameraTestPlayerController>();
        Own->CheatClass = CheatClass;
        Own->EnableCheats();
        ASSERT_NE(Own->CheatManager, nullptr);
        // Comparing the exact class shows that the child is made as itself and not as its parent.
        EXPECT_EQ(Own->CheatManager->GetClass(), CheatClass);
    }
}
