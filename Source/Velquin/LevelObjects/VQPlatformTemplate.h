#pragma once

// A platform that pawns land on. It keeps the pawns standing on it, each once and in the order of landing, and
// announces every landing and lift-off through the match's event hub where there is one. Every copy keeps its
// own list from its own landing gear reports; the effects of a landing belong to the platform kinds.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "VQPlatformTemplate.generated.h"

class AVQInGameMode;
class AVQLandablePawnTemplate;
class UPrimitiveComponent;

UCLASS()
class AVQPlatformTemplate : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    AVQPlatformTemplate();

    UFUNCTION(BlueprintCallable)
    TArray<AVQLandablePawnTemplate*> GetAllLandedPawns() const { return LandedPawns; }

    // The root component as a primitive, or none.
    UFUNCTION(BlueprintPure)
    UPrimitiveComponent* GetBody() const;

    // Whether the pawn stands on this platform.
    bool IsPawnLanded(const AVQLandablePawnTemplate* Pawn) const;

    // A landing gear of the pawn began to sense this platform while the pawn was not listed.
    UFUNCTION(BlueprintNativeEvent)
    void OnPawnLanded(AVQLandablePawnTemplate* pawn);
    virtual void OnPawnLanded_Implementation(AVQLandablePawnTemplate* pawn);

    // A gear report of this platform ended (or the gear was detached) while the pawn was listed.
    UFUNCTION(BlueprintNativeEvent)
    void OnPawnLiftedOff(AVQLandablePawnTemplate* pawn);
    virtual void OnPawnLiftedOff_Implementation(AVQLandablePawnTemplate* pawn);

protected:
    // The world's in-game mode as this copy sees it: null on clients and under other game modes.
    const AVQInGameMode* GetInGameMode() const;

    // The pawns standing on the platform.
    UPROPERTY()
    TArray<AVQLandablePawnTemplate*> LandedPawns;
};
