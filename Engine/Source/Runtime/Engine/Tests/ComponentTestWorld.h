#pragma once

// The fixture of the component tests: the bare game world of FWorldTest, with helpers to spawn actors and place
// components.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "ComponentTestActors.h"
#include "WorldTestFixture.h"

class FComponentTestWorld : public FWorldTest
{
protected:
    template <class T = AComponentTestActor>
    T* SpawnActor(const FTransform& Transform = FTransform::Identity)
    {
        return World->SpawnActor<T>(T::StaticClass(), Transform);
    }

    // A component of class T made on a fresh test actor, attached under its root and registered.
    template <class T>
    T* AddComponent(AActor* Owner = nullptr)
    {
        AActor* Actor = Owner != nullptr ? Owner : SpawnActor();
        T* Component = NewObject<T>(Actor);
        Component->AttachToComponent(Actor->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
        Component->RegisterComponent();
        return Component;
    }
};

// Vectors equal within a small tolerance, printed on failure.
#define EXPECT_VECTOR_NEAR(Actual, Expected, Tolerance) \
    do \
    { \
        const FVector VqActual = (Actual); \
        const FVector VqExpected = (Expected); \
        EXPECT_NEAR(VqActual.X, VqExpected.X, Tolerance); \
        EXPECT_NEAR(VqActual.Y, VqExpected.Y, Tolerance); \
        EXPECT_NEAR(VqActual.Z, VqExpected.Z, Tolerance); \
    } while (false)
