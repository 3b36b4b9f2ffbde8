#pragma once

// A bare game world for the game's tests: actors initialised and play begun; the world is destroyed and the
// object registry reset after each test.

#include "CoreMinimal.h"
#include "Engine/URL.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FVQTestWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, false);
        World->InitializeActorsForPlay(FURL());
        World->BeginPlay();
    }

    void TearDown() override
    {
        World->DestroyWorld(false);
        World = nullptr;
        UObjectTesting::ResetForTesting();
    }

    template <class T>
    T* Spawn(UClass* Class = T::StaticClass())
    {
        return World->SpawnActor<T>(Class);
    }

    UWorld* World = nullptr;
};
