#pragma once

// ADefaultPawn: the pawn a game mode gives its players when it names no other: a sphere that collides as a
// pawn.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

class USphereComponent;
#include "DefaultPawn.generated.h"

UCLASS()
class ADefaultPawn : public APawn
{
    GENERATED_BODY()

public:
    ADefaultPawn();
    explicit ADefaultPawn(const FObjectInitializer& ObjectInitializer);

    static constexpr float CollisionRadius = 35.0f;

    UPROPERTY()
    USphereComponent* CollisionComponent = nullptr;
};
