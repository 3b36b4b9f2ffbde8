#pragma once

// A component that owns one actor of a given class: the actor is spawned when the component registers (at
// the component's transform, attached to it) and destroyed with the component.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Templates/SubclassOf.h"
#include "ChildActorComponent.generated.h"

UCLASS(BlueprintType)
class UChildActorComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    UChildActorComponent();
    explicit UChildActorComponent(const FObjectInitializer& ObjectInitializer);

    // A new class replaces the child actor at once when the component is registered.
    UFUNCTION(BlueprintCallable)
    void SetChildActorClass(TSubclassOf<AActor> InClass);
    TSubclassOf<AActor> GetChildActorClass() const { return ChildActorClass; }

    UFUNCTION(BlueprintPure)
    AActor* GetChildActor() const { return ChildActor; }

    // Destroys the current child actor, then spawns one of ChildActorClass (nothing without a class or a
    // world, or when an actor of exactly that class is already on the chain of parent actors, which would
    // spawn without end).
    virtual void CreateChildActor();
    // Destroys the child actor (unless it is already being destroyed) and forgets it.
    virtual void DestroyChildActor();

    void OnComponentDestroyed(bool bDestroyingHierarchy) override;
    // The owner's destruction ends the child actor too.
    void EndPlay(EEndPlayReason::Type EndPlayReason) override;

protected:
    // Keeps a child actor of the right class (attaching it again), replaces one of another class, or spawns
    // one when there is none.
    void OnRegister() override;

    UPROPERTY(EditAnywhere)
    TSubclassOf<AActor> ChildActorClass;

    UPROPERTY(BlueprintReadOnly)
    AActor* ChildActor = nullptr;
};
