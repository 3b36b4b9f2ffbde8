#pragma once

// A sliding door: a solid box that slides up by OpenHeight when it opens and back down when it closes, taking
// OpenDurationSeconds for either motion. It sets the door's two flags as the motion starts and ends: opening
// (moving, not yet open), open, closing (moving, still open), closed. A motion asked for during the other one
// turns back from where the door is.

#include "CoreMinimal.h"
#include "LevelObjects/VQDoorTemplate.h"
#include "BP_Door.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Walls/BP_Door"))
class ABP_Door_C : public AVQDoorTemplate
{
    GENERATED_BODY()

public:
    ABP_Door_C();

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OpenHeight = 300.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float OpenDurationSeconds = 1.0f;

protected:
    void OnOpenDoor_Implementation() override;
    void OnCloseDoor_Implementation() override;

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Body = nullptr;

private:
    // Starts the motion towards the open (1) or closed (0) position.
    void StartMotion(bool bOpening);

    FVector ClosedLocation = FVector::ZeroVector;
    // 0 closed, 1 open.
    float OpenFraction = 0.0f;
    bool bMovingOpen = false;
};
