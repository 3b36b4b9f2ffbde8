/*
 * Runs the life of a world: creation with a persistent level and world settings, spawning and
 * destroying actors, start of play, the frame, and teardown. Actors live in the Actors array of a
 * level, where the iterators find them. A world is made by CreateWorld, then
 * InitializeActorsForPlay initialises the actors it already holds, BeginPlay starts them, Tick
 * advances them and DestroyWorld ends them. The flags bActorsInitialized, bBegunPlay and
 * bIsTearingDown record how far this has gone, and spawning behaves differently with each.
 */
#include "Engine/World.h"

#include "Engine/Engine.h"
#include "Engine/Level.h"
#include "Engine/NetDriver.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "PhysicsEngine/PhysScene.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogWorld, Log, All);

namespace
{
const TCHAR* const PIEPrefix = TEXT("UEDPIE_");

// The world settings class the engine config names, or null.
UClass* GetConfiguredWorldSettingsClass()
{
    FString ClassName;
    if (GConfig == nullptr
        || !GConfig->GetString(TEXT("/Script/Engine.Engine"), TEXT("WorldSettingsClassName"), ClassName, GEngineIni)
        || ClassName.IsEmpty())
    {
        return nullptr;
    }
    // A class that is not found is logged and returned as null, which leaves the choice of the
    // default to CreateWorld.
    UClass* Class = StaticLoadClass(AWorldSettings::StaticClass(), nullptr, *ClassName);
    UE_CLOG(Class == nullptr, LogWorld, Warning, TEXT("World settings class %s not found; using WorldSettings"),
            *ClassName);
    return Class;
}
}

UWorld::UWorld()
    : PhysicsScene(MakeUnique<FPhysScene>(*this)), TimerManager(MakeUnique<FTimerManager>()),
      TickTaskManager(MakeUnique<FTickTaskManager>())
{
}

UWorld::UWorld(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer), PhysicsScene(MakeUnique<FPhysScene>(*this)),
      TimerManager(MakeUnique<FTimerManager>()), TickTaskManager(MakeUnique<FTickTaskManager>())
{
}

// DestroyWorld does not free the physics scene, timer manager or tick manager; they last as long
// as the world object itself.
UWorld::~UWorld() = default;

// ---- Making and ending worlds ----

UWorld* UWorld::CreateWorld(EWorldType::Type InWorldType, bool, FName WorldName, UPackage* InWorldPackage,
                            UClass* WorldSettingsClass)
{
    UObject* Outer = InWorldPackage != nullptr ? static_cast<UObject*>(InWorldPackage) : GetTransientPackage();
    // Without a given name a unique one is made, so that several unnamed worlds can share the
    // transient package.
    const FName Name = WorldName != NAME_None
        ? WorldName
        : MakeUniqueObjectName(Outer, UWorld::StaticClass(), FName(TEXT("Untitled")));
    UWorld* World = NewObject<UWorld>(Outer, Name);
    // The world lives until DestroyWorld.
    World->AddToRoot();
    World->WorldType = InWorldType;
    // The level must exist before the settings are spawned, because SpawnActor falls back to
    // PersistentLevel and CanSpawn refuses a null level.
    World->PersistentLevel = World->MakeLevel(FName(TEXT("PersistentLevel")));

    UClass* SettingsClass = WorldSettingsClass;
    // A class that is not a kind of AWorldSettings is passed over like a null one: next comes the
    // configured class, then AWorldSettings itself.
    if (SettingsClass == nullptr || !SettingsClass->IsChildOf(AWorldSettings::StaticClass()))
    {
        SettingsClass = GetConfiguredWorldSettingsClass();
    }
    World->SpawnWorldSettings(SettingsClass != nullptr ? SettingsClass : AWorldSettings::StaticClass());
    return World;
}

ULevel* UWorld::MakeLevel(FName LevelName)
{
    ULevel* Level = NewObject<ULevel>(this, LevelName);
    // AActor::GetWorld finds the world through this pointer, so it has to be set before any actor
    // is spawned in the level.
    Level->OwningWorld = this;
    Levels.Add(Level);
    return Level;
}

void UWorld::SpawnWorldSettings(UClass* WorldSettingsClass)
{
    FActorSpawnParameters SpawnParameters;
    SpawnParameters.Name = FName(TEXT("WorldSettings"));
    // If the spawn fails the cast yields null, and the level is left without settings; readers
    // such as Tick and IsPaused check for that.
    AWorldSettings* Settings = Cast<AWorldSettings>(SpawnActor(WorldSettingsClass, nullptr, nullptr, SpawnParameters));
    PersistentLevel->SetWorldSettings(Settings);
}

void UWorld::DestroyWorld(bool, EEndPlayReason::Type Reason)
{
    // Ending play can call back into this method; the flag makes the second call return, and also
    // makes CanSpawn refuse new actors during teardown.
    if (bIsTearingDown)
    {
        return;
    }
    bIsTearingDown = true;
    if (NetDriver != nullptr)
    {
        // The network goes down first, so no driver is left to tell about the actors as they end.
        NetDriver->Shutdown();
        NetDriver = nullptr;
    }
    for (FActorIterator It(this); It; ++It)
    {
        // Play ends for the actors of all levels before any is dismantled, so an EndPlay handler
        // can still reach other actors and their components.
        It->RouteEndPlay(Reason);
    }
    for (ULevel* Level : Levels)
    {
        // Components' handlers may destroy other actors (child actors): walk a copy.
        const TArray<AActor*> Actors = Level->Actors;
        for (AActor* Actor : Actors)
        {
            Actor->UnregisterAllComponents();
            Actor->RegisterAllActorTickFunctions(false, true);
            KillComponents(*Actor);
            Actor->MarkPendingKill();
        }
        Level->Actors.Reset();
        Level->SetWorldSettings(nullptr);
        Level->MarkPendingKill();
    }
    AuthorityGameMode = nullptr;
    // Undoes the AddToRoot of CreateWorld; without it the garbage collector could not reclaim the
    // world.
    RemoveFromRoot();
    MarkPendingKill();
}

// ---- Levels and names ----

AWorldSettings* UWorld::GetWorldSettings() const
{
    return PersistentLevel != nullptr ? PersistentLevel->GetWorldSettings() : nullptr;
}

FString UWorld::GetMapName() const
{
    // The outermost package carries the path: "/Game/Maps/UEDPIE_0_Arena" is cut after its last
    // '/' to "UEDPIE_0_Arena", and the prefix removal leaves "Arena".
    FString MapName = GetOutermost() != nullptr ? GetOutermost()->GetName() : GetName();
    for (int32 Index = MapName.Len() - 1; Index >= 0; --Index)
    {
        if (MapName[Index] == TEXT('/'))
        {
            MapName = MapName.RightChop(Index + 1);
            break;
        }
    }
    return RemovePIEPrefix(MapName);
}

FString UWorld::RemovePIEPrefix(const FString& Source, int32* OutPIEInstanceID)
{
    if (OutPIEInstanceID != nullptr)
    {
        *OutPIEInstanceID = -1;
    }
    // The prefix may stand in the middle of a path, and the text before it is kept:
    // "/Game/UEDPIE_2_Arena" becomes "/Game/Arena".
    const int32 PrefixStart = Source.Find(PIEPrefix, ESearchCase::CaseSensitive);
    if (PrefixStart == INDEX_NONE)
    {
        return Source;
    }
    int32 Cursor = PrefixStart + FString(PIEPrefix).Len();
    int32 InstanceID = 0;
    const int32 DigitsStart = Cursor;
    // The bound ends the loop once the number reaches 100000, so it stays within six digits and
    // cannot overflow. Any digit left over then fails the '_' test below.
    while (Cursor < Source.Len() && FChar::IsDigit(Source[Cursor]) && InstanceID < 100000)
    {
        InstanceID = InstanceID * 10 + (Source[Cursor] - TEXT('0'));
        ++Cursor;
    }
    // The prefix counts as one only with digits and a closing '_'. "UEDPIE_Arena" and "UEDPIE_2"
    // come back unchanged, with the instance left at -1.
    if (Cursor == DigitsStart || Cursor >= Source.Len() || Source[Cursor] != TEXT('_'))
    {
        return Source;
    }
    if (OutPIEInstanceID != nullptr)
    {
        *OutPIEInstanceID = InstanceID;
    }
    // For "UEDPIE_2_Arena" the prefix starts at 0 and Cursor stops at 8, on the '_'; chopping 9
    // characters leaves "Arena".
    return Source.Left(PrefixStart) + Source.RightChop(Cursor + 1);
}

bool UWorld::IsGameWorld() const
{
    return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview;
}

// ---- Spawning and destroying ----

bool UWorld::CanSpawn(UClass* Class, ULevel* Level, const FActorSpawnParameters& SpawnParameters) const
{
    // The null check comes first because the later checks and their messages read Class.
    if (Class == nullptr)
    {
        UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: no class"));
        return false;
    }
    if (!Class->IsChildOf(AActor::StaticClass()))
    {
        UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: %s is not an actor class"), *Class->GetName());
        return false;
    }
    if (Class->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: %s is abstract"), *Class->GetName());
        return false;
    }
    if (Level == nullptr || bIsTearingDown)
    {
        UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: the world %s has no level to spawn in"), *GetName());
        return false;
    }
    // The classes must be identical; a template of a derived class is refused as well.
    if (SpawnParameters.Template != nullptr && SpawnParameters.Template->GetClass() != Class)
    {
        UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: the template's class is not %s"), *Class->GetName());
        return false;
    }
    // The null class makes the search match an object of any class. A taken name is refused here
    // because NewObject would otherwise reuse the existing object's place.
    if (SpawnParameters.Name != NAME_None
        && StaticFindObjectFast(nullptr, Level, SpawnParameters.Name) != nullptr)
    {
        UE_LOG(LogWorld, Warning, TEXT("SpawnActor failed: an object named %s already exists in %s"),
               *SpawnParameters.Name.ToString(), *Level->GetPathName());
        return false;
    }
    return true;
}

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation,
                           const FActorSpawnParameters& SpawnParameters)
{
    // A missing rotation or location counts as zero, and the scale is one.
    const FTransform Transform(Rotation != nullptr ? *Rotation : FRotator::ZeroRotator,
                               Location != nullptr ? *Location : FVector::ZeroVector);
    return SpawnActor(Class, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
    ULevel* Level = SpawnParameters.OverrideLevel != nullptr ? SpawnParameters.OverrideLevel : PersistentLevel;
    // Refusals come before anything is created, so a failed check leaves no half-made actor in the
    // level.
    if (!CanSpawn(Class, Level, SpawnParameters))
    {
        return nullptr;
    }
    FTransform UserTransform = Transform != nullptr ? *Transform : FTransform::Identity;
    if (!ResolveSpawnCollision(Class, SpawnParameters, UserTransform))
    {
        return nullptr;
    }
    // A template is duplicated with its components, so that the new actor's component references name its own
    // components.
    AActor* Actor = SpawnParameters.Template != nullptr
        ? Cast<AActor>(
              StaticDuplicateObject(SpawnParameters.Template, Level, SpawnParameters.Name, RF_AllFlags, Class))
        : NewObject<AActor>(Level, Class, SpawnParameters.Name, SpawnParameters.ObjectFlags);
    if (Actor == nullptr)
    {
        return nullptr;
    }
    // The actor joins the level before it is initialised, so code run by its own initialisation
    // can already find it through an iterator.
    Level->Actors.Add(Actor);
    if (SpawnParameters.OverrideParentComponent != nullptr)
    {
        // Set ahead of PostSpawnInitialize, so that GetParentActor already works in the creation
        // and construction handlers.
        Actor->SetParentComponent(SpawnParameters.OverrideParentComponent);
    }
    Actor->PostSpawnInitialize(UserTransform, SpawnParameters.Owner, SpawnParameters.Instigator,
                               SpawnParameters.bRemoteOwned, SpawnParameters.bNoFail,
                               SpawnParameters.bDeferConstruction);
    // The actor's own initialisation may have destroyed it. The caller then gets null, unless
    // bNoFail asks for the pointer regardless.
    if (Actor->IsPendingKillPending() && !SpawnParameters.bNoFail)
    {
        return nullptr;
    }
    // With bDeferConstruction the handlers run before the caller's FinishSpawning, so they may see
    // an actor that is not yet constructed.
    OnActorSpawned.Broadcast(Actor);
    return Actor;
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool)
{
    if (Actor == nullptr)
    {
        return false;
    }
    if (Actor->IsPendingKillPending())
    {
        // Already on its way out counts as success, which also ends calls made again from the
        // handlers below.
        return true;
    }
    // A replicated actor is destroyed by the side with authority; a client's copy goes only when
    // bNetForce is set.
    if (!bNetForce && Actor->GetIsReplicated() && Actor->GetLocalRole() != ROLE_Authority)
    {
        return false;
    }
    // Set before any handler runs, so that a nested Destroy stops at the check above.
    Actor->bActorIsBeingDestroyed = true;
    Actor->Destroyed();
    if (NetDriver != nullptr)
    {
        NetDriver->NotifyActorDestroyed(Actor);
    }

    TArray<AActor*> AttachedActors;
    Actor->GetAttachedActors(AttachedActors);
    for (AActor* Attached : AttachedActors)
    {
        // Attached actors outlive this one: they are cut loose and stay where they are in the
        // world.
        Attached->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
    }
    Actor->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
    if (Actor->GetOwner() != nullptr)
    {
        // Both ends of the ownership link are cleared by hand, because SetOwner does nothing for
        // an actor that is being destroyed.
        Actor->Owner->Children.Remove(Actor);
        Actor->Owner = nullptr;
    }
    GetTimerManager().ClearAllTimersForObject(Actor);

    // Play ends while the components are still registered and alive, so that EndPlay handlers can
    // use them; the dismantling follows.
    Actor->RouteEndPlay(EEndPlayReason::Destroyed);
    Actor->RegisterAllActorTickFunctions(false, true);
    Actor->UnregisterAllComponents();
    for (UActorComponent* Component : Actor->GetComponents())
    {
        // Components can own timers too, and the earlier call cleared those of the actor alone.
        GetTimerManager().ClearAllTimersForObject(Component);
    }
    KillComponents(*Actor);
    if (ULevel* Level = Actor->GetLevel())
    {
        Level->Actors.Remove(Actor);
        if (Level->GetWorldSettings() == Actor)
        {
            // Otherwise GetWorldSettings would go on returning the destroyed actor.
            Level->SetWorldSettings(nullptr);
        }
    }
    Actor->MarkPendingKill();
    return true;
}

void UWorld::KillComponents(AActor& Actor)
{
    // A handler may destroy other components of the actor: walk a copy.
    const TArray<UActorComponent*> Components = Actor.GetComponents();
    for (UActorComponent* Component : Components)
    {
        // A component destroyed by an earlier handler is still in the copy; this check keeps it
        // from being told twice.
        if (!Component->IsPendingKill())
        {
            Component->OnComponentDestroyed(true);
            Component->MarkPendingKill();
        }
    }
}

FDelegateHandle UWorld::AddOnActorSpawnedHandler(const FOnActorSpawned::FDelegate& InHandler)
{
    // The returned handle is what RemoveOnActorSpawnedHandler needs to take the handler off again.
    return OnActorSpawned.Add(InHandler);
}

void UWorld::RemoveOnActorSpawnedHandler(FDelegateHandle InHandle)
{
    OnActorSpawned.Remove(InHandle);
}

FDelegateHandle UWorld::AddOnNoiseMadeHandler(const FOnNoiseMade::FDelegate& InHandler)
{
    return OnNoiseMade.Add(InHandler);
}

void UWorld::RemoveOnNoiseMadeHandler(FDelegateHandle InHandle)
{
    OnNoiseMade.Remove(InHandle);
}

void UWorld::ReportNoise(AActor* NoiseMaker, float Loudness, APawn* NoiseInstigator, const FVector& NoiseLocation)
{
    // Passes the noise to every handler; nothing is filtered here by distance or loudness.
    OnNoiseMade.Broadcast(NoiseMaker, Loudness, NoiseInstigator, NoiseLocation);
}

// ---- Travel ----

bool UWorld::ServerTravel(const FString& InURL, bool bAbsolute, bool)
{
    return GEngine != nullptr && GEngine->ServerTravel(this, InURL, bAbsolute);
}

// ---- Play ----

void UWorld::InitializeActorsForPlay(const FURL&, bool bResetTime)
{
    if (bResetTime)
    {
        TimeSeconds = 0.0;
        UnpausedTimeSeconds = 0.0;
        RealTimeSeconds = 0.0;
        AudioTimeSeconds = 0.0;
    }
    // PostActorConstruction returns early until the world reports its actors initialised, so this
    // must precede the second loop.
    bActorsInitialized = true;
    for (FActorIterator It(this); It; ++It)
    {
        // All actors get their components registered before any is initialised, so one actor's
        // initialisation can rely on another's components.
        It->RegisterAllComponents();
    }
    // Actors spawned by another's initialisation are initialised as they spawn.
    for (FActorIterator It(this); It; ++It)
    {
        // An actor with deferred construction is left out; its own FinishSpawning initialises it
        // later.
        if (It->bHasFinishedSpawning)
        {
            It->PostActorConstruction();
        }
    }
}

void UWorld::BeginPlay()
{
    if (bBegunPlay)
    {
        return;
    }
    if (AuthorityGameMode != nullptr)
    {
        AuthorityGameMode->StartPlay();
    }
    // Tested again because StartPlay may already have brought the world into play.
    if (!bBegunPlay)
    {
        if (AWorldSettings* Settings = GetWorldSettings())
        {
            Settings->NotifyBeginPlay();
        }
        // Set after the notification. Until then, an actor spawned from another's BeginPlay starts
        // through the call depth kept in Actor.cpp.
        bBegunPlay = true;
    }
}

// ---- Tick ----

bool UWorld::IsPaused() const
{
    const AWorldSettings* Settings = GetWorldSettings();
    return bDebugPauseExecution || (Settings != nullptr && Settings->GetPauserPlayerState<AInfo>() != nullptr);
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
    // What arrived from the network is handled first, so the frame sees it.
    if (NetDriver != nullptr)
    {
        // The network gets the undilated frame time, here and in TickFlush.
        NetDriver->TickDispatch(DeltaSeconds);
    }
    // Read once, after the network input, so the whole frame agrees on whether it is paused.
    const bool bPaused = IsPaused();
    const AWorldSettings* Settings = GetWorldSettings();
    // With a frame of 0.02 s and a dilation of 0.5, game time advances 0.01 s and real time 0.02
    // s.
    const float GameDelta = DeltaSeconds * (Settings != nullptr ? Settings->GetEffectiveTimeDilation() : 1.0f);

    RealTimeSeconds += DeltaSeconds;
    // Goes on during a pause, unlike TimeSeconds, but is still dilated.
    UnpausedTimeSeconds += GameDelta;
    if (!bPaused)
    {
        TimeSeconds += GameDelta;
        AudioTimeSeconds += GameDelta;
    }
    DeltaTimeSeconds = GameDelta;
    ++FrameCount;

    if (TickType == LEVELTICK_TimeOnly)
    {
        // Clocks and frame count have moved; no tick group, timer or camera runs, and TickFlush is
        // not reached.
        return;
    }
    // Paused frames still run the tick groups, but as LEVELTICK_PauseTick.
    TickTaskManager->StartFrame(GameDelta, bPaused ? LEVELTICK_PauseTick : TickType, bPaused);
    for (int32 Group = TG_PrePhysics; Group <= TG_PostPhysics; ++Group)
    {
        TickTaskManager->RunTickGroup(static_cast<ETickingGroup>(Group));
        // The step follows the TG_DuringPhysics group, so the groups after it see the moved
        // bodies.
        if (Group == TG_DuringPhysics && !bPaused && PhysicsScene.IsValid())
        {
            // The physics step, then the body-to-component sync, overlaps and hit events.
            PhysicsScene->Tick(GameDelta);
        }
    }
    if (!bPaused)
    {
        TimerManager->Tick(GameDelta);
        // Cameras follow physics and timers, so they see where things ended up; the two groups
        // below can then read the updated cameras.
        UpdatePlayerCameras(GameDelta);
    }
    TickTaskManager->RunTickGroup(TG_PostUpdateWork);
    TickTaskManager->RunTickGroup(TG_LastDemotable);
    TickTaskManager->EndFrame();
    // The frame's changes and queued calls go out last.
    if (NetDriver != nullptr)
    {
        NetDriver->TickFlush(DeltaSeconds);
    }
}
