#pragma once

// Test classes of the platforms: a cargo craft with one landing gear and two platform sensors below it, platforms
// of each kind with a box body whose handlers log and may run a test's script, a platform of two boxes, a wall
// that is no platform, a sensor whose content switched overlap events off, an indicator the test configures and
// a listener of the hub's platform and cargo events.

#include "CoreMinimal.h"
#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "Craft/VQPlatformSensorComponent.h"
#include "GameFramework/Actor.h"
#include "LevelObjects/VQCargoDestinationPlatformTemplate.h"
#include "LevelObjects/VQCargoIndicatorComponent.h"
#include "LevelObjects/VQCargoSourcePlatformTemplate.h"
#include "LevelObjects/VQFuelPlatformTemplate.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "UObject/Object.h"
#include <functional>

#include "VQPlatformTestItems.generated.h"

class UBoxComponent;
class UVQInGameEvents;
class UVQLandingGearComponent;

// A cargo craft on a capsule that neither falls nor simulates, with fuel use off, a gear below the capsule and
// two sensors of 10 x 10 x 10 below the gear, 20 to the back ("BackSensor") and 20 to the front ("FrontSensor").
// The gear's landed changes are logged: "landed <bool>".
UCLASS()
class AVQPlatformTestCraft : public AVQCargoTransportingPawnTemplate
{
    GENERATED_BODY()

public:
    AVQPlatformTestCraft();

    void SetFuel(float Value) { RemainingFuel = Value; }
    void SetHold(float Total, float Used)
    {
        TotalCargoSpace = Total;
        UsedCargoSpace = Used;
    }
    float GetUsedCargoSpaceValue() const { return UsedCargoSpace; }

    UFUNCTION()
    void HeardIsLandedChanged(UVQLandingGearComponent* LandingGear, bool bIsLanded);

    UPROPERTY()
    UVQLandingGearComponent* Gear = nullptr;

    UPROPERTY()
    UVQPlatformSensorComponent* BackSensor = nullptr;

    UPROPERTY()
    UVQPlatformSensorComponent* FrontSensor = nullptr;

    TArray<FString> Log;
};

// A gear on an actor that is no landable pawn, with one sensor below it.
UCLASS()
class AVQPlatformTestGearHolder : public AActor
{
    GENERATED_BODY()

public:
    AVQPlatformTestGearHolder();

    UPROPERTY()
    UVQLandingGearComponent* Gear = nullptr;
};

// A sensor whose content switched its overlap events off.
UCLASS()
class UVQPlatformTestQuietSensor : public UVQPlatformSensorComponent
{
    GENERATED_BODY()

public:
    UVQPlatformTestQuietSensor();
};

// The platform base with a blocking box body of 100 x 50 x 20 (half sizes) at its root.
UCLASS()
class AVQPlatformTestPlatform : public AVQPlatformTemplate
{
    GENERATED_BODY()

public:
    AVQPlatformTestPlatform();
};

// A platform of two boxes side by side: the body over X -100..100 and a second box over X 100..200.
UCLASS()
class AVQPlatformTestTwoBoxPlatform : public AVQPlatformTestPlatform
{
    GENERATED_BODY()

public:
    AVQPlatformTestTwoBoxPlatform();

    UPROPERTY()
    UBoxComponent* SecondBox = nullptr;
};

// A blocking box that is no platform.
UCLASS()
class AVQPlatformTestWall : public AActor
{
    GENERATED_BODY()

public:
    AVQPlatformTestWall();
};

// A fuel platform with the box body; logs "fuel <amount> <craft>" and then runs Script with the craft.
UCLASS()
class AVQPlatformTestFuelPlatform : public AVQFuelPlatformTemplate
{
    GENERATED_BODY()

public:
    AVQPlatformTestFuelPlatform();

    TArray<FString> Log;
    std::function<void(AVQFuelUsingPawnTemplate*)> Script;

protected:
    void OnFuelAdded_Implementation(float amount, AVQFuelUsingPawnTemplate* pawn) override;
};

// A cargo source with the box body; logs "loaded <craft>" and then runs Script with the craft.
UCLASS()
class AVQPlatformTestSourcePlatform : public AVQCargoSourcePlatformTemplate
{
    GENERATED_BODY()

public:
    AVQPlatformTestSourcePlatform();

    void SetSpeed(float Speed) { CargoTransferSpeed = Speed; }
    void SetInitialCargo(int32 Amount) { InitialCargoAmount = Amount; }
    int32 GetRemainingCargo() const { return RemainingCargoAmount; }
    int32 GetTimedCrafts() const { return LandedPawnToRemainingTimeForNextCargoTransfer.Num(); }

    TArray<FString> Log;
    std::function<void(AVQCargoTransportingPawnTemplate*)> Script;

protected:
    void OnCargoLoaded_Implementation(AVQCargoTransportingPawnTemplate* pawn) override;
};

// A cargo destination with the box body; logs "unloaded <craft>".
UCLASS()
class AVQPlatformTestDestinationPlatform : public AVQCargoDestinationPlatformTemplate
{
    GENERATED_BODY()

public:
    AVQPlatformTestDestinationPlatform();

    void SetSpeed(float Speed) { CargoTransferSpeed = Speed; }
    int32 GetUnloaded() const { return TotalCargoAmountUnloaded; }

    TArray<FString> Log;

protected:
    void OnCargoUnloaded_Implementation(AVQCargoTransportingPawnTemplate* pawn) override;
};

// An indicator whose state and materials the test sets as content would.
UCLASS()
class UVQPlatformTestCargoIndicator : public UVQCargoIndicatorComponent
{
    GENERATED_BODY()

public:
    void Configure(ECargoIndicatorCargoState::Type State, UMaterial* Active, UMaterial* Inactive)
    {
        CargoState = State;
        CargoActiveMaterial = Active;
        CargoInactiveMaterial = Inactive;
    }
    ECargoIndicatorCargoState::Type GetState() const { return CargoState; }
};

// Logs the hub's platform and cargo events: "landed <pawn> <platform>", "lifted <pawn> <platform>",
// "cargo loaded <controller> <amount>", "cargo unloaded <controller> <amount>".
UCLASS()
class UVQPlatformTestHubListener : public UObject
{
    GENERATED_BODY()

public:
    void Listen(UVQInGameEvents* Events);

    UFUNCTION()
    void HeardLanded(AVQLandablePawnTemplate* Pawn, AVQPlatformTemplate* Platform);

    UFUNCTION()
    void HeardLiftedOff(AVQLandablePawnTemplate* Pawn, AVQPlatformTemplate* Platform);

    UFUNCTION()
    void HeardCargoLoaded(AVQPlayerController* PlayerController, int32 Amount);

    UFUNCTION()
    void HeardCargoUnloaded(AVQPlayerController* PlayerController, int32 Amount);

    TArray<FString> Heard;
};
