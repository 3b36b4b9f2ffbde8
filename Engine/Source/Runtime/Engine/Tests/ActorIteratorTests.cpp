// Actor iterators: spawn order, class filter, and destruction or spawning during the walk.

#include "EngineUtils.h"
#include "GameFramework/WorldSettings.h"
#include "WorldTestActors.h"
#include "WorldTestFixture.h"

using ActorIteratorTest = FWorldTest;

TEST_F(ActorIteratorTest, WalksInSpawnOrderFilteredByClass)
{
    ATickingActor* T0 = World->SpawnActor<ATickingActor>();
    ARecordingActor* R0 = World->SpawnActor<ARecordingActor>();
    ATickingActor* T1 = World->SpawnActor<ATickingActor>();
    TArray<AActor*> Ticking;
    // The template argument is the filter, so the recording actor spawned between the two ticking
    // ones is passed over.
    for (TActorIterator<ATickingActor> It(World); It; ++It)
    {
        Ticking.Add(*It);
    }
    ASSERT_EQ(Ticking.Num(), 2);
    EXPECT_EQ(Ticking[0], T0);
    EXPECT_EQ(Ticking[1], T1);

    TArray<AActor*> All;
    for (AActor* Actor : TActorRange<AActor>(World))
    {
        All.Add(Actor);
    }
    // Three spawned actors and the world settings make four. The settings come first, which puts
    // T0 at index 1 and R0 at index 2.
    ASSERT_EQ(All.Num(), 4);
    EXPECT_EQ(All[0], World->GetWorldSettings());
    EXPECT_EQ(All[2], R0);

    int32 Infos = 0;
    // Here the filter is the class passed at run time, while the element type stays AActor. The
    // world settings are the one AInfo in this world.
    for (TActorIterator<AActor> It(World, AInfo::StaticClass()); It; ++It)
    {
        ++Infos;
    }
    EXPECT_EQ(Infos, 1);
}

TEST_F(ActorIteratorTest, SkipsActorsDestroyedAndIgnoresActorsSpawnedDuringTheWalk)
{
    TArray<ATickingActor*> Actors;
    for (int32 Index = 0; Index < 5; ++Index)
    {
        Actors.Add(World->SpawnActor<ATickingActor>());
    }
    TArray<AActor*> Visited;
    for (TActorIterator<ATickingActor> It(World); It; ++It)
    {
        Visited.Add(*It);
        if (*It == Actors[1])
        {
            // One actor still ahead of the walk and the current one are both destroyed, and a new
            // one is spawned. The walk must step on from its destroyed position, so it visits 0,
            // 1, 2 and 4.
            Actors[3]->Destroy();
            It->Destroy();
            World->SpawnActor<ATickingActor>();
        }
    }
    ASSERT_EQ(Visited.Num(), 4);
    EXPECT_EQ(Visited[0], Actors[0]);
    EXPECT_EQ(Visited[1], Actors[1]);
    EXPECT_EQ(Visited[2], Actors[2]);
    EXPECT_EQ(Visited[3], Actors[4]);

    int32 Remaining = 0;
    for (TActorIterator<ATickingActor> It(World); It; ++It)
    {
        ++Remaining;
    }
    // Five minus two destroyed plus one spawned gives four: a fresh walk does see the late actor.
    EXPECT_EQ(Remaining, 4);
}

TEST_F(ActorIteratorTest, NoWorldWalksNothing)
{
    TActorIterator<AActor> It(nullptr);
    EXPECT_FALSE(static_cast<bool>(It));
}
