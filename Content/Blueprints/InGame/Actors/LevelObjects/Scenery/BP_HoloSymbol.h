#pragma once

// A hologram sign: a symbol that turns slowly about the vertical axis, at DegreesPerSecond.

#include "CoreMinimal.h"
#include "LevelObjects/VQHoloSymbol.h"
#include "BP_HoloSymbol.generated.h"

class UBillboardComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Scenery/BP_HoloSymbol"))
class ABP_HoloSymbol_C : public AVQHoloSymbol
{
    GENERATED_BODY()

public:
    ABP_HoloSymbol_C();

    void Tick(float DeltaSeconds) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float DegreesPerSecond = 45.0f;

protected:
    UPROPERTY(VisibleAnywhere)
    UBillboardComponent* Symbol = nullptr;
};
