#pragma once

// A bare world for the platform tests, with an in-game mode of the test's choice (its hub heard by a listener and
// its game state in the test's match state), crafts and platforms placed where the test says, and fixed steps.

#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQInGameMode.h"
#include "VQPlatformTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

#include <string>
#include <vector>

// Two ways a craft can leave a platform while the platform walks its landed crafts.
struct FVQLeaveDuringWalkCase
{
    const char* Name;
    void (*Leave)(AVQPlatformTemplate* Platform, AVQPlatformTestCraft* Craft);
};

inline const FVQLeaveDuringWalkCase GVQLeaveDuringWalkCases[] = {
    {"lifted off",
     [](AVQPlatformTemplate* Platform, AVQPlatformTestCraft* Craft) { Platform->OnPawnLiftedOff(Craft); }},
    {"destroyed", [](AVQPlatformTemplate*, AVQPlatformTestCraft* Craft) { Craft->Destroy(); }},
};

class FVQPlatformTest : public FVQTestWorld
{
protected:
    // Makes the mode the world's authority game mode, with its hub and game state, in the match state.
    AVQInGameMode* StartMatch(UClass* ModeClass, FName MatchState = VQInGameState::Playing)
    {
        AVQInGameMode* Mode = World->SpawnActor<AVQInGameMode>(ModeClass);
        World->AuthorityGameMode = Mode;
        FString Error;
        Mode->InitGame(TEXT("Test"), FString(), Error);
        SetMatchState(MatchState);
        Listener = NewObject<UVQPlatformTestHubListener>();
        Listener->AddToRoot();
        Listener->Listen(Mode->GetInGameEvents());
        return Mode;
    }

    void SetMatchState(FName MatchState)
    {
        World->GetAuthGameMode()->GetGameState<AVQGameState>()->SetInGameState(MatchState);
    }

    void TearDown() override
    {
        if (Listener != nullptr)
        {
            Listener->RemoveFromRoot();
        }
        FVQTestWorld::TearDown();
    }

    template <class T>
    T* SpawnAt(const FVector& Location)
    {
        return World->SpawnActor<T>(T::StaticClass(), Location, FRotator::ZeroRotator);
    }

    // A craft whose sensors stand on the top of a platform at the origin; Z is 20 above it.
    AVQPlatformTestCraft* SpawnCraftOnPlatform(float X = 0.0f)
    {
        return SpawnAt<AVQPlatformTestCraft>(FVector(X, 0.0f, 45.0f));
    }

    // A craft far from every platform.
    AVQPlatformTestCraft* SpawnCraftInTheAir(float X = 0.0f)
    {
        return SpawnAt<AVQPlatformTestCraft>(FVector(X, 0.0f, 5000.0f));
    }

    void Step(float DeltaSeconds, int32 Frames = 1)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, DeltaSeconds);
        }
    }

    static std::vector<std::string> Take(TArray<FString>& Log)
    {
        std::vector<std::string> Lines;
        for (const FString& Line : Log)
        {
            Lines.push_back(U8(Line));
        }
        Log.Empty();
        return Lines;
    }

    std::vector<std::string> TakeHeard() { return Take(Listener->Heard); }

    static std::string NameOf(const UObject* Object) { return U8(Object->GetName()); }

    UVQPlatformTestHubListener* Listener = nullptr;
};
