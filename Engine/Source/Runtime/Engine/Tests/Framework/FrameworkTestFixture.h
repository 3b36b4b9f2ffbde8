#pragma once

// The fixture of the game framework's tests: a headless engine that starts on a test map played by a given
// game mode, with the recording log cleared.

#include "FrameworkTestClasses.h"
#include "Tests/EngineTestFixture.h"

class FFrameworkTest : public FEngineTest
{
protected:
    static constexpr const TCHAR* PlayMap = TEXT("/Game/Maps/FwPlay");

    void SetUp() override
    {
        FEngineTest::SetUp();
        FrameworkTestLog::Clear();
    }

    // Boots on PlayMap (Builder places its actors) with GameModeClass; CommandLine may name another address
    // of the map ("/Game/Maps/FwPlay#Tag").
    void BootPlayMap(UClass* GameModeClass, FTestMapSource::FBuilder Builder = nullptr,
                     const TCHAR* CommandLine = PlayMap)
    {
        Maps.AddMap(PlayMap, MoveTemp(Builder), GameModeClass);
        ASSERT_EQ(Boot(CommandLine), 0);
        ASSERT_NE(World(), nullptr);
    }

    APlayerController* FirstController() const { return World()->GetFirstPlayerController(); }

    template <class T>
    T* FirstControllerAs() const
    {
        return Cast<T>(FirstController());
    }

    template <class T>
    T* GameMode() const
    {
        return World()->GetAuthGameMode<T>();
    }

    // The log entries equal to one of Hooks, in order.
    static std::vector<std::string> LoggedAmong(const std::vector<std::string>& Hooks)
    {
        std::vector<std::string> Found;
        for (const std::string& Entry : FrameworkTestLog::Entries())
        {
            for (const std::string& Hook : Hooks)
            {
                if (Entry == Hook)
                {
                    Found.push_back(Entry);
                }
            }
        }
        return Found;
    }
};

// The play map under the recording game mode, with the recording controller and the pawn it possesses.
class FFrameworkRecordingPlayTest : public FFrameworkTest
{
protected:
    void SetUp() override
    {
        FFrameworkTest::SetUp();
        BootPlayMap(AFwRecordingGameMode::StaticClass());
        Controller = FirstControllerAs<AFwRecordingPlayerController>();
        ASSERT_NE(Controller, nullptr);
        Pawn = Controller->GetPawn<AFwRecordingPawn>();
        ASSERT_NE(Pawn, nullptr);
    }

    AFwRecordingPlayerController* Controller = nullptr;
    AFwRecordingPawn* Pawn = nullptr;
};
