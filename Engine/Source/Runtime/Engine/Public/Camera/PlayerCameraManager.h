#pragma once

// APlayerCameraManager: the camera of one player controller. Each frame the controller calls UpdateCamera,
// which works out the point of view of the view target (an actor: the possessed pawn, or the controller
// itself), blends towards a pending view target while a transition runs, moves the manager to the result and
// keeps it as the camera cache that the view, deprojection and audio read. A subclass writes its own point of
// view in UpdateViewTargetInternal.

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "GameFramework/Actor.h"
#include "PlayerCameraManager.generated.h"

class APawn;
class APlayerController;

// How the view moves from the old view target to the new one during a transition.
UENUM(BlueprintType)
enum EViewTargetBlendFunction
{
    // A constant speed.
    VTBlend_Linear,
    // Slow at both ends.
    VTBlend_Cubic,
    // Slow at the start, by BlendExp.
    VTBlend_EaseIn,
    // Slow at the end, by BlendExp.
    VTBlend_EaseOut,
    // Slow at both ends, by BlendExp.
    VTBlend_EaseInOut,
    VTBlend_MAX,
};

USTRUCT(BlueprintType)
struct FViewTargetTransitionParams
{
    GENERATED_BODY()

    // Seconds the transition takes; 0 switches at once.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float BlendTime = 0.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TEnumAsByte<EViewTargetBlendFunction> BlendFunction = VTBlend_Cubic;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float BlendExp = 2.0f;

    // The old view target's view stays as it was when the transition began.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint32 bLockOutgoing : 1;

    FViewTargetTransitionParams()
        : bLockOutgoing(false)
    {
    }

    // The share of the new view (0 to 1) at TimePct (0 to 1) of the transition.
    float GetBlendAlpha(float TimePct) const;
};

// A view target and the point of view worked out for it.
USTRUCT(BlueprintType)
struct FTViewTarget
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    AActor* Target = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FMinimalViewInfo POV;

    // A target that is gone or being destroyed is replaced by the controller's pawn, or the controller.
    void CheckViewTarget(APlayerController* OwningController);
};

// The point of view the camera had at a time of the world.
USTRUCT()
struct FCameraCacheEntry
{
    GENERATED_BODY()

    UPROPERTY()
    float TimeStamp = 0.0f;

    UPROPERTY()
    FMinimalViewInfo POV;
};

UCLASS(NotPlaceable, Transient, BlueprintType, Blueprintable)
class APlayerCameraManager : public AActor
{
    GENERATED_BODY()

public:
    APlayerCameraManager();
    explicit APlayerCameraManager(const FObjectInitializer& ObjectInitializer);

    // ---- Owner ----

    // The controller that owns this camera (set by InitializeFor).
    UPROPERTY(Transient)
    APlayerController* PCOwner = nullptr;

    // Called by the controller that spawned this camera: remembers it and views through it (its pawn if any).
    virtual void InitializeFor(APlayerController* PC);
    APlayerController* GetOwningPlayerController() const { return PCOwner; }

    // ---- View target ----

    // Views NewViewTarget (the owning controller when null): at once for a zero blend time, else blending
    // from the last frame's view over the transition.
    virtual void SetViewTarget(AActor* NewViewTarget,
                               FViewTargetTransitionParams TransitionParams = FViewTargetTransitionParams());
    // The current view target (the pending one while a transition runs).
    AActor* GetViewTarget() const;
    APawn* GetViewTargetPawn() const;
    // The target being blended to; null when no transition runs.
    AActor* GetPendingViewTarget() const { return PendingViewTarget.Target; }

    UPROPERTY(Transient)
    FTViewTarget ViewTarget;

    UPROPERTY(Transient)
    FTViewTarget PendingViewTarget;

    // Seconds left of the running transition.
    float BlendTimeToGo = 0.0f;
    FViewTargetTransitionParams BlendParams;

    // ---- Lens ----

    // The field of view (degrees) and orthographic width each frame starts from.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float DefaultFOV = 90.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float DefaultOrthoWidth = 512.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float DefaultAspectRatio = 1.33333333f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bIsOrthographic : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bDefaultConstrainAspectRatio : 1;

    // The kind of camera ("Default"): "Fixed" keeps the last view; "FirstPerson" views through the target's eyes;
    // "ThirdPerson" stands FreeCamDistance behind the target along its rotation, "FreeCam" and "FreeCam_Default"
    // along the owner's control rotation. Any other style lets UpdateViewTargetInternal write the view.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FName CameraStyle;

    // How far behind its target the third-person and free cameras stand, and their offset in the view's frame.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FreeCamDistance = 256.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector FreeCamOffset = FVector::ZeroVector;

    // Holds the field of view (degrees) at FOV from the next update on, until UnlockFOV.
    UFUNCTION(BlueprintCallable)
    virtual void SetFOV(float NewFOV);
    virtual void UnlockFOV();
    // The field of view in use: the locked one if set, else that of the last update.
    UFUNCTION(BlueprintPure)
    virtual float GetFOVAngle() const;

    // Holds the orthographic width from the next update on, until UnlockOrthoWidth.
    UFUNCTION(BlueprintCallable)
    virtual void SetOrthoWidth(float OrthoWidth);
    virtual void UnlockOrthoWidth();
    // The orthographic width in use: the locked one if set, else DefaultOrthoWidth.
    UFUNCTION(BlueprintPure)
    virtual float GetOrthoWidth() const;
    UFUNCTION(BlueprintPure)
    virtual bool IsOrthographic() const { return bIsOrthographic; }

    // ---- Update ----

    // The controller's per-frame call: updates the view target (and a pending one), blends, moves the manager
    // to the view and stores it in the camera cache.
    virtual void UpdateCamera(float DeltaTime);

    // The camera cut flag: the view jumped (no motion blending). It holds through the next camera update
    // and is cleared as the update after that begins.
    UFUNCTION(BlueprintCallable)
    void SetGameCameraCutThisFrame() { bGameCameraCutThisFrame = true; }
    bool GetGameCameraCutThisFrame() const { return bGameCameraCutThisFrame; }

    // ---- Results ----

    UFUNCTION(BlueprintPure)
    FVector GetCameraLocation() const;
    UFUNCTION(BlueprintPure)
    FRotator GetCameraRotation() const;
    void GetCameraViewPoint(FVector& OutCameraLoc, FRotator& OutCameraRot) const;
    const FMinimalViewInfo& GetCameraCachePOV() const { return CameraCache.POV; }
    const FMinimalViewInfo& GetLastFrameCameraCachePOV() const { return LastFrameCameraCache.POV; }
    float GetCameraCacheTime() const { return CameraCache.TimeStamp; }

protected:
    // One frame of the camera: view targets, blend, cache.
    virtual void DoUpdateCamera(float DeltaTime);
    // Resets the target's point of view to this camera's lens, then lets the camera style or
    // UpdateViewTargetInternal write it, and moves the manager to it.
    virtual void UpdateViewTarget(FTViewTarget& OutVT, float DeltaTime);
    // Writes the point of view of OutVT.Target: by default the target's own camera (its active camera
    // component, else its eyes).
    virtual void UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime);
    // Makes NewTarget the target of VT with this camera's aspect ratio.
    void AssignViewTarget(AActor* NewTarget, FTViewTarget& VT);
    void FillCameraCache(const FMinimalViewInfo& NewInfo);

    UPROPERTY(Transient)
    FCameraCacheEntry CameraCache;

    UPROPERTY(Transient)
    FCameraCacheEntry LastFrameCameraCache;

    // The locked field of view and orthographic width; 0 when not locked.
    float LockedFOV = 0.0f;
    float LockedOrthoWidth = 0.0f;

    uint8 bGameCameraCutThisFrame : 1;

private:
    friend struct FTViewTarget;

    void InitDefaults();

    // The cut flag was set when the last update ran (it is cleared as the next one begins).
    uint8 bCameraCutSeenByUpdate : 1;
};
