#pragma once

// A wall that opens and closes on every machine. OpenDoor and CloseDoor, called on the server, reach every copy
// and raise OnOpenDoor and OnCloseDoor there; the script subclass plays the motion and keeps the two flags that
// give the door's state: closed, opening, open or closing.

#include "CoreMinimal.h"
#include "LevelObjects/VQWallTemplate.h"
#include "VQDoorTemplate.generated.h"

UCLASS()
class AVQDoorTemplate : public AVQWallTemplate
{
    GENERATED_BODY()

public:
    // Runs on the server and every client when called on the server; on a client, on that client only.
    UFUNCTION(NetMulticast, Reliable, BlueprintCallable)
    void OpenDoor();
    virtual void OpenDoor_Implementation();

    UFUNCTION(NetMulticast, Reliable, BlueprintCallable)
    void CloseDoor();
    virtual void CloseDoor_Implementation();

    UFUNCTION(BlueprintCallable)
    bool IsDoorOpen() const { return IsTheDoorOpen && !IsDoorOpeningOrClosing; }

    UFUNCTION(BlueprintCallable)
    bool IsDoorClosed() const { return !IsTheDoorOpen && !IsDoorOpeningOrClosing; }

    UFUNCTION(BlueprintCallable)
    bool IsOpeningDoor() const { return !IsTheDoorOpen && IsDoorOpeningOrClosing; }

    UFUNCTION(BlueprintCallable)
    bool IsClosingDoor() const { return IsTheDoorOpen && IsDoorOpeningOrClosing; }

protected:
    // The opening motion; the native body does nothing.
    UFUNCTION(BlueprintNativeEvent)
    void OnOpenDoor();
    virtual void OnOpenDoor_Implementation();

    // The closing motion; the native body does nothing.
    UFUNCTION(BlueprintNativeEvent)
    void OnCloseDoor();
    virtual void OnCloseDoor_Implementation();

    // Set by the script when an opening ends, cleared when a closing ends.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool IsTheDoorOpen = false;

    // Set by the script while a motion is under way.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool IsDoorOpeningOrClosing = false;
};
