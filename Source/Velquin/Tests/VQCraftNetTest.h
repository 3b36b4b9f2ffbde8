#pragma once

// A listen server with two clients on a bare map; the server spawns a craft of class TPawn that the first
// client's controller possesses, and every client has its copy when the set-up returns.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Templates/UniquePtr.h"
#include "Tests/NetTestHarness.h"
#include "VQGameTest.h"
#include "VQTestText.h"

template <class TPawn>
class TVQCraftNetTest : public FVQGameTest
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

    void StartWithPawn()
    {
        ASSERT_EQ(Boot(), 0);
        PrepareEngine();
        Net = MakeUnique<FNetTestHarness>(Loop);
        FString Error;
        ASSERT_TRUE(Net->StartServer(NetMap, Error)) << U8(Error);
        for (int32 Index = 0; Index < 2; ++Index)
        {
            ASSERT_TRUE(Net->AddClient(Error, FString::Printf(TEXT("?Name=Client%d"), Index))) << U8(Error);
        }
        ASSERT_TRUE(Net->StepUntilClientsJoined());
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

    TUniquePtr<FNetTestHarness> Net;
    TPawn* ServerPawn = nullptr;
};
