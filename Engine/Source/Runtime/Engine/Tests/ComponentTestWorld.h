#pragma once

// The fixture of the component tests: a bare game world that has begun play, torn down and collected after
// each test, with helpers to spawn actors and place components.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"
#include "ComponentTestActors.h"

#include <gtest/gtest.h>

class FComponentTestWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, false);
        ASSERT_NE(World, nullptr);
        World->InitializeActorsForPlay(FURL());
        World->BeginPlay();
    }

    void TearDown() override
    {
        World->DestroyWorld(false);
        UObjectTesting::ResetForTesting();
    }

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

    void TickFrames(int32 Frames, float DeltaSeconds = 1.0f / 60.0f)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, DeltaSeconds);
        }
    }

    UWorld* World = nullptr;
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
