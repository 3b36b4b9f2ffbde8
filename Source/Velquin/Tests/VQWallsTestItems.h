#pragma once

// Test classes of the level objects: a procedural wall whose construction script adds the segments a test
// gives it, a door that counts its motions, pickups whose amounts and doors a test sets, a craft with a fixed
// body that notes the damage it takes, an exit that opens its rules to tests, and a hub listener for pickups.

#include "CoreMinimal.h"
#include "Craft/VQVelquinTemplate.h"
#include "LevelObjects/VQDoorTemplate.h"
#include "LevelObjects/VQMapExitTemplate.h"
#include "LevelObjects/VQPickup_DoorKey.h"
#include "LevelObjects/VQPickup_FuelExtension.h"
#include "LevelObjects/VQPickup_TimeExtension.h"
#include "LevelObjects/VQProceduralWallTemplate.h"
#include "UObject/Object.h"
#include <functional>

#include "VQWallsTestItems.generated.h"

class USphereComponent;

struct FVQWallsTestSegment
{
    int32 Section = 0;
    float X = 0.0f;
    float ZLow = 0.0f;
    float ZHigh = 0.0f;
};

// Its construction script adds Segments in order (set them before the spawn finishes, or before a rerun).
UCLASS()
class AVQWallsTestProceduralWall : public AVQProceduralWallTemplate
{
    GENERATED_BODY()

public:
    void OnConstruction(const FTransform& Transform) override;

    int32 NumGatheredSections() const { return SectionInfosBySectionIndex.Num(); }

    TArray<FVQWallsTestSegment> Segments;
};

UCLASS()
class AVQWallsTestDoor : public AVQDoorTemplate
{
    GENERATED_BODY()

public:
    void SetFlags(bool bOpen, bool bOpeningOrClosing)
    {
        IsTheDoorOpen = bOpen;
        IsDoorOpeningOrClosing = bOpeningOrClosing;
    }

    int32 Opened = 0;
    int32 Closed = 0;

protected:
    void OnOpenDoor_Implementation() override { ++Opened; }
    void OnCloseDoor_Implementation() override { ++Closed; }
};

UCLASS()
class AVQWallsTestDoorKey : public AVQPickup_DoorKey
{
    GENERATED_BODY()

public:
    void SetDoorsToOpen(const TArray<AVQDoorTemplate*>& Doors) { DoorsToOpen = Doors; }
};

UCLASS()
class AVQWallsTestFuelExtension : public AVQPickup_FuelExtension
{
    GENERATED_BODY()

public:
    float GetFuelToAdd() const { return FuelToAdd; }
};

UCLASS()
class AVQWallsTestTimeExtension : public AVQPickup_TimeExtension
{
    GENERATED_BODY()

public:
    float GetGameTimeToAdd() const { return GameTimeToAdd; }
};

// A craft of health 100 with a sphere body that does not simulate, so that it stays where it is put; notes every
// damage it takes and can run a test's step inside its damage handling.
UCLASS()
class AVQWallsTestCraft : public AVQVelquinTemplate
{
    GENERATED_BODY()

public:
    AVQWallsTestCraft();

    float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                     AActor* DamageCauser) override;

    void SetUsedCargoSpace(float Value) { UsedCargoSpace = Value; }
    void SetRemainingFuel(float Value) { RemainingFuel = Value; }

    // "<amount> <damage type> <instigator> <causer> point <shot direction> time <hit time>" per damage taken.
    TArray<FString> DamageLog;
    std::function<void(AVQWallsTestCraft&)> WhileTakingDamage;

protected:
    UPROPERTY()
    USphereComponent* Body = nullptr;
};

// The exit's rules, callable by tests.
UCLASS()
class AVQWallsTestMapExit : public AVQMapExitTemplate
{
    GENERATED_BODY()

public:
    bool AskCanExitMap(AVQPlayerController* PlayerController) { return CanExitMap(PlayerController); }
    void AskPerformMapExit(AVQPlayerController* PlayerController) { PerformMapExit(PlayerController); }
    bool AskShouldLookLikeThePlayerCanExitMap(AVQPlayerController* PlayerController)
    {
        return ShouldLookLikeThePlayerCanExitMap(PlayerController);
    }
    void SetCargoNeededForActivation(int32 Value) { CargoNeededForActivation = Value; }
};

// Notes each pickup announcement with what the watched craft and game state held at that moment.
UCLASS()
class UVQWallsTestPickupListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void HeardPickedUp(AVQPlayerController* PlayerController, AVQPickupTemplate* Pickup);

    UPROPERTY()
    AVQFuelUsingPawnTemplate* WatchedPawn = nullptr;

    // "<controller> <pickup class> alive|dying fuel <remaining fuel> time <remaining game time>".
    TArray<FString> Heard;
};
