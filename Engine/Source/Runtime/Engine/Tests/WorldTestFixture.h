#pragma once

// FWorldTest: a bare game world for tests, its actors initialised and (unless a test asks otherwise) play
// begun, ticked at a fixed step. Every test ends with the world destroyed and the object registry reset.

#include "CoreMinimal.h"
#include "Engine/URL.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FWorldTest : public ::testing::Test
{
protected:
    static constexpr float FixedStep = 1.0f / 60.0f;

    void SetUp() override { World = MakeWorld(bBeginPlayOnSetUp); }

    void TearDown() override
    {
        if (World != nullptr)
        {
            World->DestroyWorld(false);
            World = nullptr;
        }
        UObjectTesting::ResetForTesting();
    }

    // A new game world with its actors initialised, and play begun when asked.
    static UWorld* MakeWorld(bool bBeginPlay)
    {
        UWorld* NewWorld = UWorld::CreateWorld(EWorldType::Game, false);
        NewWorld->InitializeActorsForPlay(FURL());
        if (bBeginPlay)
        {
            NewWorld->BeginPlay();
        }
        return NewWorld;
    }

    void TickFrames(int32 Frames, float DeltaSeconds = FixedStep)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, DeltaSeconds);
        }
    }

    // Set in a derived fixture's constructor for tests that begin play themselves.
    bool bBeginPlayOnSetUp = true;
    UWorld* World = nullptr;
};
