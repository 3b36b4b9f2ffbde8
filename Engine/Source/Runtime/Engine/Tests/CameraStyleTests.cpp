// Camera styles: the named styles give the engine's own views and leave a subclass's view writing aside; any
// other style (the default "Default" included) lets the subclass write the view.

#include "ComponentTestWorld.h"
#include "Damage/CameraManagerTestTypes.h"

namespace
{
struct FStyleCase
{
    const char* Name;
    const TCHAR* Style;
    FVector Offset;
    FVector ExpectedLocation;
    FRotator ExpectedRotation;
};

class CameraStyleTest : public FWorldTest, public ::testing::WithParamInterface<FStyleCase>
{
};

// The target stands at (100, 0, 50) facing +Y (yaw 90); the controller's control rotation faces -X (yaw 180).
const FStyleCase StyleCases[] = {
    {"Default", TEXT("Default"), FVector::ZeroVector, FVector(100.0f, ACameraTestCameraManager::Distance, 50.0f),
     FRotator(0.0f, -90.0f, 0.0f)},
    {"AnyOtherName", TEXT("SideView"), FVector::ZeroVector,
     FVector(100.0f, ACameraTestCameraManager::Distance, 50.0f), FRotator(0.0f, -90.0f, 0.0f)},
    {"FirstPerson", TEXT("FirstPerson"), FVector::ZeroVector, FVector(100.0f, 0.0f, 50.0f),
     FRotator(0.0f, 90.0f, 0.0f)},
    {"ThirdPersonBehindTheTarget", TEXT("ThirdPerson"), FVector::ZeroVector, FVector(100.0f, -256.0f, 50.0f),
     FRotator(0.0f, 90.0f, 0.0f)},
    // The offset is in the view's frame: forward 10 is +Y here, up 100 stays up.
    {"ThirdPersonWithOffset", TEXT("ThirdPerson"), FVector(10.0f, 0.0f, 100.0f), FVector(100.0f, -246.0f, 150.0f),
     FRotator(0.0f, 90.0f, 0.0f)},
    {"FreeCamAlongTheControlRotation", TEXT("FreeCam"), FVector::ZeroVector, FVector(356.0f, 0.0f, 50.0f),
     FRotator(0.0f, 180.0f, 0.0f)},
    {"FreeCamDefault", TEXT("FreeCam_Default"), FVector::ZeroVector, FVector(356.0f, 0.0f, 50.0f),
     FRotator(0.0f, 180.0f, 0.0f)},
};
}

TEST_P(CameraStyleTest, NamedStylesGiveTheEnginesViewsAndOthersTheSubclasssView)
{
    const FStyleCase& Case = GetParam();
    ACameraTestPlayerController* Controller = World->SpawnActor<ACameraTestPlayerController>();
    ASSERT_NE(Controller, nullptr);
    APlayerCameraManager* Camera = Controller->PlayerCameraManager;
    ASSERT_NE(Camera, nullptr);
    ACameraTestTarget* Target =
        World->SpawnActor<ACameraTestTarget>(FVector(100.0f, 0.0f, 50.0f), FRotator(0.0f, 90.0f, 0.0f));
    Controller->SetControlRotation(FRotator(0.0f, 180.0f, 0.0f));
    Camera->SetViewTarget(Target);
    Camera->CameraStyle = FName(Case.Style);
    Camera->FreeCamOffset = Case.Offset;
    Camera->UpdateCamera(FixedStep);

    EXPECT_VECTOR_NEAR(Camera->GetCameraLocation(), Case.ExpectedLocation, 1e-2f);
    const FRotator Rotation = Camera->GetCameraRotation();
    EXPECT_NEAR(FRotator::NormalizeAxis(Rotation.Yaw - Case.ExpectedRotation.Yaw), 0.0f, 1e-3f);
    EXPECT_NEAR(Rotation.Pitch, Case.ExpectedRotation.Pitch, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Styles, CameraStyleTest, ::testing::ValuesIn(StyleCases),
                         [](const ::testing::TestParamInfo<FStyleCase>& Info) { return std::string(Info.param.Name); });
