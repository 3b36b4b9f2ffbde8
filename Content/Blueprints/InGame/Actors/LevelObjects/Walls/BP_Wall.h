#pragma once

// A plain wall block: one solid box, sized per placement through the box's extent (or the actor's scale).

#include "CoreMinimal.h"
#include "LevelObjects/VQWallTemplate.h"
#include "BP_Wall.generated.h"

class UBoxComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/LevelObjects/Walls/BP_Wall"))
class ABP_Wall_C : public AVQWallTemplate
{
    GENERATED_BODY()

public:
    ABP_Wall_C();

    UBoxComponent* GetBody() const { return Body; }

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* Body = nullptr;
};
