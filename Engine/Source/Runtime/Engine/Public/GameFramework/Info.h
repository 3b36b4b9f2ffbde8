#pragma once

// AInfo: an actor with no place and no look, that holds state or rules (game mode, game state, world
// settings, team state...).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

UCLASS(Abstract, NotPlaceable)
class AInfo : public AActor
{
    GENERATED_BODY()

public:
    AInfo();
    explicit AInfo(const FObjectInitializer& ObjectInitializer);
};
