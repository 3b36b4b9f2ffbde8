#pragma once

// ASpectatorPawn (kept in ObserverPawn.h): the pawn of a player who watches. It exists only on its own machine and cannot be damaged.

#include "CoreMinimal.h"
#include "GameFramework/DefaultPawn.h"
#include "ObserverPawn.generated.h"

UCLASS()
class ASpectatorPawn : public ADefaultPawn
{
    GENERATED_BODY()

public:
    ASpectatorPawn();
    explicit ASpectatorPawn(const FObjectInitializer& ObjectInitializer);
};
