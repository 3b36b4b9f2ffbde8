#pragma once

// The per-match event hub: multicast events that the match's native code raises and that scripts (widgets,
// level scripts, content) bind to. One hub per match, made by the in-game game mode; it exists only where
// that game mode does (the server or a standalone game).

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQInGameEvents.generated.h"

class AVQLandablePawnTemplate;
class AVQPickupTemplate;
class AVQPlatformTemplate;
class AVQPlayerController;
class AVQVelquinTemplate;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FPlayerVelquinSpawnedDelegate, AVQVelquinTemplate*, Velquin);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FInGameStateChangingDelegate, FName, CurrentState, FName, NextState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FInGameStateChangedDelegate, FName, PreviousState, FName, CurrentState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPawnLandedOnPlatformDelegate, AVQLandablePawnTemplate*, Pawn,
                                             AVQPlatformTemplate*, Platform);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPawnLiftedOffFromPlatformDelegate, AVQLandablePawnTemplate*, Pawn,
                                             AVQPlatformTemplate*, Platform);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FPickupPickedUpDelegate, AVQPlayerController*, PlayerController,
                                             AVQPickupTemplate*, Pickup);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FLandingGearExtendedDelegate, AVQLandablePawnTemplate*, Pawn);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FLandingGearRetractedDelegate, AVQLandablePawnTemplate*, Pawn);

UCLASS()
class UVQInGameEvents : public UObject
{
    GENERATED_BODY()

public:
    // A player's craft has been spawned.
    UPROPERTY(BlueprintAssignable)
    FPlayerVelquinSpawnedDelegate OnPlayerVelquinSpawned;

    // A match state is about to end (current, next).
    UPROPERTY(BlueprintAssignable)
    FInGameStateChangingDelegate OnInGameStateChanging;

    // A match state has begun (previous, current).
    UPROPERTY(BlueprintAssignable)
    FInGameStateChangedDelegate OnInGameStateChanged;

    UPROPERTY(BlueprintAssignable)
    FPawnLandedOnPlatformDelegate OnPawnLandedOnPlatform;

    UPROPERTY(BlueprintAssignable)
    FPawnLiftedOffFromPlatformDelegate OnPawnLiftedOffFromPlatform;

    UPROPERTY(BlueprintAssignable)
    FPickupPickedUpDelegate OnPickupPickedUp;

    UPROPERTY(BlueprintAssignable)
    FLandingGearExtendedDelegate OnLandingGearExtended;

    UPROPERTY(BlueprintAssignable)
    FLandingGearRetractedDelegate OnLandingGearRetracted;
};
