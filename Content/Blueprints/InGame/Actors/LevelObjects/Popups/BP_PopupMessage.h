#pragma once

// A hint in the map: its text shows while the local player's craft is inside the marker's volume and goes away
// when the craft leaves it. It does not pause the match.

#include "CoreMinimal.h"
#include "LevelObjects/VQPopupMessageTemplate.h"
#include "BP_PopupMessage.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Popups/BP_PopupMessage"))
class ABP_PopupMessage_C : public AVQPopupMessageTemplate
{
    GENERATED_BODY()

public:
    ABP_PopupMessage_C();

    void NotifyActorBeginOverlap(AActor* OtherActor) override;
    void NotifyActorEndOverlap(AActor* OtherActor) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FText MessageText;

protected:
    void InitWidget() override;

    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Volume = nullptr;
};
