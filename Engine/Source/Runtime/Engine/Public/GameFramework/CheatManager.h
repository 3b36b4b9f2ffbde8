#pragma once

// UCheatManager: the home of a player controller's cheat commands (exec functions found by the console after
// the controller's own). It lives inside its controller, which makes it when cheats are allowed.

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "UObject/Object.h"
#include "CheatManager.generated.h"

UCLASS(Within = PlayerController, Blueprintable)
class UCheatManager : public UObject
{
    GENERATED_BODY()

public:
    UCheatManager();
    explicit UCheatManager(const FObjectInitializer& ObjectInitializer);

    // The controller this cheat manager belongs to (its outer).
    APlayerController* GetOuterAPlayerController() const;

    // The controller's world.
    UWorld* GetWorld() const override;

    // Called by the controller once the cheat manager is made; raises ReceiveInitCheatManager.
    virtual void InitCheatManager();

    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveInitCheatManager();
};
