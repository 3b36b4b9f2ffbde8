#pragma once

// ADestructibleActor: an actor whose root is a destructible component (shattering pieces, debris).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "DestructibleActor.generated.h"

class UDestructibleComponent;

UCLASS()
class ADestructibleActor : public AActor
{
    GENERATED_BODY()

public:
    ADestructibleActor();
    explicit ADestructibleActor(const FObjectInitializer& ObjectInitializer);

    UDestructibleComponent* GetDestructibleComponent() const { return DestructibleComponent; }

protected:
    UPROPERTY(VisibleAnywhere)
    UDestructibleComponent* DestructibleComponent = nullptr;
};
