#pragma once

// UPawnMovementComponent: the movement component of a pawn. It reads the pawn's pending movement input and
// asks the pawn whether move input is ignored.

#include "CoreMinimal.h"
#include "GameFramework/MovementComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;

UCLASS(Abstract)
class UPawnMovementComponent : public UMovementComponent
{
    GENERATED_BODY()

public:
    UPawnMovementComponent();
    explicit UPawnMovementComponent(const FObjectInitializer& ObjectInitializer);

    // The pawn owning the updated component (set with it).
    UFUNCTION(BlueprintPure)
    APawn* GetPawnOwner() const { return PawnOwner; }

    void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;

    // Adds to the pawn's pending movement input.
    UFUNCTION(BlueprintCallable)
    virtual void AddInputVector(FVector WorldVector, bool bForce = false);
    // The pawn's pending input, and the last input it consumed.
    UFUNCTION(BlueprintPure)
    FVector GetPendingInputVector() const;
    UFUNCTION(BlueprintPure)
    FVector GetLastInputVector() const;
    // Takes the pending input (zero afterwards).
    UFUNCTION(BlueprintCallable)
    virtual FVector ConsumeInputVector();

    // True without an updated component or pawn owner, else the pawn's answer.
    UFUNCTION(BlueprintPure)
    virtual bool IsMoveInputIgnored() const;

protected:
    UPROPERTY()
    APawn* PawnOwner = nullptr;
};
