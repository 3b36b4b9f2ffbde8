/*
 * Turns life-cycle callbacks into "name:hook" strings in one process-wide list that tests clear,
 * add markers to and compare. Whether an override records before or after calling Super decides
 * where its entry stands among the hooks which that call sets off. Counters and last-seen values
 * are kept on the objects themselves, so tests can read them without searching the list. The small
 * actors at the end record nothing and differ only in how their scene components are attached and
 * rooted.
 */
#include "WorldTestActors.h"

#include "Containers/StringConv.h"
#include "Engine/World.h"

namespace WorldTestLog
{
// The list is made on first use and lives until the program ends. Nothing here empties it, so a
// test clears it just before the steps it wants to compare.
std::vector<std::string>& Entries()
{
    static std::vector<std::string> Log;
    return Log;
}

void Record(const UObject* Who, const char* What)
{
    Entries().push_back(FStringConv::ToUtf8(Who->GetName()) + ":" + What);
}
}

URecordingComponent::URecordingComponent()
{
    // The engine calls InitializeComponent only on components that ask for it with this flag.
    bWantsInitializeComponent = true;
    PrimaryComponentTick.bCanEverTick = true;
}

void URecordingComponent::OnComponentCreated()
{
    Super::OnComponentCreated();
    WorldTestLog::Record(this, "OnComponentCreated");
}

void URecordingComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
    Super::OnComponentDestroyed(bDestroyingHierarchy);
    WorldTestLog::Record(this, bDestroyingHierarchy ? "OnComponentDestroyed(Hierarchy)" : "OnComponentDestroyed");
}

void URecordingComponent::OnRegister()
{
    Super::OnRegister();
    WorldTestLog::Record(this, "OnRegister");
}

void URecordingComponent::InitializeComponent()
{
    Super::InitializeComponent();
    WorldTestLog::Record(this, "InitializeComponent");
}

void URecordingComponent::BeginPlay()
{
    Super::BeginPlay();
    WorldTestLog::Record(this, "BeginPlay");
}

void URecordingComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    Super::EndPlay(EndPlayReason);
    WorldTestLog::Record(this, "EndPlay");
}

void URecordingComponent::TickComponent(float, ELevelTick, FActorComponentTickFunction*)
{
    WorldTestLog::Record(this, "Tick");
}

void URecordingComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
    Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
    // Counted but not logged, so that moves do not disturb the compared hook order.
    ++TransformUpdates;
}

ARecordingActor::ARecordingActor()
{
    // This name is the prefix of the component's log entries, which the expected lists spell out.
    Recorder = CreateDefaultSubobject<URecordingComponent>(TEXT("Recorder"));
    RootComponent = Recorder;
    PrimaryActorTick.bCanEverTick = true;
}

void ARecordingActor::PostActorCreated()
{
    WorldTestLog::Record(this, "PostActorCreated");
}

void ARecordingActor::PreRegisterAllComponents()
{
    WorldTestLog::Record(this, "PreRegisterAllComponents");
}

void ARecordingActor::PostRegisterAllComponents()
{
    WorldTestLog::Record(this, "PostRegisterAllComponents");
}

void ARecordingActor::OnConstruction(const FTransform&)
{
    // Copied at this moment to show that a value set between a deferred spawn and FinishSpawning
    // reaches construction.
    ValueSeenByConstruction = Value;
    WorldTestLog::Record(this, "OnConstruction");
}

void ARecordingActor::PreInitializeComponents()
{
    WorldTestLog::Record(this, "PreInitializeComponents");
}

void ARecordingActor::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    WorldTestLog::Record(this, "PostInitializeComponents");
}

void ARecordingActor::BeginPlay()
{
    // Recorded before Super, because the components begin play inside that call and their entries
    // must follow the actor's.
    WorldTestLog::Record(this, "BeginPlay");
    Super::BeginPlay();
    if (SpawnInBeginPlay != nullptr)
    {
        SpawnedInBeginPlay = GetWorld()->SpawnActor<AActor>(SpawnInBeginPlay);
    }
}

void ARecordingActor::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    LastEndPlayReason = EndPlayReason;
    // As in BeginPlay, the actor's entry has to precede those its components make during Super.
    WorldTestLog::Record(this, "EndPlay");
    Super::EndPlay(EndPlayReason);
}

void ARecordingActor::Destroyed()
{
    WorldTestLog::Record(this, "Destroyed");
    Super::Destroyed();
}

void ARecordingActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    ++TickCount;
    LastDeltaSeconds = DeltaSeconds;
    WorldTestLog::Record(this, "Tick");
}

ATickingActor::ATickingActor()
{
    Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    RootComponent = Root;
    PrimaryActorTick.bCanEverTick = true;
}

void ATickingActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
    // Tick is not given the tick type, so it is caught here, before Super leads on to Tick.
    LastTickType = TickType;
    Super::TickActor(DeltaTime, TickType, ThisTickFunction);
}

void ATickingActor::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    ++TickCount;
    // Velocity is in units per second: 60 along X moves the actor 1 unit in a step of 1/60 s. The
    // offset is in world space, so the spin below does not bend the path.
    AddActorWorldOffset(Velocity * DeltaSeconds);
    AddActorLocalRotation(Spin * DeltaSeconds);
    WorldTestLog::Record(this, "Tick");
}

ATwoSceneActor::ATwoSceneActor()
{
    First = CreateDefaultSubobject<USceneComponent>(TEXT("First"));
    Second = CreateDefaultSubobject<USceneComponent>(TEXT("Second"));
}

AAttachedFirstActor::AAttachedFirstActor()
{
    // The base constructor has already made both components, so they can be attached here.
    First->SetupAttachment(Second);
}

AExplicitRootActor::AExplicitRootActor()
{
    RootComponent = Second;
}
