/*
 * Recomputes the framing from the bounding box on each view update, so boundaries that move or
 * grow stay framed. BeginPlay looks the boundaries up once; an update then lets the base class run
 * first and overwrites its location and rotation.
 */
#include "MatchFlow/VQPlayerCameraManagerFixedCamera.h"

#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "LevelObjects/VQMapBoundaries.h"

AVQPlayerCameraManagerFixedCamera::AVQPlayerCameraManagerFixedCamera()
{
    DisableEyeAdaption = true;
}

void AVQPlayerCameraManagerFixedCamera::BeginPlay()
{
    Super::BeginPlay();
    for (TActorIterator<AVQMapBoundaries> It(GetWorld()); It; ++It)
    {
        MapBoundaries = *It;
    }
}

void AVQPlayerCameraManagerFixedCamera::UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime)
{
    Super::UpdateViewTargetInternal(OutVT, DeltaTime);
    if (MapBoundaries == nullptr)
    {
        return;
    }

    const FBox Box = MapBoundaries->GetComponentsBoundingBox(true);
    const FVector Center = (Box.Min + Box.Max) * 0.5f;
    // The default yaw of -90 looks along -Y, so this backward vector becomes (0, 1, 0) and the
    // camera stands 4000 units on the +Y side of the centre.
    const FVector Direction = CameraFixedRotation.RotateVector(FVector(-1.0f, 0.0f, 0.0f));
    if (IsOrthographic())
    {
        DefaultOrthoWidth = GetFittedOrthoWidth(Box);
        SetOrthoWidth(DefaultOrthoWidth);
    }
    OutVT.POV.Location = Center + Direction * CameraFixedDistanceFromMapBoundariesCenter;
    OutVT.POV.Rotation = CameraFixedRotation;
}

float AVQPlayerCameraManagerFixedCamera::GetFittedOrthoWidth(const FBox& Box) const
{
    const float Width = Box.Max.X - Box.Min.X;
    int32 ViewportWidth = 0;
    int32 ViewportHeight = 0;
    if (const APlayerController* Owner = GetOwningPlayerController())
    {
        Owner->GetViewportSize(ViewportWidth, ViewportHeight);
    }
    // Without a viewport (a server, a headless run) there is no aspect ratio to fit.
    if (ViewportWidth <= 0 || ViewportHeight <= 0)
    {
        return Width;
    }
    // A box 4000 wide and 3000 high in a 1920 by 1080 viewport needs 3000 * 1.78 = 5333 units of
    // width to show its full height, so 5333 is returned instead of 4000.
    const float Fitted =
        (Box.Max.Z - Box.Min.Z) * (static_cast<float>(ViewportWidth) / static_cast<float>(ViewportHeight));
    return Width < Fitted ? Fitted : Width;
}
