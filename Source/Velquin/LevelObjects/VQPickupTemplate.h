#pragma once

// An item that a player's craft collects in flight. The script subclass notices the craft, asks CanPickUp and,
// on a true answer, calls PickedUp. Every pickup announces the collection through the event hub; the kinds
// then apply their effect on the server and destroy themselves there, which removes them from every client.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQPickupTemplate.generated.h"

class AVQInGamePawnTemplate;

UCLASS()
class AVQPickupTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    // Replicated; ticks (the engine's tick only).
    AVQPickupTemplate();

    void PostInitializeComponents() override;

    // Only a craft may collect a pickup; enemies and other pawns may not.
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    bool CanPickUp(AVQInGamePawnTemplate* pawn);
    virtual bool CanPickUp_Implementation(AVQInGamePawnTemplate* pawn);

    // Announces the collection; the kinds then apply their effect on the server and destroy the pickup.
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void PickedUp(AVQInGamePawnTemplate* pawn);
    virtual void PickedUp_Implementation(AVQInGamePawnTemplate* pawn);

protected:
    // The first step of every kind's PickedUp: broadcasts the hub's OnPickupPickedUp when the pawn's controller
    // is an in-game player controller (the hub exists on the server only). Answers whether this copy goes on
    // to apply the effect and destroy the pickup: only the server, and only once, so a pickup that a second
    // craft or a script reaches again while it is being destroyed neither announces nor takes effect again.
    bool StartPickUp(AVQInGamePawnTemplate* pawn);
};
