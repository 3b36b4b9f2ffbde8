#pragma once

// Network fixtures of the craft tests: a listen server with clients on a bare map, and one where the server
// spawns a craft of class TPawn that the first client's controller possesses.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Templates/UniquePtr.h"
#include "Tests/NetTestHarness.h"
#include "VQGameTest.h"
#include "VQTestText.h"

// A listen server with clients named Client0, Client1, ... on a bare map, in the network harness of a booted
// engine.
class FVQNetGameTest : public FVQGameTest
{
protected:
    static constexpr const TCHAR* NetMap = TEXT("/Game/Maps/CraftNet");

    void SetUp() override
    {
        FVQGameTest::SetUp();
        Maps.AddMap(NetMap, nullptr, AGameModeBase::StaticClass());
    }

    void TearDown() override
    {
        Net.Reset();
        FVQGameTest::TearDown();
    }

    // Runs after the engine booted, before the server starts.
    virtual void PrepareEngine() {}

    // Boots, starts the server and returns once every client has joined.
    void StartServerWithClients(int32 NumClients)
    {
        ASSERT_EQ(Boot(), 0);
        PrepareEngine();
        Net = MakeUnique<FNetTestHarness>(Loop);
        FString Error;
        ASSERT_TRUE(Net->StartServer(NetMap, Error)) << U8(Error);
        for (int32 Index = 0; Index < NumClients; ++Index)
        {
            ASSERT_TRUE(Net->AddClient(Error, FString::Printf(TEXT("?Name=Client%d"), Index))) << U8(Error);
        }
        ASSERT_TRUE(Net->StepUntilClientsJoined());
    }

    TUniquePtr<FNetTestHarness> Net;
};

template <class TPawn>
class TVQCraftNetTest : public FVQNetGameTest
{
protected:
    void StartWithPawn()
    {
        StartServerWithClients(2);
        if (::testing::Test::HasFatalFailure())
        {
            return;
        }
        ServerPawn = Net->Server().World()->template SpawnActor<TPawn>(FVector(0.0f, 0.0f, 500.0f),
                                                                       FRotator::ZeroRotator);
        ASSERT_NE(ServerPawn, nullptr);
        APlayerController* Owner =
            Cast<APlayerController>(Net->Server().NetDriver()->ClientConnections[0]->OwningActor);
        ASSERT_NE(Owner, nullptr);
        Owner->Possess(ServerPawn);
        ASSERT_TRUE(Net->StepUntil([&] { return Copy(0) != nullptr && Copy(1) != nullptr; }, 10));
    }

    TPawn* Copy(int32 Client) const { return Net->Client(Client).FindCopy(ServerPawn); }

    TPawn* ServerPawn = nullptr;
};
