#pragma once

// A listen server on "/Game/Maps/Arena" (game mode ANetTestGameMode) with clients that have joined it,
// run in the network harness of a booted test engine.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "NetTestActors.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Tests/EngineTestFixture.h"
#include "Tests/NetTestHarness.h"

class FNetTest : public FEngineTest
{
protected:
    static constexpr const TCHAR* ArenaMap = TEXT("/Game/Maps/Arena");
    static constexpr const TCHAR* SecondMap = TEXT("/Game/Maps/Second");

    void SetUp() override
    {
        FEngineTest::SetUp();
        ANetTestActor::ClientTexts().clear();
        Maps.AddMap(ArenaMap, nullptr, ANetTestGameMode::StaticClass());
        Maps.AddMap(SecondMap, nullptr, ANetTestGameMode::StaticClass());
        ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
        Net = MakeUnique<FNetTestHarness>(Loop);
    }

    void TearDown() override
    {
        Net.Reset();
        FEngineTest::TearDown();
    }

    // A listen server and clients named Client0, Client1, ... that have all logged in.
    void StartGame(int32 NumClients = 2, int32 DelayFrames = 0)
    {
        Net->SetDelayFrames(DelayFrames);
        FString Error;
        ASSERT_TRUE(Net->StartServer(ArenaMap, Error)) << U8(Error);
        for (int32 Index = 0; Index < NumClients; ++Index)
        {
            ASSERT_TRUE(Net->AddClient(Error, FString::Printf(TEXT("?Name=Client%d"), Index))) << U8(Error);
        }
        ASSERT_TRUE(Net->StepUntilClientsJoined(20 + 4 * DelayFrames));
    }

    UWorld* ServerWorld() const { return Net->Server().World(); }

    // The server's controller of client Index (connections are made in the order the clients were added).
    APlayerController* ServerControllerOf(int32 Index) const
    {
        return Cast<APlayerController>(Net->Server().NetDriver()->ClientConnections[Index]->OwningActor);
    }

    // A replicated test actor spawned on the server, owned by Owner.
    ANetTestActor* SpawnOnServer(AActor* Owner = nullptr, FName Name = NAME_None)
    {
        FActorSpawnParameters Parameters;
        Parameters.Owner = Owner;
        Parameters.Name = Name;
        return ServerWorld()->SpawnActor<ANetTestActor>(FVector(10.0f, 0.0f, 5.0f), FRotator::ZeroRotator,
                                                        Parameters);
    }

    ANetTestActor* CopyOn(int32 ClientIndex, const ANetTestActor* ServerActor) const
    {
        return Net->Client(ClientIndex).FindCopy(ServerActor);
    }

    static TArray<FString> Without(const TArray<FString>& Log, const TCHAR* Prefix)
    {
        TArray<FString> Kept;
        for (const FString& Entry : Log)
        {
            if (!Entry.StartsWith(Prefix))
            {
                Kept.Add(Entry);
            }
        }
        return Kept;
    }

    static int32 CountCalls(const TArray<FName>& Calls, const TCHAR* FunctionName)
    {
        int32 Count = 0;
        for (const FName& Call : Calls)
        {
            Count += Call == FName(FunctionName) ? 1 : 0;
        }
        return Count;
    }

    static std::vector<std::string> U8Log(const TArray<FString>& Log)
    {
        std::vector<std::string> Lines;
        for (const FString& Entry : Log)
        {
            Lines.push_back(U8(Entry));
        }
        return Lines;
    }

    TUniquePtr<FNetTestHarness> Net;
};
