// Screen and world: a viewport position becomes a point on the camera's near plane and a direction
// (orthographic and perspective views), back again, and the hit under a screen position.

#include "FrameworkTestFixture.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/GameViewportClient.h"
#include "Engine/HitResult.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerStart.h"

namespace
{
// Slack for float rounding. FVector::Equals applies it to each component on its own, in world
// units for points and as a fraction for unit directions.
constexpr float Tolerance = 1.0e-3f;

bool Near(const FVector& A, const FVector& B)
{
    return A.Equals(B, Tolerance);
}

class FrameworkDeprojectionTest : public FFrameworkTest
{
protected:
    void SetUp() override
    {
        FFrameworkTest::SetUp();
        // The builder runs while the map is being made, so Eye and Block are set once BootPlayMap
        // returns. The late-start mode keeps the match waiting, so no player pawn is spawned that
        // would take over the view.
        BootPlayMap(AFwLateStartGameMode::StaticClass(), [this](UWorld& World) {
            // The camera looks along -Y at the X-Z plane from Y = 1000.
            Eye = World.SpawnActor<APlayerStart>(FVector(0.0f, 1000.0f, 0.0f), FRotator(0.0f, -90.0f, 0.0f));
            Block = World.SpawnActor<AFwBlockingBox>(FVector(200.0f, 0.0f, 100.0f), FRotator::ZeroRotator);
        });
        Controller = FirstController();
        ASSERT_NE(Controller, nullptr);
        Viewport = GameInstance()->GetFirstGamePlayer()->ViewportClient;
        ASSERT_NE(Viewport, nullptr);
        // The expected values in these tests rest on this size: the centre is pixel (640, 360) and
        // the aspect ratio is 16:9.
        Viewport->SetViewportSize(1280, 720);
        ASSERT_NE(Controller->PlayerCameraManager, nullptr);
    }

    // Points the camera at Eye's view with round numbers. An orthographic width of 1280 over 1280
    // pixels makes one pixel one world unit, and a 90 degree field of view makes half the view's
    // width equal to the distance. UpdateCamera comes last because it computes the view from the
    // settings above it, and it does so without ticking a frame.
    void View(bool bOrthographic)
    {
        APlayerCameraManager* Camera = Controller->PlayerCameraManager;
        Camera->bIsOrthographic = bOrthographic;
        Camera->DefaultOrthoWidth = 1280.0f;
        Camera->DefaultFOV = 90.0f;
        Camera->SetViewTarget(Eye);
        Camera->UpdateCamera(0.0f);
    }

    // Eye and Block are actors of the played world, which owns them; these pointers only refer to
    // them.
    APlayerStart* Eye = nullptr;
    AFwBlockingBox* Block = nullptr;
    APlayerController* Controller = nullptr;
    UGameViewportClient* Viewport = nullptr;
};
}

TEST_F(FrameworkDeprojectionTest, ScreenPositionsBecomeNearPlanePointsAndDirections)
{
    struct FCase
    {
        const char* Name;
        bool bOrthographic;
        FVector2D Screen;
        FVector Location;
        FVector Direction;
    };
    // One over the square root of two: at 90 degrees the right edge is 45 degrees off the view
    // axis, so both components of its direction have this size.
    const float Diagonal = 0.70710678f;
    // Facing -Y, screen right is +X and screen up is +Z. Orthographic: pixel (960, 540) is 320
    // right of and 180 below the centre, giving X 320 and Z -180. Perspective: points lie 10 units
    // ahead, at Y 990, so the right edge is at X 10 and the top edge at Z 10 * 360 / 640 = 5.625.
    const FCase Cases[] = {
        {"orthographic centre", true, FVector2D(640.0f, 360.0f), FVector(0.0f, 1000.0f, 0.0f),
         FVector(0.0f, -1.0f, 0.0f)},
        {"orthographic top left", true, FVector2D(0.0f, 0.0f), FVector(-640.0f, 1000.0f, 360.0f),
         FVector(0.0f, -1.0f, 0.0f)},
        {"orthographic lower right", true, FVector2D(960.0f, 540.0f), FVector(320.0f, 1000.0f, -180.0f),
         FVector(0.0f, -1.0f, 0.0f)},
        {"perspective centre", false, FVector2D(640.0f, 360.0f), FVector(0.0f, 990.0f, 0.0f),
         FVector(0.0f, -1.0f, 0.0f)},
        {"perspective right edge", false, FVector2D(1280.0f, 360.0f), FVector(10.0f, 990.0f, 0.0f),
         FVector(Diagonal, -Diagonal, 0.0f)},
        {"perspective top edge", false, FVector2D(640.0f, 0.0f), FVector(0.0f, 990.0f, 5.625f),
         FVector(0.0f, -1.0f, 0.5625f).GetSafeNormal()},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        View(Case.bOrthographic);
        FVector Location;
        FVector Direction;
        ASSERT_TRUE(Controller->DeprojectScreenPositionToWorld(Case.Screen.X, Case.Screen.Y, Location, Direction));
        EXPECT_TRUE(Near(Location, Case.Location)) << Location.X << " " << Location.Y << " " << Location.Z;
        EXPECT_TRUE(Near(Direction, Case.Direction)) << Direction.X << " " << Direction.Y << " " << Direction.Z;

        // A point along the ray shows at the same pixel.
        FVector2D Back;
        // Projecting is the inverse of deprojecting, so going 500 units down the ray must not move
        // the pixel. The tolerance here is in pixels, not world units.
        ASSERT_TRUE(Controller->ProjectWorldLocationToScreen(Location + Direction * 500.0f, Back));
        EXPECT_NEAR(Back.X, Case.Screen.X, 1.0e-2f);
        EXPECT_NEAR(Back.Y, Case.Screen.Y, 1.0e-2f);
    }
}

TEST_F(FrameworkDeprojectionTest, TheMousePositionIsDeprojectedOnlyWhileTheMouseIsOverTheViewport)
{
    View(true);
    FVector Location;
    FVector Direction;
    float X = 0.0f;
    float Y = 0.0f;
    // No mouse position has been given to the viewport yet, so both queries fail.
    EXPECT_FALSE(Controller->GetMousePosition(X, Y));
    EXPECT_FALSE(Controller->DeprojectMousePositionToWorld(Location, Direction));

    Viewport->SetMousePosition(FVector2D(320.0f, 180.0f));
    ASSERT_TRUE(Controller->GetMousePosition(X, Y));
    EXPECT_FLOAT_EQ(X, 320.0f);
    EXPECT_FLOAT_EQ(Y, 180.0f);
    ASSERT_TRUE(Controller->DeprojectMousePositionToWorld(Location, Direction));
    // Pixel (320, 180) is 320 left of and 180 above the centre, at one unit per pixel.
    EXPECT_TRUE(Near(Location, FVector(-320.0f, 1000.0f, 180.0f)));

    Viewport->ClearMousePosition();
    EXPECT_FALSE(Controller->DeprojectMousePositionToWorld(Location, Direction));
}

TEST_F(FrameworkDeprojectionTest, PointsBehindAPerspectiveCameraAreNotOnTheScreen)
{
    View(false);
    FVector2D Screen;
    // The camera is at Y 1000 and looks along -Y, so Y 2000 lies 1000 units behind it, while the
    // origin lies 1000 units ahead. Both are on the view axis, so only the side of the camera
    // differs.
    EXPECT_FALSE(Controller->ProjectWorldLocationToScreen(FVector(0.0f, 2000.0f, 0.0f), Screen));
    EXPECT_TRUE(Controller->ProjectWorldLocationToScreen(FVector(0.0f, 0.0f, 0.0f), Screen));
}

TEST_F(FrameworkDeprojectionTest, TheHitUnderAScreenPositionIsTheFirstBlockAlongItsRay)
{
    View(true);
    // The box spans X 150..250 and Z 50..150: pixel (840, 260) is over its centre.
    FHitResult Hit;
    // 840 - 640 = 200 and 360 - 260 = 100, which are the X and Z of the box. The ray starts at Y
    // 1000 and meets the box's near face at Y 50.
    ASSERT_TRUE(Controller->GetHitResultAtScreenPosition(FVector2D(840.0f, 260.0f), ECC_Visibility, false, Hit));
    EXPECT_EQ(Hit.GetActor(), Block);
    EXPECT_TRUE(Hit.bBlockingHit);

    FHitResult Miss;
    // This pixel maps to X -540 and Z -240, well outside the box, and nothing else blocks there. A
    // miss leaves the hit without an actor.
    EXPECT_FALSE(Controller->GetHitResultAtScreenPosition(FVector2D(100.0f, 600.0f), ECC_Visibility, false, Miss));
    EXPECT_EQ(Miss.GetActor(), nullptr);
}
