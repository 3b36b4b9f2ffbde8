#pragma once

// The visible side of a thruster: scripts react to it starting and stopping firing.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "VQThrusterTemplate.generated.h"

UCLASS()
class AVQThrusterTemplate : public AActor
{
    GENERATED_BODY()

public:
    AVQThrusterTemplate();

    UFUNCTION(BlueprintNativeEvent)
    void FiringThrusterStarted();
    virtual void FiringThrusterStarted_Implementation();

    UFUNCTION(BlueprintNativeEvent)
    void FiringThrusterStopped();
    virtual void FiringThrusterStopped_Implementation();
};
