#pragma once

// The box that marks a map's playable area. On the server, every craft that is outside the box by more than a
// margin is dealt damage equal to its remaining health, frame after frame while it stays outside; scripts ask
// whether a point lies inside. The bounds are the world box around every registered primitive of the actor
// (the box itself for the native class).

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "Math/Box.h"
#include "VQMapBoundaries.generated.h"

class UBoxComponent;

UCLASS()
class AVQMapBoundaries : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    // Replicated and ticking; the box is the root.
    AVQMapBoundaries();

    // Deals the crafts outside the grown bounds their remaining health. Server only; the engine's actor tick
    // (and with it the script tick) does not run.
    void Tick(float DeltaSeconds) override;
    // The box collides with nothing and takes its size once, here.
    void PostInitializeComponents() override;

    // Both ends count as inside; includeGrace grows the bounds by DestroyVelquinGrace on each side.
    UFUNCTION(BlueprintPure)
    bool IsInsideMapBoundaries(FVector location, bool includeGrace) const;

    UBoxComponent* GetBoxComponent() const { return BoxComponent; }

    // When not 0, the box's half-size is this factor times (1920, 100, 1080).
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float ScaleFromDefault = 1.0f;

    // The box's half-size when ScaleFromDefault is 0.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector ManualBounds = FVector(1920.0f, 100.0f, 1080.0f);

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool DestroyVelquinOutsideBoundaries = true;

    // Margin per axis, on each side, before a craft counts as outside.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector DestroyVelquinGrace = FVector(250.0f, 250.0f, 250.0f);

protected:
    UPROPERTY()
    UBoxComponent* BoxComponent = nullptr;

    // Sizes the box from ScaleFromDefault or ManualBounds.
    void UpdateBoxExtent();

private:
    // The world box around the bounds of every registered primitive component, colliding or not, grown by the
    // grace when asked.
    FBox GetBounds(bool includeGrace) const;
};
