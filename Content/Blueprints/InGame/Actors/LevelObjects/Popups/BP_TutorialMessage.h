#pragma once

// A tutorial page: its lines show once, pausing the match until the player dismisses them with the respawn
// key; either at the start of play (ShowAtBeginPlay) or when the local player's craft first enters its volume.

#include "CoreMinimal.h"
#include "LevelObjects/VQPopupMessage_Tutorial.h"
#include "BP_TutorialMessage.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Popups/BP_TutorialMessage"))
class ABP_TutorialMessage_C : public AVQPopupMessage_Tutorial
{
    GENERATED_BODY()

public:
    ABP_TutorialMessage_C();

    void BeginPlay() override;
    void NotifyActorBeginOverlap(AActor* OtherActor) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool ShowAtBeginPlay = false;

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Volume = nullptr;

private:
    // Shows the page unless it was shown before.
    void ShowOnce();

    bool bWasShown = false;
};
