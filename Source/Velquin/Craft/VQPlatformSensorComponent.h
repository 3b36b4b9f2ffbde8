#pragma once

// A box of the craft, attached in content below a landing gear, that reports each platform actor its box starts
// or stops overlapping. It keeps platform actors, not their components: the first component of a platform to
// overlap makes it sensed, the first to stop makes it no longer sensed.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Delegates/MulticastDelegate.h"
#include "VQPlatformSensorComponent.generated.h"

class AVQPlatformTemplate;
class UVQPlatformSensorComponent;

DECLARE_MULTICAST_DELEGATE_TwoParams(FPlatformSensorEvent, UVQPlatformSensorComponent*, AVQPlatformTemplate*);

UCLASS()
class UVQPlatformSensorComponent : public UBoxComponent
{
    GENERATED_BODY()

public:
    UVQPlatformSensorComponent();

    // Nudges the box down and back up, so that a platform it already overlaps as play begins is reported.
    void BeginPlay() override;

    const TArray<AVQPlatformTemplate*>& GetSensedPlatforms() const { return SensedPlatforms; }

    // (this sensor, the platform) as a platform starts or stops being sensed.
    FPlatformSensorEvent PlatformSensedEvent;
    FPlatformSensorEvent PlatformNoLongerSensedEvent;

private:
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* overlappedComponent, AActor* otherActor,
                        UPrimitiveComponent* otherComponent, int32 otherBodyIndex, bool fromSweep,
                        const FHitResult& sweepResult);

    UFUNCTION()
    void OnOverlapEnd(UPrimitiveComponent* overlappedComponent, AActor* otherActor, UPrimitiveComponent* otherComponent,
                      int32 otherBodyIndex);

    // The platforms the box overlaps now, each once.
    UPROPERTY()
    TArray<AVQPlatformTemplate*> SensedPlatforms;
};
