#pragma once

// A component that plays a particle system. Headless no particles exist: the component holds its template and
// its active state; a run of a non-looping system ends after the system's duration of ticks, and deactivating
// ends a run at once. A component with bAutoDestroy destroys itself when its run ends.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ParticleSystemComponent.generated.h"

class UParticleSystem;
class UParticleSystemComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FParticleSystemFinished, UParticleSystemComponent*, PSystem);

UCLASS(BlueprintType)
class UParticleSystemComponent : public UPrimitiveComponent
{
    GENERATED_BODY()

public:
    UParticleSystemComponent();
    explicit UParticleSystemComponent(const FObjectInitializer& ObjectInitializer);

    // A new template restarts a running system with it.
    UFUNCTION(BlueprintCallable)
    void SetTemplate(UParticleSystem* NewTemplate);

    // Starts a run (again from the beginning when already running).
    UFUNCTION(BlueprintCallable)
    void ActivateSystem(bool bFlagAsJustAttached = false);
    // Ends the run.
    UFUNCTION(BlueprintCallable)
    void DeactivateSystem();

    void Activate(bool bReset = false) override;
    void Deactivate() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Seconds since the run began.
    float GetRunTime() const { return RunTime; }

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    UParticleSystem* Template = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bAutoDestroy : 1;

    // Raised when a run ends (by its duration or by deactivation).
    UPROPERTY(BlueprintAssignable)
    FParticleSystemFinished OnSystemFinished;

private:
    void FinishRun();

    float RunTime = 0.0f;
};
