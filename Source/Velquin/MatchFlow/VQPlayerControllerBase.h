#pragma once

// The base of every player controller of the game: the audio listener follows the possessed pawn, and scripts
// get the controller's world.

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "VQPlayerControllerBase.generated.h"

UCLASS()
class AVQPlayerControllerBase : public APlayerController
{
    GENERATED_BODY()

public:
    // The engine's possession (with authority only), then the audio listener moves to the pawn's root
    // component, also where the engine refused the possession.
    void Possess(APawn* PawnToPossess) override;

    UFUNCTION(BlueprintPure)
    UWorld* GetWorldFromBlueprint() const;
};
