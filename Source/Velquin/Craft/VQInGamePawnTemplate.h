#pragma once

// The base of every in-game pawn: team colour and freezing.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessiblePawn.h"
#include "VQInGamePawnTemplate.generated.h"

UCLASS()
class AVQInGamePawnTemplate : public AVQEditorAccessiblePawn
{
    GENERATED_BODY()

public:
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

    // The team number of the controller's player state (an in-game controller's), else -1.
    UFUNCTION(BlueprintCallable)
    virtual int32 GetTeamNum() const;

    // Writes the colour of the pawn's team state into the "TeamColor" parameter of its dynamic materials.
    virtual void OnTeamChanged();

    // Freezes the pawn: no damage, no gravity, no movement, no physics. A writer with authority calls the
    // notification itself; clients run it when the value arrives.
    UPROPERTY(ReplicatedUsing = OnRep_IsUnmovableAndIndestructibleAndIgnoringInput)
    bool IsUnmovableAndIndestructibleAndIgnoringInput = false;

    UFUNCTION()
    virtual void OnRep_IsUnmovableAndIndestructibleAndIgnoringInput();
};
