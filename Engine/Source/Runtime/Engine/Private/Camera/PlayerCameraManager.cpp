/*
 * Works out the camera view of one player controller. UpdateCamera evaluates the current view
 * target, blends it with a pending one while a transition runs, stores the result in CameraCache
 * and moves this actor there. InitializeFor has to come first, since view targets fall back to
 * PCOwner. The location and rotation getters read the cache, so they answer with the view of the
 * latest update. For the locked field of view and ortho width, zero means unlocked.
 */
#include "Camera/PlayerCameraManager.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

namespace
{
const FName NAME_Default(TEXT("Default"));
const FName NAME_Fixed(TEXT("Fixed"));
const FName NAME_FirstPerson(TEXT("FirstPerson"));
const FName NAME_ThirdPerson(TEXT("ThirdPerson"));
const FName NAME_FreeCam(TEXT("FreeCam"));
const FName NAME_FreeCamDefault(TEXT("FreeCam_Default"));

// The view Alpha of the way from A to B (rotation the short way round).
FMinimalViewInfo BlendViews(const FMinimalViewInfo& A, const FMinimalViewInfo& B, float Alpha)
{
    // Fields not blended below, such as the ortho clip planes, keep A's value for every Alpha.
    FMinimalViewInfo Result = A;
    Result.Location = FMath::Lerp(A.Location, B.Location, Alpha);
    // Normalizing the difference picks the short way: from yaw 170 to -170 it turns -340 into 20,
    // so halfway is 180 rather than 0.
    Result.Rotation = A.Rotation + (B.Rotation - A.Rotation).GetNormalized() * Alpha;
    Result.FOV = FMath::Lerp(A.FOV, B.FOV, Alpha);
    Result.OrthoWidth = FMath::Lerp(A.OrthoWidth, B.OrthoWidth, Alpha);
    Result.AspectRatio = FMath::Lerp(A.AspectRatio, B.AspectRatio, Alpha);
    Result.PostProcessBlendWeight = FMath::Lerp(A.PostProcessBlendWeight, B.PostProcessBlendWeight, Alpha);
    // These have no in-between value, so they switch to B at the halfway point.
    if (Alpha >= 0.5f)
    {
        Result.ProjectionMode = B.ProjectionMode;
        Result.bConstrainAspectRatio = B.bConstrainAspectRatio;
        Result.PostProcessSettings = B.PostProcessSettings;
    }
    return Result;
}
}

float FViewTargetTransitionParams::GetBlendAlpha(float TimePct) const
{
    const float Pct = FMath::Clamp(TimePct, 0.0f, 1.0f);
    switch (BlendFunction)
    {
    case VTBlend_Linear:
        return Pct;
    case VTBlend_Cubic:
        // Starts and ends with zero slope: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays 0.5.
        return Pct * Pct * (3.0f - 2.0f * Pct);
    case VTBlend_EaseIn:
        return FMath::InterpEaseIn(0.0f, 1.0f, Pct, BlendExp);
    case VTBlend_EaseOut:
        return FMath::InterpEaseOut(0.0f, 1.0f, Pct, BlendExp);
    case VTBlend_EaseInOut:
        return FMath::InterpEaseInOut(0.0f, 1.0f, Pct, BlendExp);
    default:
        return Pct;
    }
}

// Keeps a live target as it is. One that is null or about to be destroyed is replaced by the
// controller's pawn, or by the controller itself if there is no usable pawn.
void FTViewTarget::CheckViewTarget(APlayerController* OwningController)
{
    check(OwningController != nullptr);
    if (Target != nullptr && !Target->IsPendingKillPending())
    {
        return;
    }
    APawn* Pawn = OwningController->GetPawn();
    AActor* Replacement = (Pawn != nullptr && !Pawn->IsPendingKillPending()) ? static_cast<AActor*>(Pawn)
                                                                             : OwningController;
    if (APlayerCameraManager* CameraManager = OwningController->PlayerCameraManager)
    {
        // Going through the manager also resets the aspect ratio fields of this target's view; the
        // other branch sets the target alone.
        CameraManager->AssignViewTarget(Replacement, *this);
    }
    else
    {
        Target = Replacement;
    }
}

APlayerCameraManager::APlayerCameraManager()
{
    InitDefaults();
}

APlayerCameraManager::APlayerCameraManager(const FObjectInitializer& ObjectInitializer)
    : AActor(ObjectInitializer)
{
    InitDefaults();
}

void APlayerCameraManager::InitDefaults()
{
    bIsOrthographic = false;
    bDefaultConstrainAspectRatio = false;
    bGameCameraCutThisFrame = false;
    bCameraCutSeenByUpdate = false;
    bHidden = true;
    bCanBeDamaged = false;
    CameraStyle = NAME_Default;
    // The view advances through calls to UpdateCamera, not through this actor's own tick.
    PrimaryActorTick.bCanEverTick = false;
    SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("TransformComponent")));
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
    check(PC != nullptr);
    CameraCache.POV.FOV = DefaultFOV;
    // Must be set before SetViewTarget, which checks it and uses it as the fallback target.
    PCOwner = PC;
    SetViewTarget(PC);
    // The first frame starts from the view target's place rather than the origin.
    UpdateCamera(0.0f);
}

// ---- View target ----

void APlayerCameraManager::SetViewTarget(AActor* NewViewTarget, FViewTargetTransitionParams TransitionParams)
{
    check(PCOwner != nullptr);
    AActor* NewTarget = NewViewTarget != nullptr ? NewViewTarget : PCOwner;
    // Dead targets are replaced first, so the comparison below is made against the actor really in
    // view.
    ViewTarget.CheckViewTarget(PCOwner);
    if (PendingViewTarget.Target != nullptr)
    {
        PendingViewTarget.CheckViewTarget(PCOwner);
    }

    if (NewTarget == ViewTarget.Target)
    {
        // Back to the target being left: the transition ends.
        PendingViewTarget.Target = nullptr;
        return;
    }
    if (TransitionParams.BlendTime > 0.0f)
    {
        // The blend starts from the view of the last frame.
        ViewTarget.POV = GetLastFrameCameraCachePOV();
        BlendTimeToGo = TransitionParams.BlendTime;
        // With bLockOutgoing set, the outgoing view stays frozen for the whole blend; otherwise
        // the next update evaluates ViewTarget again.
        BlendParams = TransitionParams;
        // Has no effect if NewTarget is already pending, but the blend time and parameters above
        // have then been restarted.
        AssignViewTarget(NewTarget, PendingViewTarget);
        PendingViewTarget.CheckViewTarget(PCOwner);
    }
    else
    {
        AssignViewTarget(NewTarget, ViewTarget);
        ViewTarget.CheckViewTarget(PCOwner);
        PendingViewTarget.Target = nullptr;
        BlendTimeToGo = 0.0f;
    }
}

void APlayerCameraManager::AssignViewTarget(AActor* NewTarget, FTViewTarget& VT)
{
    // An unchanged target keeps its view, including the aspect ratio fields that are reset below.
    if (NewTarget == nullptr || NewTarget == VT.Target)
    {
        return;
    }
    VT.Target = NewTarget;
    VT.POV.AspectRatio = DefaultAspectRatio;
    VT.POV.bConstrainAspectRatio = bDefaultConstrainAspectRatio;
}

AActor* APlayerCameraManager::GetViewTarget() const
{
    // During a transition the answer is the target being blended to, not the one being left.
    return PendingViewTarget.Target != nullptr ? PendingViewTarget.Target : ViewTarget.Target;
}

APawn* APlayerCameraManager::GetViewTargetPawn() const
{
    return Cast<APawn>(GetViewTarget());
}

// ---- Lens ----

void APlayerCameraManager::SetFOV(float NewFOV)
{
    LockedFOV = NewFOV;
}

void APlayerCameraManager::UnlockFOV()
{
    LockedFOV = 0.0f;
}

float APlayerCameraManager::GetFOVAngle() const
{
    // Unlocked, this is the field of view of the latest update, which may be partway through a
    // blend.
    return LockedFOV > 0.0f ? LockedFOV : CameraCache.POV.FOV;
}

void APlayerCameraManager::SetOrthoWidth(float OrthoWidth)
{
    LockedOrthoWidth = OrthoWidth;
}

void APlayerCameraManager::UnlockOrthoWidth()
{
    LockedOrthoWidth = 0.0f;
}

float APlayerCameraManager::GetOrthoWidth() const
{
    // Unlike the field of view, an unlocked width falls back to the default and not to the cached
    // view.
    return LockedOrthoWidth > 0.0f ? LockedOrthoWidth : DefaultOrthoWidth;
}

// ---- Update ----

void APlayerCameraManager::UpdateCamera(float DeltaTime)
{
    if (PCOwner == nullptr)
    {
        return;
    }
    // A cut flagged before an update lasts through that whole update and is cleared at the start
    // of the next one.
    if (bCameraCutSeenByUpdate)
    {
        bGameCameraCutThisFrame = false;
    }
    DoUpdateCamera(DeltaTime);
    bCameraCutSeenByUpdate = bGameCameraCutThisFrame;
}

void APlayerCameraManager::DoUpdateCamera(float DeltaTime)
{
    // The outgoing target is evaluated unless a transition is running that locks it; a locked one
    // contributes its stored view.
    if (PendingViewTarget.Target == nullptr || !BlendParams.bLockOutgoing)
    {
        ViewTarget.CheckViewTarget(PCOwner);
        UpdateViewTarget(ViewTarget, DeltaTime);
    }
    FMinimalViewInfo NewPOV = ViewTarget.POV;

    if (PendingViewTarget.Target != nullptr)
    {
        // Time is taken off before blending, so the first update of a transition already moves by
        // DeltaTime.
        BlendTimeToGo -= DeltaTime;
        PendingViewTarget.CheckViewTarget(PCOwner);
        UpdateViewTarget(PendingViewTarget, DeltaTime);
        if (BlendTimeToGo > 0.0f)
        {
            // With a BlendTime of 2 and 0.5 left this is (2 - 0.5) / 2 = 0.75. SetViewTarget makes
            // a target pending only for a BlendTime above zero, which keeps the divisor nonzero.
            const float TimePct = (BlendParams.BlendTime - BlendTimeToGo) / BlendParams.BlendTime;
            NewPOV = BlendViews(ViewTarget.POV, PendingViewTarget.POV, BlendParams.GetBlendAlpha(TimePct));
        }
        else
        {
            // The transition is over: the pending target becomes the view target.
            ViewTarget = PendingViewTarget;
            PendingViewTarget.Target = nullptr;
            BlendTimeToGo = 0.0f;
            NewPOV = ViewTarget.POV;
        }
    }

    FillCameraCache(NewPOV);
    SetActorLocationAndRotation(NewPOV.Location, NewPOV.Rotation);
}

void APlayerCameraManager::UpdateViewTarget(FTViewTarget& OutVT, float DeltaTime)
{
    // Copied before the reset below, because the fixed style puts it back.
    const FMinimalViewInfo PreviousPOV = OutVT.POV;

    OutVT.POV = FMinimalViewInfo();
    // The defaults are filled in first; the styles that follow the target then overwrite only
    // location and rotation.
    OutVT.POV.FOV = LockedFOV > 0.0f ? LockedFOV : DefaultFOV;
    OutVT.POV.OrthoWidth = GetOrthoWidth();
    OutVT.POV.AspectRatio = DefaultAspectRatio;
    OutVT.POV.bConstrainAspectRatio = bDefaultConstrainAspectRatio;
    OutVT.POV.ProjectionMode =
        bIsOrthographic ? ECameraProjectionMode::Orthographic : ECameraProjectionMode::Perspective;
    OutVT.POV.PostProcessBlendWeight = 1.0f;

    if (CameraStyle == NAME_Fixed)
    {
        // The camera stays where it was.
        OutVT.POV = PreviousPOV;
    }
    else if (CameraStyle == NAME_FirstPerson)
    {
        // Target is used without a null test here and in the next branch, so callers run
        // CheckViewTarget first.
        OutVT.Target->GetActorEyesViewPoint(OutVT.POV.Location, OutVT.POV.Rotation);
    }
    else if (CameraStyle == NAME_ThirdPerson || CameraStyle == NAME_FreeCam || CameraStyle == NAME_FreeCamDefault)
    {
        // Third person looks the way the target faces, while the free cameras follow the
        // controller's control rotation.
        const FRotator Rotation =
            CameraStyle == NAME_ThirdPerson ? OutVT.Target->GetActorRotation() : PCOwner->GetControlRotation();
        // The offset turns with the view, then the camera is pulled back along its own forward
        // direction. With zero rotation, no offset and a distance of 100, it sits at X - 100 from
        // the target.
        OutVT.POV.Location = OutVT.Target->GetActorLocation() + Rotation.RotateVector(FreeCamOffset)
            - Rotation.Vector() * FreeCamDistance;
        OutVT.POV.Rotation = Rotation;
    }
    else
    {
        UpdateViewTargetInternal(OutVT, DeltaTime);
    }
}

void APlayerCameraManager::UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime)
{
    if (OutVT.Target != nullptr)
    {
        // The target receives a view already holding the defaults, so whatever it does not set
        // keeps them.
        OutVT.Target->CalcCamera(DeltaTime, OutVT.POV);
    }
}

void APlayerCameraManager::FillCameraCache(const FMinimalViewInfo& NewInfo)
{
    const UWorld* World = GetWorld();
    const float Now = World != nullptr ? World->GetTimeSeconds() : 0.0f;
    // The cache of the previous frame is kept once per frame of game time.
    if (CameraCache.TimeStamp != Now)
    {
        // A second update at the same game time replaces only CameraCache, so the earlier frame's
        // view is not lost.
        LastFrameCameraCache = CameraCache;
    }
    CameraCache.POV = NewInfo;
    CameraCache.TimeStamp = Now;
}

// ---- Results ----

FVector APlayerCameraManager::GetCameraLocation() const
{
    return CameraCache.POV.Location;
}

FRotator APlayerCameraManager::GetCameraRotation() const
{
    return CameraCache.POV.Rotation;
}

void APlayerCameraManager::GetCameraViewPoint(FVector& OutCameraLoc, FRotator& OutCameraRot) const
{
    OutCameraLoc = CameraCache.POV.Location;
    OutCameraRot = CameraCache.POV.Rotation;
}
