// Damage over the network: a listen server with two clients; the craft belongs to the first client.

#include "Components/MaterialBillboardComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/DestructibleMesh.h"
#include "EngineUtils.h"
#include "PhysicsEngine/DestructibleActor.h"
#include "VQCraftNetTest.h"
#include "VQCraftTestItems.h"

namespace
{
// Counts the actors that shattering leaves behind, in one world only, so server and clients can be
// compared separately.
int32 CountChunkActors(UWorld* World)
{
    int32 Count = 0;
    for (TActorIterator<ADestructibleActor> It(World); It; ++It)
    {
        ++Count;
    }
    return Count;
}
}

using DamageNetworkTest = TVQCraftNetTest<AVQCraftTestDamageablePawn>;

TEST_F(DamageNetworkTest, DamageCountsOnTheServerAndHealthReachesEveryCopy)
{
    StartWithPawn();
    for (int32 Client = 0; Client < 2; ++Client)
    {
        EXPECT_EQ(Copy(Client)->CurrentHealth, 1.0f);
        // At full health the bar is hidden, so its becoming visible later shows that the change
        // was handled on that copy.
        EXPECT_FALSE(Copy(Client)->HealthBarBillboardComponent->IsVisible());
    }

    // A client copy refuses damage itself.
    EXPECT_EQ(Copy(0)->TakeDamage(0.5f, FDamageEvent(), nullptr, nullptr), 0.0f);
    EXPECT_EQ(Copy(0)->CurrentHealth, 1.0f);

    EXPECT_EQ(ServerPawn->TakeDamage(0.25f, FDamageEvent(), nullptr, nullptr), 0.25f);
    // Both copies must have received the value within the limit; the step after this gives any
    // remaining calls to the clients time to arrive.
    ASSERT_TRUE(Net->StepUntil([&] { return Copy(0)->CurrentHealth < 1.0f && Copy(1)->CurrentHealth < 1.0f; }, 5));
    Net->Step();
    for (int32 Client = 0; Client < 2; ++Client)
    {
        SCOPED_TRACE(Client);
        // 1.0 less 0.25 leaves 0.75, while FullHealth stays at 1.
        EXPECT_FLOAT_EQ(Copy(Client)->CurrentHealth, 0.75f);
        EXPECT_FLOAT_EQ(Copy(Client)->FullHealth, 1.0f);
        // The notification updated the bar on this copy.
        EXPECT_TRUE(Copy(Client)->HealthBarBillboardComponent->IsVisible());
        // Compared with the server's bar instead of a fixed size, so the test survives a change of
        // the bar's dimensions.
        EXPECT_FLOAT_EQ(Copy(Client)->HealthBarBillboardComponent->Elements[0].BaseSizeY,
                        ServerPawn->HealthBarBillboardComponent->Elements[0].BaseSizeY);
    }
    // The server raises its event; only the owning client hears of the damage.
    EXPECT_EQ(U8(FString::Join(ServerPawn->EventLog, TEXT("; "))), "server taken 0.25 0");
    EXPECT_EQ(U8(FString::Join(Copy(0)->EventLog, TEXT("; "))), "client taken 0.25");
    EXPECT_TRUE(Copy(1)->EventLog.IsEmpty());
}

TEST_F(DamageNetworkTest, EveryMachineShattersItsOwnCopyAtDeath)
{
    StartWithPawn();
    // The shattering mesh is class content, present on every machine.
    for (AVQCraftTestDamageablePawn* Pawn : {ServerPawn, Copy(0), Copy(1)})
    {
        UDestructibleMesh* Mesh = NewObject<UDestructibleMesh>(Pawn);
        Mesh->Shape.BoxExtent = FVector(20.0f, 20.0f, 40.0f);
        // Set on all three copies by hand, since each machine shatters the mesh its own pawn
        // holds.
        Pawn->SetDestructibleBody(Mesh);
    }
    // Exactly the full health of 1, so this single hit kills.
    EXPECT_EQ(ServerPawn->TakeDamage(1.0f, FDamageEvent(), nullptr, nullptr), 1.0f);
    EXPECT_TRUE(ServerPawn->IsPendingKill());
    EXPECT_EQ(CountChunkActors(Net->Server().World()), 1);
    ASSERT_TRUE(Net->StepUntil(
        [&] { return CountChunkActors(Net->Client(0).World()) == 1 && CountChunkActors(Net->Client(1).World()) == 1; },
        5));
    ASSERT_TRUE(Net->StepUntil([&] { return Copy(0) == nullptr && Copy(1) == nullptr; }, 5))
        << "the copies go with the server's pawn";
    // Each client also holds exactly one such actor; a replicated one from the server would have
    // come on top of its own.
    EXPECT_EQ(CountChunkActors(Net->Server().World()), 1) << "the chunks are not replicated";
}
