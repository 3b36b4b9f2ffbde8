#pragma once

// ULevel: a world's set of actors, in spawn order, with the world settings actor of the map.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;
class AWorldSettings;
class UWorld;

UCLASS()
class ULevel : public UObject
{
    GENERATED_BODY()

public:
    ULevel();
    explicit ULevel(const FObjectInitializer& ObjectInitializer);

    // The live actors, in the order they were spawned or loaded. Destroyed actors are taken out at once.
    UPROPERTY()
    TArray<AActor*> Actors;

    UPROPERTY()
    UWorld* OwningWorld = nullptr;

    UWorld* GetWorld() const override { return OwningWorld; }
    bool IsPersistentLevel() const;

    AWorldSettings* GetWorldSettings() const { return WorldSettings; }
    void SetWorldSettings(AWorldSettings* NewWorldSettings) { WorldSettings = NewWorldSettings; }

private:
    UPROPERTY()
    AWorldSettings* WorldSettings = nullptr;
};
