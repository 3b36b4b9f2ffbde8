#pragma once

// The actor base of the placeable level objects (platforms, walls, doors, obstacles, pickups, boundaries,
// exits). Its answers to the item interface come from three members that the class defaults of content set.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleItemInterface.h"
#include "GameFramework/Actor.h"
#include "VQEditorAccessibleActor.generated.h"

UCLASS()
class AVQEditorAccessibleActor : public AActor, public IVQEditorAccessibleItemInterface
{
    GENERATED_BODY()

public:
    AVQEditorAccessibleActor();

    TArray<UVQInGameProperty*> GetInGameProperties_Implementation() const override;
    bool CanBeSelected_Implementation() const override;
    bool CanBeSpawned_Implementation() const override;
    FText GetFriendlyName_Implementation() const override;

protected:
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FText FriendlyName;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    bool CanBeSpawned = false;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    bool CanBeSelected = false;
};
