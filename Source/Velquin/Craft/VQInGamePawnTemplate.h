#pragma once

// The base of every in-game pawn: the capsule body, team and team colour, freezing and the input-tick events.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessiblePawn.h"
#include "VQInGamePawnTemplate.generated.h"

class AController;
class AVQTeamState;
class UCapsuleComponent;
class UMaterialInstanceDynamic;
class UPrimitiveComponent;

UCLASS()
class AVQInGamePawnTemplate : public AVQEditorAccessiblePawn
{
    GENERATED_BODY()

public:
    AVQInGamePawnTemplate();

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void PostInitializeComponents() override;
    void PossessedBy(AController* NewController) override;

    // The team number of the controller's player state (an in-game controller's), else -1.
    UFUNCTION(BlueprintCallable)
    virtual int32 GetTeamNum() const;

    // Raised by the movement component before and after it applies a tick's input.
    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void StartInputTick();
    virtual void StartInputTick_Implementation();

    UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
    void EndInputTick();
    virtual void EndInputTick_Implementation();

    // The root component when it is a capsule.
    UFUNCTION(BlueprintPure)
    UCapsuleComponent* GetCapsuleComponent() const;

    UFUNCTION(BlueprintPure)
    bool GetIsUnmovableAndIndestructibleAndIgnoringInput() const
    {
        return IsUnmovableAndIndestructibleAndIgnoringInput;
    }

    // Stores the freeze flag; with authority it takes effect at once, elsewhere when the server's value arrives.
    UFUNCTION(BlueprintCallable)
    void SetIsUnmovableAndIndestructibleAndIgnoringInput(bool Value);

    // Writes the colour of the pawn's team state into the "TeamColor" parameter of its team-coloured materials.
    virtual void OnTeamChanged();

    // The pawn's team state: the "No team" state for -1, the listed team's state, else none.
    AVQTeamState* GetTeamState() const;

    // The team number of an in-game controller's player state, else -1.
    static int32 GetTeamNumOfController(AController* Controller);

    // Freezes the pawn: no damage, no gravity, no movement, no physics. A writer with authority calls the
    // notification itself; clients run it when the value arrives.
    UPROPERTY(ReplicatedUsing = OnRep_IsUnmovableAndIndestructibleAndIgnoringInput)
    bool IsUnmovableAndIndestructibleAndIgnoringInput = false;

    UFUNCTION()
    virtual void OnRep_IsUnmovableAndIndestructibleAndIgnoringInput();

    const TArray<UMaterialInstanceDynamic*>& GetBodyMaterialInstances() const { return BodyMaterialInstances; }

protected:
    // Makes every material of the component a dynamic instance that shows the team colour.
    UFUNCTION(BlueprintCallable)
    void AddMaterialsForTeamColors(UPrimitiveComponent* Component);

    // Whether the world's match is in the state "Playing".
    UFUNCTION(BlueprintPure)
    bool IsInGameModeSetToPlaying() const;

    UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
    UCapsuleComponent* CapsuleComponent = nullptr;

    UPROPERTY(BlueprintReadOnly)
    TArray<UMaterialInstanceDynamic*> BodyMaterialInstances;
};
