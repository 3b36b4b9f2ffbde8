#pragma once

// Actors for the component tests: a plain actor with a scene root, actors that own a child-actor component,
// one whose child-actor component names its own class; and a listener for component events.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/ChildActorComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"
#include "ComponentTestActors.generated.h"

class UParticleSystemComponent;

// An actor with a scene component as its root.
UCLASS()
class AComponentTestActor : public AActor
{
    GENERATED_BODY()

public:
    AComponentTestActor();

    UPROPERTY()
    USceneComponent* Root = nullptr;
};

// A subclass: a child actor of another class than the one a component names.
UCLASS()
class AComponentTestSubActor : public AComponentTestActor
{
    GENERATED_BODY()
};

// An actor whose child-actor component spawns an AComponentTestActor.
UCLASS()
class AChildActorHost : public AActor
{
    GENERATED_BODY()

public:
    AChildActorHost();

    UPROPERTY()
    USceneComponent* Root = nullptr;

    UPROPERTY()
    UChildActorComponent* Child = nullptr;
};

// An actor whose child-actor component names the actor's own class.
UCLASS()
class ASelfNestingActor : public AActor
{
    GENERATED_BODY()

public:
    ASelfNestingActor();

    UPROPERTY()
    UChildActorComponent* Child = nullptr;
};

// A box whose profile name can be set as plain data, as content sets it.
UCLASS()
class UProfileDataBox : public UBoxComponent
{
    GENERATED_BODY()

public:
    void SetProfileNameData(FName Name) { CollisionProfileName = Name; }
};

// Counts the events of the components it is bound to.
UCLASS()
class UComponentEventListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void OnParticleSystemFinished(UParticleSystemComponent* PSystem);

    UFUNCTION()
    void OnAudioFinished();

    int32 ParticleSystemsFinished = 0;
    UParticleSystemComponent* LastFinished = nullptr;
    int32 AudioFinished = 0;
};
