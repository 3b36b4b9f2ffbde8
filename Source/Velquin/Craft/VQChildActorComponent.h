#pragma once

// A scene component that owns exactly one spawned actor of a given class, kept attached to it.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "VQChildActorComponent.generated.h"

UCLASS()
class UVQChildActorComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    void OnRegister() override;
    void OnComponentCreated() override;
    void OnComponentDestroyed(bool bDestroyingHierarchy) override;

    AActor* GetChildActor() const { return ChildActor; }

protected:
    // Replaces the child actor with a new one of ChildActorClass (none when the class would spawn itself again).
    void CreateChildActor();
    void DestroyChildActor();

    UPROPERTY()
    UClass* ChildActorClass = nullptr;

    UPROPERTY(BlueprintReadOnly)
    AActor* ChildActor = nullptr;

private:
    // Whether the owner, or an actor up the chain of actors spawned by such components, is of exactly Class.
    bool IsClassOnParentChain(const UClass* Class) const;
};
