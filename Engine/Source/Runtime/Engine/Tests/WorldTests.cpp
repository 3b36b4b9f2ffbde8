// The world: the engine's spawn order, spawn failures, destruction, life spans, pause and fixed-step runs.

#include "Containers/StringConv.h"
#include "EngineUtils.h"
#include "GameFramework/WorldSettings.h"
#include "WorldTestActors.h"
#include "WorldTestFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace
{
// One way of spawning and the complete log it must produce.
struct FSpawnOrderCase
{
    // Shown when the comparison fails; the test's own name uses the index instead.
    const char* Label;
    // When false, the test begins play itself after the spawn, so the begin-play hooks must come
    // later.
    bool bWorldBegunPlay;
    bool bDeferred;
    std::vector<std::string> Expected;
};

// The expected log is kept in three pieces, cut where a test may insert its own "Test:" marker:
// before FinishSpawning and before the world begins play.
const std::vector<std::string> RegisteredAndBuilt = {
    "Subject:PostActorCreated", "Recorder:OnComponentCreated", "Subject:PreRegisterAllComponents",
    "Recorder:OnRegister",      "Subject:PostRegisterAllComponents",
};
const std::vector<std::string> ConstructedAndInitialised = {
    "Subject:OnConstruction", "Subject:PreInitializeComponents", "Recorder:InitializeComponent",
    "Subject:PostInitializeComponents",
};
const std::vector<std::string> BegunPlay = {"Subject:BeginPlay", "Recorder:BeginPlay"};

// Joins the pieces in order. The case spawned before play, for example, has 5 + 4 + 1 + 2 = 12
// entries, its marker being a list of one.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> Parts)
{
    std::vector<std::string> Result;
    for (const std::vector<std::string>& Part : Parts)
    {
        Result.insert(Result.end(), Part.begin(), Part.end());
    }
    return Result;
}

class WorldSpawnOrder : public FWorldTest, public ::testing::WithParamInterface<FSpawnOrderCase>
{
protected:
    // Set in the constructor because SetUp, which runs after it, reads the flag when it makes the
    // world.
    WorldSpawnOrder() { bBeginPlayOnSetUp = GetParam().bWorldBegunPlay; }
};
}

TEST_P(WorldSpawnOrder, HooksRunInTheEnginesOrder)
{
    const FSpawnOrderCase& Case = GetParam();
    // Drops what earlier tests left in the shared log, so that only this spawn is compared.
    WorldTestLog::Entries().clear();
    FActorSpawnParameters Params;
    Params.Name = FName(TEXT("Subject"));
    Params.bDeferConstruction = Case.bDeferred;
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>(FVector(1.0f, 2.0f, 3.0f), FRotator::ZeroRotator,
                                                                Params);
    ASSERT_NE(Actor, nullptr);
    // The deferred spawn has stopped after registration. The value set now must be visible to the
    // construction hook, and the marker shows that the remaining hooks run inside FinishSpawning.
    if (Case.bDeferred)
    {
        Actor->Value = 42;
        WorldTestLog::Entries().push_back("Test:FinishSpawning");
        Actor->FinishSpawning(FTransform(FVector(1.0f, 2.0f, 3.0f)));
        EXPECT_EQ(Actor->ValueSeenByConstruction, 42);
    }
    // The actor is initialised but has not begun play; the marker separates those hooks from the
    // ones the world's BeginPlay sets off.
    if (!Case.bWorldBegunPlay)
    {
        WorldTestLog::Entries().push_back("Test:WorldBeginPlay");
        World->BeginPlay();
    }
    // The whole log is matched, so a missing, extra or swapped hook fails.
    EXPECT_THAT(WorldTestLog::Entries(), ElementsAreArray(Case.Expected)) << Case.Label;
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    EXPECT_EQ(Actor->GetActorLocation(), FVector(1.0f, 2.0f, 3.0f));
    // Construction must run once on both paths, the deferred one included.
    EXPECT_EQ(Actor->GetConstructionScriptRuns(), 1);
}

// Test names may hold only letters, digits and underscores, so the cases are named by index and
// not by their labels, which contain spaces.
INSTANTIATE_TEST_SUITE_P(
    World, WorldSpawnOrder,
    ::testing::Values(
        FSpawnOrderCase{"spawned while the world plays", true, false,
                        Concat({RegisteredAndBuilt, ConstructedAndInitialised, BegunPlay})},
        FSpawnOrderCase{"spawned before the world begins play", false, false,
                        Concat({RegisteredAndBuilt, ConstructedAndInitialised, {"Test:WorldBeginPlay"}, BegunPlay})},
        FSpawnOrderCase{"deferred spawn while the world plays", true, true,
                        Concat({RegisteredAndBuilt, {"Test:FinishSpawning"}, ConstructedAndInitialised, BegunPlay})}),
    [](const ::testing::TestParamInfo<FSpawnOrderCase>& Info) { return std::to_string(Info.index); });

using WorldTest = FWorldTest;

// Until FinishSpawning the actor exists but is neither constructed nor initialised. The transform
// given at the finish replaces the one given at the spawn, so the actor ends at (0, 7, 0) and not
// at (5, 0, 0).
TEST_F(WorldTest, DeferredSpawnWaitsForFinishSpawningAndTakesItsTransform)
{
    ARecordingActor* Actor = World->SpawnActorDeferred<ARecordingActor>(ARecordingActor::StaticClass(),
                                                                        FTransform(FVector(5.0f, 0.0f, 0.0f)));
    ASSERT_NE(Actor, nullptr);
    EXPECT_FALSE(Actor->IsActorInitialized());
    EXPECT_EQ(Actor->GetConstructionScriptRuns(), 0);
    Actor->FinishSpawning(FTransform(FVector(0.0f, 7.0f, 0.0f)));
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    EXPECT_EQ(Actor->GetActorLocation(), FVector(0.0f, 7.0f, 0.0f));
    // A second call changes nothing.
    Actor->FinishSpawning(FTransform(FVector(9.0f, 9.0f, 9.0f)));
    EXPECT_EQ(Actor->GetConstructionScriptRuns(), 1);
}

TEST_F(WorldTest, ActorSpawnedInBeginPlayBeginsPlayAtOnce)
{
    // The fixture's world has already begun play, so the test needs another one in which the
    // spawner can wait for it.
    UWorld* Fresh = MakeWorld(false);
    ARecordingActor* Spawner = Fresh->SpawnActor<ARecordingActor>();
    // The spawned actor has no class of its own to spawn, so the chain ends after one.
    Spawner->SpawnInBeginPlay = ARecordingActor::StaticClass();
    // The spawner's BeginPlay runs inside this call and spawns the second actor while the world is
    // still starting play. That actor must not be left out.
    Fresh->BeginPlay();
    ASSERT_NE(Spawner->SpawnedInBeginPlay, nullptr);
    EXPECT_TRUE(Spawner->SpawnedInBeginPlay->HasActorBegunPlay());
    // TearDown destroys only the fixture's own world.
    Fresh->DestroyWorld(false);
}

TEST_F(WorldTest, SpawnFailsForBadClassesAndTakenNames)
{
    FActorSpawnParameters Params;
    Params.Name = FName(TEXT("Taken"));
    ASSERT_NE(World->SpawnActor<ARecordingActor>(Params), nullptr);
    // The same parameters ask for a name that the first actor still holds, so the spawn fails and
    // does not choose another name.
    EXPECT_EQ(World->SpawnActor<ARecordingActor>(Params), nullptr);
    // A plain info class, a class that is no actor and a null class each answer null.
    EXPECT_EQ(World->SpawnActor(AInfo::StaticClass()), nullptr);
    EXPECT_EQ(World->SpawnActor(USceneComponent::StaticClass()), nullptr);
    EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
}

TEST_F(WorldTest, SpawnedActorsAreBroadcastToHandlers)
{
    TArray<AActor*> Seen;
    // The lambda holds a reference to the local array, and the handle is what lets the test take
    // the handler off again.
    const FDelegateHandle Handle = World->AddOnActorSpawnedHandler(
        FOnActorSpawned::FDelegate::CreateLambda([&Seen](AActor* Actor) { Seen.Add(Actor); }));
    AActor* First = World->SpawnActor<ARecordingActor>();
    // The second spawn happens after the removal, so only the first may have been seen.
    World->RemoveOnActorSpawnedHandler(Handle);
    World->SpawnActor<ARecordingActor>();
    ASSERT_EQ(Seen.Num(), 1);
    EXPECT_EQ(Seen[0], First);
}

// Everything checked here must hold as soon as Destroy returns, without a tick or a garbage
// collection. As no collection runs in between, the raw pointers can still be read for the final
// state.
TEST_F(WorldTest, DestroyIsImmediate)
{
    FActorSpawnParameters Params;
    Params.Name = FName(TEXT("Subject"));
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>(Params);
    TWeakObjectPtr<ARecordingActor> Weak(Actor);
    URecordingComponent* Component = Actor->Recorder;
    // Leaves out the spawn hooks, so the log below holds only the destruction.
    WorldTestLog::Entries().clear();
    EXPECT_TRUE(Actor->Destroy());
    // The actor's Destroyed comes before any EndPlay, and the component is torn down last, told
    // that its whole hierarchy is going.
    EXPECT_THAT(WorldTestLog::Entries(), ElementsAreArray({"Subject:Destroyed", "Subject:EndPlay", "Recorder:EndPlay",
                                                           "Recorder:OnComponentDestroyed(Hierarchy)"}));
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_TRUE(Actor->IsPendingKillPending());
    EXPECT_EQ(Actor->LastEndPlayReason, EEndPlayReason::Destroyed);
    EXPECT_FALSE(Component->IsRegistered());
    EXPECT_TRUE(Component->IsPendingKill());
    EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Actor));
    // Destroying again is harmless and answers true.
    EXPECT_TRUE(World->DestroyActor(Actor));
}

TEST_F(WorldTest, DestroyedActorTicksNoMore)
{
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>();
    TickFrames(2);
    EXPECT_EQ(Actor->TickCount, 2);
    Actor->Destroy();
    TickFrames(2);
    EXPECT_EQ(Actor->TickCount, 2);
}

// The child stands 50 units from its parent. If detaching kept the relative offset as its place,
// it would jump to X = 50; it has to stay at 150.
TEST_F(WorldTest, DestroyDetachesAttachedActorsKeepingTheirPlace)
{
    ATickingActor* Parent = World->SpawnActor<ATickingActor>(FVector(100.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    ATickingActor* Child = World->SpawnActor<ATickingActor>(FVector(150.0f, 0.0f, 0.0f), FRotator::ZeroRotator);
    ASSERT_TRUE(Child->AttachToActor(Parent, FAttachmentTransformRules::KeepWorldTransform));
    EXPECT_EQ(Child->GetAttachParentActor(), Parent);
    Parent->Destroy();
    EXPECT_EQ(Child->GetAttachParentActor(), nullptr);
    EXPECT_EQ(Child->GetActorLocation(), FVector(150.0f, 0.0f, 0.0f));
}

TEST_F(WorldTest, LifeSpanDestroysTheActorOnGameTime)
{
    ARecordingActor* Actor = World->SpawnActor<ARecordingActor>();
    Actor->SetLifeSpan(0.5f);
    // 29 frames make about 0.483 s, just short of the 0.5 s life span, with about 0.017 s left.
    TickFrames(29);
    EXPECT_FALSE(Actor->IsPendingKillPending());
    EXPECT_NEAR(Actor->GetLifeSpan(), 0.5f - 29.0f * FixedStep, 1e-4f);
    // Two frames, not one: 30 rounded steps may add up to slightly less than 0.5, while 31 make
    // about 0.517.
    TickFrames(2);
    EXPECT_TRUE(Actor->IsPendingKillPending());
}

TEST_F(WorldTest, InitialLifeSpanStartsWithBeginPlayAndZeroCancels)
{
    // The deferred spawn gives a chance to set InitialLifeSpan before the actor begins play, which
    // is when it is read.
    ARecordingActor* Expiring = World->SpawnActorDeferred<ARecordingActor>(ARecordingActor::StaticClass(),
                                                                           FTransform::Identity);
    Expiring->InitialLifeSpan = 0.25f;
    Expiring->FinishSpawning(FTransform::Identity);
    ARecordingActor* Kept = World->SpawnActor<ARecordingActor>();
    Kept->SetLifeSpan(0.25f);
    // Zero cancels the pending life span; it does not expire the actor at once.
    Kept->SetLifeSpan(0.0f);
    // 20 frames are about 0.333 s, well past both 0.25 s spans.
    TickFrames(20);
    EXPECT_TRUE(Expiring->IsPendingKillPending());
    EXPECT_FALSE(Kept->IsPendingKillPending());
    EXPECT_EQ(Kept->GetLifeSpan(), 0.0f);
}

TEST_F(WorldTest, PauseStopsTimeTimersAndOrdinaryTicks)
{
    ATickingActor* Ordinary = World->SpawnActor<ATickingActor>();
    ATickingActor* Controller = World->SpawnActor<ATickingActor>();
    // This flag alone separates the two actors, so any difference in their counts comes from it.
    Controller->PrimaryActorTick.bTickEvenWhenPaused = true;
    int32 TimerCalls = 0;
    FTimerHandle Handle;
    // A period of 1.4 frames keeps the firing times away from frame boundaries, where rounding
    // could change the count.
    World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateLambda([&TimerCalls]() { ++TimerCalls; }),
                                      FixedStep * 1.4f, true);
    ATestInfo* Pauser = World->SpawnActor<ATestInfo>();
    // The world counts as paused while its settings name a pauser.
    World->GetWorldSettings()->SetPauserPlayerState(Pauser);
    ASSERT_TRUE(World->IsPaused());
    TickFrames(10);
    // Exactly zero, since no frame ran before the pause; real time goes on through all 10 frames.
    EXPECT_EQ(World->GetTimeSeconds(), 0.0f);
    EXPECT_NEAR(World->GetRealTimeSeconds(), 10.0f * FixedStep, 1e-5f);
    EXPECT_EQ(Ordinary->TickCount, 0);
    EXPECT_EQ(Controller->TickCount, 10);
    // An actor ticked during a pause is told so through the tick type.
    EXPECT_EQ(Controller->LastTickType, LEVELTICK_PauseTick);
    EXPECT_EQ(TimerCalls, 0);

    // Clearing the pauser resumes the world. The paused frames are not made up for: game time and
    // the ordinary actor advance by 3 frames only.
    World->GetWorldSettings()->SetPauserPlayerState(nullptr);
    TickFrames(3);
    EXPECT_EQ(Ordinary->TickCount, 3);
    // Over 3 running frames the timer is due at 1.4 and 2.8 frames, so it fires twice. This also
    // needs the second period to count from the due time and not from the frame that fired it.
    EXPECT_EQ(TimerCalls, 2);
    EXPECT_NEAR(World->GetTimeSeconds(), 3.0f * FixedStep, 1e-5f);
}

// 60 frames are 1 s of real time but 0.5 s of game time. The actor is ticked with the scaled step,
// so 60 units per second carry it 30 units.
TEST_F(WorldTest, TimeDilationScalesGameTimeAndTicks)
{
    World->GetWorldSettings()->TimeDilation = 0.5f;
    ATickingActor* Actor = World->SpawnActor<ATickingActor>();
    Actor->Velocity = FVector(60.0f, 0.0f, 0.0f);
    TickFrames(60);
    EXPECT_NEAR(World->GetTimeSeconds(), 0.5f, 1e-4f);
    EXPECT_NEAR(World->GetRealTimeSeconds(), 1.0f, 1e-4f);
    EXPECT_NEAR(Actor->GetActorLocation().X, 30.0f, 1e-3f);
}

namespace
{
// A run of a few moving actors and timers that spawn more; answers what can be compared between runs.
std::vector<float> RunScenario()
{
    // Makes and destroys its own world, so that two runs can follow each other within one test.
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, false);
    World->InitializeActorsForPlay(FURL());
    World->BeginPlay();
    TArray<ATickingActor*> Actors;
    for (int32 Index = 0; Index < 4; ++Index)
    {
        // Each actor gets another place, heading, velocity and spin, so that differences in order
        // or arithmetic show in the result.
        ATickingActor* Actor = World->SpawnActor<ATickingActor>(FVector(Index * 10.0f, 0.0f, 0.0f),
                                                                FRotator(0.0f, Index * 15.0f, 0.0f));
        Actor->Velocity = FVector(3.0f + Index, -2.0f * Index, 1.0f);
        Actor->Spin = FRotator(5.0f * Index, 7.0f, 0.0f);
        Actors.Add(Actor);
    }
    FTimerHandle Handle;
    // The array is captured by reference, so the timer must not outlive this function; the world
    // that owns it is destroyed before the return.
    World->GetTimerManager().SetTimer(Handle, FTimerDelegate::CreateLambda([World, &Actors]() {
        ATickingActor* Spawned = World->SpawnActor<ATickingActor>(FVector(0.0f, 0.0f, 50.0f), FRotator::ZeroRotator);
        // The speed depends on how many actors exist already: the first one spawned gets 4 per
        // axis, the next 5. A change in the number or order of spawns thus changes the result.
        Spawned->Velocity = FVector(1.0f, 1.0f, 1.0f) * static_cast<float>(Actors.Num());
        Actors.Add(Spawned);
    }), 0.37f, true);
    // 300 frames are 5 s, in which a 0.37 s timer fires 13 times (13 * 0.37 = 4.81), so the run
    // ends with 17 actors.
    for (int32 Frame = 0; Frame < 300; ++Frame)
    {
        World->Tick(LEVELTICK_All, 1.0f / 60.0f);
    }
    std::vector<float> Result;
    for (const ATickingActor* Actor : Actors)
    {
        // Six numbers per actor, read while the world still exists: location, two parts of the
        // rotation and the tick count.
        const FTransform Transform = Actor->GetActorTransform();
        Result.push_back(Transform.GetLocation().X);
        Result.push_back(Transform.GetLocation().Y);
        Result.push_back(Transform.GetLocation().Z);
        Result.push_back(Transform.GetRotation().X);
        Result.push_back(Transform.GetRotation().W);
        Result.push_back(static_cast<float>(Actor->TickCount));
    }
    Result.push_back(World->GetTimeSeconds());
    World->DestroyWorld(false);
    return Result;
}
}

TEST(WorldDeterminism, TwoFixedStepRunsGiveTheSameResultBitForBit)
{
    const std::vector<float> First = RunScenario();
    // The second run must start from the same object registry as the first, or leftovers could
    // affect it.
    UObjectTesting::ResetForTesting();
    const std::vector<float> Second = RunScenario();
    UObjectTesting::ResetForTesting();
    // Keeps two empty or very short results from passing as equal.
    ASSERT_GT(First.size(), 4u * 6u);
    // The vectors compare their floats with ==, so there is no tolerance for drift.
    EXPECT_EQ(First, Second);
}

TEST_F(WorldTest, DestroyWorldEndsPlayOfEveryActor)
{
    UWorld* Other = MakeWorld(true);
    ARecordingActor* Actor = Other->SpawnActor<ARecordingActor>();
    // The reason given to the world must reach each actor's EndPlay; the actor can still be read
    // afterwards because nothing has been collected yet.
    Other->DestroyWorld(false, EEndPlayReason::LevelTransition);
    EXPECT_EQ(Actor->LastEndPlayReason, EEndPlayReason::LevelTransition);
    EXPECT_TRUE(Actor->IsPendingKill());
    EXPECT_TRUE(Other->IsPendingKill());
}

TEST_F(WorldTest, MapNameDropsPathAndPlayInEditorPrefix)
{
    int32 Instance = 0;
    // Only "UEDPIE_2_" is cut out: the path in front stays, and the 2 comes back through the
    // pointer.
    EXPECT_EQ(UWorld::RemovePIEPrefix(TEXT("/Game/Maps/UEDPIE_2_Level01"), &Instance),
              FString(TEXT("/Game/Maps/Level01")));
    EXPECT_EQ(Instance, 2);
    // Without a prefix the text is unchanged and the instance is set to -1, overwriting the 2 from
    // before.
    EXPECT_EQ(UWorld::RemovePIEPrefix(TEXT("MainMenu"), &Instance), FString(TEXT("MainMenu")));
    EXPECT_EQ(Instance, -1);
    // "x" is not an instance number, so this is no prefix and the name stays whole. The instance
    // pointer may be left out.
    EXPECT_EQ(UWorld::RemovePIEPrefix(TEXT("UEDPIE_x_Map")), FString(TEXT("UEDPIE_x_Map")));

    UPackage* Package = CreatePackage(TEXT("/Game/Maps/UEDPIE_0_Arena"));
    UWorld* Mapped = UWorld::CreateWorld(EWorldType::PIE, false, FName(TEXT("Arena")), Package);
    EXPECT_EQ(Mapped->GetMapName(), FString(TEXT("Arena")));
    EXPECT_TRUE(Mapped->IsGameWorld());
    Mapped->DestroyWorld(false);
}

TEST_F(WorldTest, NewWorldHasAPersistentLevelAndWorldSettingsFirst)
{
    ASSERT_NE(World->PersistentLevel, nullptr);
    EXPECT_TRUE(World->PersistentLevel->IsPersistentLevel());
    ASSERT_NE(World->GetWorldSettings(), nullptr);
    // The settings actor takes the first slot of the level's actor list.
    EXPECT_EQ(World->PersistentLevel->Actors[0], World->GetWorldSettings());
    EXPECT_EQ(World->GetWorldSettings()->GetWorld(), World);
    EXPECT_EQ(World->GetNetMode(), NM_Standalone);
    EXPECT_TRUE(World->HasBegunPlay());
}

TEST_F(WorldTest, CollectedActorsLeaveNoTickOrTimerBehind)
{
    ATickingActor* Kept = World->SpawnActor<ATickingActor>();
    ATickingActor* Gone = World->SpawnActor<ATickingActor>();
    // Kept now waits for Gone in the tick order, and the timer below is bound to Gone. Both links
    // must stop mattering once Gone is collected.
    Kept->AddTickPrerequisiteActor(Gone);
    FTimerHandle Handle;
    World->GetTimerManager().SetTimer(Handle, Gone, &AActor::LifeSpanExpired, FixedStep, true);
    Gone->Destroy();
    CollectGarbage();
    // If the dead prerequisite still held Kept back, its count would fall short of 3.
    TickFrames(3);
    EXPECT_EQ(Kept->TickCount, 3);
    EXPECT_FALSE(World->GetTimerManager().TimerExists(Handle));
    // The collection must spare the world that is in use.
    EXPECT_FALSE(World->IsPendingKill());
}

TEST_F(WorldTest, WorldSettingsClassIsTheOneAskedForWhenItIsOne)
{
    UWorld* Own = UWorld::CreateWorld(EWorldType::Game, false, NAME_None, nullptr, AOwnWorldSettings::StaticClass());
    EXPECT_TRUE(Own->GetWorldSettings()->IsA<AOwnWorldSettings>());
    Own->DestroyWorld(false);
    // An actor class that is no kind of world settings is ignored and the default class used. The
    // exact class is compared, since IsA would accept a subclass too.
    UWorld* Fallback = UWorld::CreateWorld(EWorldType::Game, false, NAME_None, nullptr, ATickingActor::StaticClass());
    EXPECT_EQ(Fallback->GetWorldSettings()->GetClass(), AWorldSettings::StaticClass());
    Fallback->DestroyWorld(false);
}
