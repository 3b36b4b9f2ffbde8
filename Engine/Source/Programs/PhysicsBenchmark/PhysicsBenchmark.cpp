// Frames of a scene of 200 bodies (a pile of simulated boxes that hit each other and the ground, and sensor
// boxes they pass through) stepped through the physics layer (UWorld::Tick: sub-steps, body sync, overlaps,
// hit events), against a raw Box2D world of the same bodies and the same sub-steps. Prints the ratio.
//
//   PhysicsBenchmark [--frames=N] [Google Benchmark flags]

#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/URL.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/PhysScene.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace
{
// 180 boxes fill ten rows of the 18 columns that DynamicBoxLocation lays out.
constexpr int32 DynamicBoxes = 180;
constexpr int32 SensorBoxes = 20;
constexpr float FrameSeconds = 1.0f / 60.0f;
// Two of these sub-steps make one frame of 1/60 s, and the raw loop writes that 2 out itself, so a
// change here or to FrameSeconds must be carried over to the loop.
constexpr float SubstepSeconds = 1.0f / 120.0f;
constexpr float BoxHalfSize = 20.0f;
int32 FramesPerRun = 1000;

// Where the scene's pieces are (engine units): the same for both worlds.
FVector DynamicBoxLocation(int32 Index)
{
    // Index 0 lands at X -900, Z 100, and index 179 (column 17, row 9) at X 800, Z 640. With boxes
    // 40 wide, the spacing leaves gaps of 60 sideways and 20 upwards, so no two boxes overlap at
    // the start.
    const float Column = static_cast<float>(Index % 18);
    const float Row = static_cast<float>(Index / 18);
    return FVector(-900.0f + 100.0f * Column, 0.0f, 100.0f + 60.0f * Row);
}

FVector SensorLocation(int32 Index)
{
    // Sensors run from X -950 to X 950. Each is 60 wide, so it fills the gap beside a column of
    // boxes: sensor 0 spans -980 to -920, and the first column begins at -920.
    return FVector(-950.0f + 100.0f * static_cast<float>(Index), 0.0f, 150.0f);
}

// ---- The scene through the layer ----

UBoxComponent* AddBox(UWorld& World, const FVector& Location, const FVector& Extent, FName Profile, bool bSimulate)
{
    AActor* Actor = World.SpawnActor<AActor>(AActor::StaticClass(), Location, FRotator::ZeroRotator);
    UBoxComponent* Box = NewObject<UBoxComponent>(Actor);
    // Extent, profile, simulation and location are all set before RegisterComponent, so the box is
    // registered with its final settings.
    Box->SetBoxExtent(Extent, false);
    Box->SetCollisionProfileName(Profile);
    // The same flag turns on hit notifications and simulation, so the ground, walls and sensors do
    // not ask for hits themselves.
    Box->SetNotifyRigidBodyCollision(bSimulate);
    Box->SetSimulatePhysics(bSimulate);
    Actor->SetRootComponent(Box);
    // The box did not exist when the actor was spawned, so it is given the location itself once it
    // is the root.
    Box->SetWorldLocation(Location);
    Box->RegisterComponent();
    return Box;
}

UWorld* MakeLayerScene()
{
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, false);
    World->InitializeActorsForPlay(FURL());
    World->BeginPlay();
    // The ground's centre is 50 below zero and its half height is 50, so its top is at Z 0. The
    // lowest boxes start with their undersides at Z 80.
    AddBox(*World, FVector(0.0f, 0.0f, -50.0f), FVector(1100.0f, 50.0f, 50.0f), UCollisionProfile::BlockAll_ProfileName,
           false);
    for (const float X : {-1100.0f, 1100.0f})
    {
        // The walls' inner faces are at X -1050 and 1050, and they reach from Z -100 to 1100,
        // which encloses every start position.
        AddBox(*World, FVector(X, 0.0f, 500.0f), FVector(50.0f, 50.0f, 600.0f), UCollisionProfile::BlockAll_ProfileName,
               false);
    }
    for (int32 Index = 0; Index < SensorBoxes; ++Index)
    {
        AddBox(*World, SensorLocation(Index), FVector(30.0f, 50.0f, 100.0f), UCollisionProfile::OverlapAll_ProfileName,
               false);
    }
    for (int32 Index = 0; Index < DynamicBoxes; ++Index)
    {
        AddBox(*World, DynamicBoxLocation(Index), FVector(BoxHalfSize), UCollisionProfile::PhysicsActor_ProfileName,
               true);
    }
    return World;
}

void BM_LayerFrames(benchmark::State& State)
{
    for (auto _ : State)
    {
        // Each iteration gets a new world, so every run starts from the same layout. Building and
        // destroying it happen while the timer is paused.
        State.PauseTiming();
        UWorld* World = MakeLayerScene();
        State.ResumeTiming();
        for (int32 Frame = 0; Frame < FramesPerRun; ++Frame)
        {
            World->Tick(LEVELTICK_All, FrameSeconds);
        }
        State.PauseTiming();
        // The counts are read before DestroyWorld, while the physics scene still exists. Each
        // iteration overwrites them, so the report shows the last one.
        State.counters["hit_events"] = static_cast<double>(World->GetPhysicsScene()->GetHitEventCount());
        State.counters["overlap_events"] = static_cast<double>(World->GetPhysicsScene()->GetOverlapEventCount());
        World->DestroyWorld(false);
        UObjectTesting::ResetForTesting();
        State.ResumeTiming();
    }
    State.counters["frames"] = static_cast<double>(FramesPerRun);
}

// ---- The same scene in a raw Box2D world ----

// Counts what the layer reports, so that the raw world does comparable work for its callbacks.
class FRawListener final : public b2ContactListener
{
public:
    void BeginContact(b2Contact*) override { ++Begins; }
    void EndContact(b2Contact*) override { ++Ends; }
    // Box2D calls this for each solved contact in every sub-step, not once per touch, and does not
    // call it for sensors. A box resting on the ground therefore keeps adding to the count.
    void PostSolve(b2Contact*, const b2ContactImpulse*) override { ++Solves; }
    int64 Begins = 0;
    int64 Ends = 0;
    int64 Solves = 0;
};

b2Vec2 ToB2(const FVector& V)
{
    // The scene lies in the X-Z plane: Y is dropped and 100 engine units become one metre. (-900,
    // 0, 100) turns into (-9, 1).
    return b2Vec2(V.X / 100.0f, V.Z / 100.0f);
}

void AddRawBox(b2World& World, const FVector& Location, float HalfX, float HalfZ, b2BodyType Type, bool bSensor)
{
    b2BodyDef Definition;
    Definition.type = Type;
    Definition.position = ToB2(Location);
    // With sleeping off here and in the world, boxes that have come to rest are still stepped in
    // each frame.
    Definition.allowSleep = false;
    b2Body* Body = World.CreateBody(&Definition);
    b2PolygonShape Shape;
    // SetAsBox takes half sizes, so the values need only the change of units: 20 becomes 0.2 m.
    Shape.SetAsBox(HalfX / 100.0f, HalfZ / 100.0f);
    b2FixtureDef Fixture;
    Fixture.shape = &Shape;
    Fixture.density = 1000.0f;
    Fixture.friction = 0.7f;
    Fixture.restitution = 0.3f;
    Fixture.isSensor = bSensor;
    Body->CreateFixture(&Fixture);
}

void BM_RawBox2DFrames(benchmark::State& State)
{
    for (auto _ : State)
    {
        State.PauseTiming();
        b2World World(b2Vec2(0.0f, -9.8f));
        World.SetAllowSleeping(false);
        FRawListener Listener;
        World.SetContactListener(&Listener);
        AddRawBox(World, FVector(0.0f, 0.0f, -50.0f), 1100.0f, 50.0f, b2_staticBody, false);
        for (const float X : {-1100.0f, 1100.0f})
        {
            AddRawBox(World, FVector(X, 0.0f, 500.0f), 50.0f, 600.0f, b2_staticBody, false);
        }
        for (int32 Index = 0; Index < SensorBoxes; ++Index)
        {
            AddRawBox(World, SensorLocation(Index), 30.0f, 100.0f, b2_kinematicBody, true);
        }
        for (int32 Index = 0; Index < DynamicBoxes; ++Index)
        {
            AddRawBox(World, DynamicBoxLocation(Index), BoxHalfSize, BoxHalfSize, b2_dynamicBody, false);
        }
        State.ResumeTiming();
        for (int32 Frame = 0; Frame < FramesPerRun; ++Frame)
        {
            for (int32 Substep = 0; Substep < 2; ++Substep)
            {
                // The last two arguments are the velocity and position iterations that Box2D makes
                // in each sub-step.
                World.Step(SubstepSeconds, 8, 3);
            }
        }
        benchmark::DoNotOptimize(Listener.Solves);
        State.counters["contact_solves"] = static_cast<double>(Listener.Solves);
    }
    State.counters["frames"] = static_cast<double>(FramesPerRun);
}

// UseRealTime makes the library choose the iteration count from wall time. The ratio printed at
// the end still uses CPU time.
BENCHMARK(BM_LayerFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawBox2DFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's CPU time per iteration (the median when repeated), to print the ratio at the end. CPU
// time, not wall time: the machine may be shared.
class FRatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& Result : Runs)
        {
            const bool bMedian = Result.run_type == Run::RT_Aggregate && Result.aggregate_name == "median";
            // The function name leaves out suffixes such as "/real_time", so main can look the
            // result up by the bare name.
            const std::string& Name = Result.run_name.function_name;
            // Repeated runs overwrite each other until the median arrives. It then replaces them,
            // and Medians keeps later single runs from overwriting it. Runs of 3.0, 3.4 and 3.1
            // end as 3.1.
            if (bMedian || (Result.run_type == Run::RT_Iteration && !Medians.count(Name)))
            {
                // The time is in the benchmark's own unit. Both benchmarks use milliseconds, so
                // the two values can be divided directly.
                Times[Name] = Result.GetAdjustedCPUTime();
            }
            if (bMedian)
            {
                Medians.insert(Name);
            }
        }
    }
    std::map<std::string, double> Times;
    std::set<std::string> Medians;
};
}

int main(int ArgumentCount, char** Arguments)
{
    // Our own flag first: the frames per run.
    int32 Kept = 1;
    // Arguments that are not ours are moved down over the ones taken out: after "prog --frames=50
    // --x", Kept is 2 and slot 1 holds "--x".
    for (int32 Index = 1; Index < ArgumentCount; ++Index)
    {
        if (std::strncmp(Arguments[Index], "--frames=", 9) == 0)
        {
            // atoi gives 0 for text that is not a number, and the maximum turns that, like zero or
            // a negative count, into one frame.
            FramesPerRun = std::max(1, std::atoi(Arguments[Index] + 9));
            continue;
        }
        Arguments[Kept++] = Arguments[Index];
    }
    ArgumentCount = Kept;
    benchmark::Initialize(&ArgumentCount, Arguments);
    FRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    const auto Layer = Reporter.Times.find("BM_LayerFrames");
    const auto Raw = Reporter.Times.find("BM_RawBox2DFrames");
    // A benchmark filter can leave either result out. No ratio is printed then, nor when the raw
    // time is zero.
    if (Layer != Reporter.Times.end() && Raw != Reporter.Times.end() && Raw->second > 0.0)
    {
        std::printf("Layer frame / raw Box2D frame (CPU time): %.2f (%d frames of %d bodies)\n",
                    Layer->second / Raw->second, FramesPerRun, DynamicBoxes + SensorBoxes);
    }
    return 0;
}
