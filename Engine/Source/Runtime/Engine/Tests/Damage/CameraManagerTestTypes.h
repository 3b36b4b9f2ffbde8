#pragma once

// A camera manager that writes its own view, a controller that uses it (and a recording cheat manager), cheats
// bound to that controller, and a view target with a camera component, for the camera and cheat manager tests.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/PlayerController.h"
#include "CameraManagerTestTypes.generated.h"

class UCameraComponent;

// Views its target from 4000 units along +Y, looking back along -Y, with eye adaptation held.
UCLASS()
class ACameraTestCameraManager : public APlayerCameraManager
{
    GENERATED_BODY()

public:
    static constexpr float Distance = 4000.0f;

protected:
    void UpdateViewTargetInternal(FTViewTarget& OutVT, float DeltaTime) override;
};

// Counts its initialisations.
UCLASS()
class UCameraTestCheatManager : public UCheatManager
{
    GENERATED_BODY()

public:
    int32 InitCount = 0;

protected:
    void ReceiveInitCheatManager_Implementation() override;
};

// A controller with the test camera manager and cheat manager classes.
UCLASS()
class ACameraTestPlayerController : public APlayerController
{
    GENERATED_BODY()

public:
    ACameraTestPlayerController();
};

// Cheats that may live only inside the test controller.
UCLASS(Within = CameraTestPlayerController)
class UCameraTestOwnControllerCheatManager : public UCheatManager
{
    GENERATED_BODY()
};

// A script-like subclass of those cheats that names no Within of its own.
UCLASS()
class UCameraTestOwnControllerCheatManagerChild : public UCameraTestOwnControllerCheatManager
{
    GENERATED_BODY()
};

// A view target with a camera component 100 units above its root, inactive unless a test turns it on.
UCLASS()
class ACameraTestTarget : public AActor
{
    GENERATED_BODY()

public:
    ACameraTestTarget();

    UPROPERTY()
    UCameraComponent* Camera = nullptr;
};
