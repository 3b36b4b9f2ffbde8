#pragma once

// Angle arithmetic of the side-view game: play is in the X-Z plane, so an orientation in the plane is one
// angle in degrees (the pitch, read as facing forward along X). Angles are normalised to [0, 360) where they
// are compared.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintMathHelper.generated.h"

class AActor;

UCLASS()
class UVQBlueprintMathHelper : public UObject
{
    GENERATED_BODY()

public:
    // The rotation whose X axis points from start to target.
    UFUNCTION(BlueprintPure)
    static FRotator FindLookAtRotationY(const FVector& start, const FVector& target);

    UFUNCTION(BlueprintPure)
    static FRotator MakeRotFromX(const FVector& x);

    // The angle in [0, 360) (an angle just below 0 may round up to 360).
    UFUNCTION(BlueprintPure)
    static float NormalizeAngle(float angle);

    // Both normalised, the first minus the second (not wrapped).
    UFUNCTION(BlueprintPure)
    static float GetAngleDifference(float angle1, float angle2);

    // The distance around the circle, for angles in [0, 360].
    UFUNCTION(BlueprintPure)
    static float GetAngleDistance(float angle1, float angle2);

    // The angle when it lies in the arc from minAngle to maxAngle (through 0 when minAngle >= maxAngle), else
    // the nearer bound (maxAngle on a tie).
    UFUNCTION(BlueprintPure)
    static float GetAngleBetweenMinMaxOrNearest(float angle, float minAngle, float maxAngle);

    // min <= value <= max.
    UFUNCTION(BlueprintPure)
    static bool IsInsideRange(float value, float min, float max);

    // The play-plane angle of a rotation: the pitch, or 180 minus it when the rotation faces backwards along X.
    UFUNCTION(BlueprintPure)
    static float GetRealPitchFromRotator(const FRotator& rotator);

    // The signed turn in [-180, 180] that takes angle to targetAngle along the shorter arc.
    UFUNCTION(BlueprintPure)
    static float GetSmallestRotationNeeded(float angle, float targetAngle);

    // The turn that makes the actor's play-plane angle face the target (0 without both actors).
    UFUNCTION(BlueprintPure)
    static float GetSmallestRotationNeededToRotateTowardsActor(AActor* actor, AActor* target);
};
