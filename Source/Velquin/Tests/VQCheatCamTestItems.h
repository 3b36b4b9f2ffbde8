#pragma once

// Test classes of the cheat and camera tests: script map collections for the progress cheat (one abstract),
// content cheats built on the in-game cheats, a camera whose two post-process switches the test sets, and a view
// target whose camera component brings its own post-process blend.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Maps/VQMapCollection.h"
#include "MatchFlow/VQCheatManager_InGame.h"
#include "MatchFlow/VQPlayerCameraManager.h"
#include "VQCheatCamTestItems.generated.h"

class UCameraComponent;

UCLASS(meta = (ContentPackage = "/Game/Tests/Cheats/BP_CheatTestCollectionAlpha"))
class UBP_CheatTestCollectionAlpha_C : public UVQMapCollection
{
    GENERATED_BODY()

public:
    UBP_CheatTestCollectionAlpha_C();
};

UCLASS(meta = (ContentPackage = "/Game/Tests/Cheats/BP_CheatTestCollectionBeta"))
class UBP_CheatTestCollectionBeta_C : public UVQMapCollection
{
    GENERATED_BODY()

public:
    UBP_CheatTestCollectionBeta_C();
};

// An abstract collection is never a match, whatever its name ("Ghost").
UCLASS(Abstract, meta = (ContentPackage = "/Game/Tests/Cheats/BP_CheatTestCollectionGhost"))
class UBP_CheatTestCollectionGhost_C : public UVQMapCollection
{
    GENERATED_BODY()

public:
    UBP_CheatTestCollectionGhost_C();
};

// Cheats of content built on the in-game cheats, naming no Within of their own.
UCLASS()
class UVQCheatTestInGameCheats : public UVQCheatManager_InGame
{
    GENERATED_BODY()
};

UCLASS()
class AVQCameraTestSwitchCamera : public AVQPlayerCameraManager
{
    GENERATED_BODY()

public:
    void SetSwitches(bool bEyeAdaption, bool bLensFlares)
    {
        DisableEyeAdaption = bEyeAdaption;
        DisableLensFlares = bLensFlares;
    }
};

// An active camera component with a post-process blend of 0.25: auto-exposure minimum 0.5 and lens flares 0.7,
// both overridden.
UCLASS()
class AVQCameraTestViewTarget : public AActor
{
    GENERATED_BODY()

public:
    AVQCameraTestViewTarget();

    UPROPERTY()
    UCameraComponent* Camera = nullptr;
};
