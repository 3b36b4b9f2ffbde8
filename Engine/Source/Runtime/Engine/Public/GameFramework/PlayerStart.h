#pragma once

// APlayerStart: a place where players start. The game mode picks one (the one whose tag the travel
// address's portal names, else its choice).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

UCLASS(Blueprintable)
class APlayerStart : public AActor
{
    GENERATED_BODY()

public:
    APlayerStart();
    explicit APlayerStart(const FObjectInitializer& ObjectInitializer);

    // Matched against the portal of the travel address ("Map#Tag").
    UPROPERTY(EditAnywhere)
    FName PlayerStartTag;

    // Gives the start its place.
    UPROPERTY()
    USceneComponent* SceneRoot = nullptr;
};
