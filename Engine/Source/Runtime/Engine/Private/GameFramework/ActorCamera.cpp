// AActor as a view target: the view a camera manager reads from it.

#include "Camera/CameraComponent.h"
#include "Camera/CameraTypes.h"
#include "GameFramework/Actor.h"

// The first active camera component fills the whole view. Without one, only location and rotation
// are written, so the field of view and the other settings in OutResult keep what the caller
// passed in.
void AActor::CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult)
{
    if (bFindCameraComponentWhenViewTarget)
    {
        TArray<UCameraComponent*> Cameras;
        GetComponents<UCameraComponent>(Cameras);
        for (UCameraComponent* Camera : Cameras)
        {
            if (Camera->IsActive())
            {
                Camera->GetCameraView(DeltaTime, OutResult);
                return;
            }
        }
    }
    GetActorEyesViewPoint(OutResult.Location, OutResult.Rotation);
}

void AActor::GetActorEyesViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    OutLocation = GetActorLocation();
    OutRotation = GetActorRotation();
}
