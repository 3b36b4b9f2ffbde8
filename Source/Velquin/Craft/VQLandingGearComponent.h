#pragma once

// The craft's landing gear: shows the gear state the pawn pushes to it and keeps the platforms its sensors
// report, one entry per report. It binds itself to every platform sensor attached below it and tells a platform
// when its pawn landed on it or lifted off.

#include "CoreMinimal.h"
#include "Components/SkeletalMeshComponent.h"
#include "Delegates/DelegateHandle.h"
#include "VQLandingGearComponent.generated.h"

class AVQLandablePawnTemplate;
class AVQPlatformTemplate;
class UVQLandingGearComponent;
class UVQPlatformSensorComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FIsLandedChangedDelegate, UVQLandingGearComponent*, LandingGear, bool,
                                             IsLanded);

UCLASS()
class UVQLandingGearComponent : public USkeletalMeshComponent
{
    GENERATED_BODY()

public:
    // Raised when the platform list turns from empty to non-empty or back.
    UPROPERTY(BlueprintAssignable)
    FIsLandedChangedDelegate OnIsLandedChanged;

    UFUNCTION(BlueprintCallable)
    TArray<AVQPlatformTemplate*> GetLandedOnPlatforms() const { return LandedOnPlatforms; }

    UFUNCTION(BlueprintCallable)
    bool IsLanded() const { return !LandedOnPlatforms.IsEmpty(); }

    UFUNCTION(BlueprintCallable)
    bool IsLandingGearExtended() const { return IsExtended; }

    // Stores the shown state only.
    UFUNCTION(BlueprintCallable)
    void SetIsLandingGearExtended(bool isLandingGearExtended) { IsExtended = isLandingGearExtended; }

    UFUNCTION(BlueprintCallable)
    void ToggleLandingGear() { IsExtended = !IsExtended; }

    // Tells every listed platform that still lists the pawn that it lifted off, then detaches. The gear keeps
    // its list.
    void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules) override;

protected:
    // Binds the sensors that content attached below the gear in its constructor.
    void OnRegister() override;
    void OnChildAttached(USceneComponent* ChildComponent) override;
    void OnChildDetached(USceneComponent* ChildComponent) override;

private:
    // A sensor of this gear began or stopped sensing a platform.
    UFUNCTION()
    void OnPlatformSensed(UVQPlatformSensorComponent* sensorComponent, AVQPlatformTemplate* platform);
    UFUNCTION()
    void OnPlatformNoLongerSensed(UVQPlatformSensorComponent* sensorComponent, AVQPlatformTemplate* platform);

    // Binds a sensor's two events, once.
    void BindSensor(USceneComponent* Child);
    // The pawn that owns the gear; none on another actor.
    AVQLandablePawnTemplate* GetPawn() const;

    // The gear state as this gear shows it: a copy of the pawn's flag, pushed by the pawn.
    UPROPERTY()
    bool IsExtended = false;

    UPROPERTY()
    TArray<AVQPlatformTemplate*> LandedOnPlatforms;

    TMap<UVQPlatformSensorComponent*, FDelegateHandle> PlatformSensedHandles;
    TMap<UVQPlatformSensorComponent*, FDelegateHandle> PlatformNoLongerSensedHandles;
};
