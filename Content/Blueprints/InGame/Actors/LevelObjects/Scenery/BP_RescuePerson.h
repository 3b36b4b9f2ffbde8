#pragma once

// A stranded person: the first player's craft that comes close rescues them, and they vanish from the map.

#include "CoreMinimal.h"
#include "LevelObjects/VQRescuePersonTemplate.h"
#include "BP_RescuePerson.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Scenery/BP_RescuePerson"))
class ABP_RescuePerson_C : public AVQRescuePersonTemplate
{
    GENERATED_BODY()

public:
    ABP_RescuePerson_C();

    void NotifyActorBeginOverlap(AActor* OtherActor) override;
    void Rescue_Implementation() override;

    bool GetIsRescued() const { return IsRescued; }

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Volume = nullptr;

    UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly)
    bool IsRescued = false;
};
