#pragma once

// The event hub of the collect-cargo game: the per-match events plus cargo loaded and unloaded.

#include "CoreMinimal.h"
#include "Foundation/VQInGameEvents.h"
#include "VQInGameEvents_CollectCargo.generated.h"

class AVQPlayerController;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FCargoLoadedDelegate, AVQPlayerController*, PlayerController, int32,
                                             Amount);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FCargoUnloadedDelegate, AVQPlayerController*, PlayerController, int32,
                                             Amount);

UCLASS()
class UVQInGameEvents_CollectCargo : public UVQInGameEvents
{
    GENERATED_BODY()

public:
    UPROPERTY(BlueprintAssignable)
    FCargoLoadedDelegate OnCargoLoaded;

    UPROPERTY(BlueprintAssignable)
    FCargoUnloadedDelegate OnCargoUnloaded;
};
