#pragma once

// A person waiting in a map to be rescued; content decides what rescuing shows and when it happens.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "VQRescuePersonTemplate.generated.h"

UCLASS()
class AVQRescuePersonTemplate : public AActor
{
    GENERATED_BODY()

public:
    // Replicated; ticks (the engine's tick only).
    AVQRescuePersonTemplate();

    // A hook for content; nothing native raises it and its native body does nothing.
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void Rescue();
    virtual void Rescue_Implementation();
};
