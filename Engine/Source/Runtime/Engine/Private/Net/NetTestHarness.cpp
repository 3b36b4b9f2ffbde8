/*
 * Runs a server and its clients inside one process over the loopback transport, so that a test can
 * advance them together frame by frame. StartServer has to come first because it creates machine
 * 0, and AddClient appends the others. Each machine is a game instance whose world, driver and
 * player are looked up on every call, so the answers follow it through map loads and connecting.
 * Step ticks the shared engine loop, and the StepUntil functions repeat it until a condition
 * holds.
 */
#include "Tests/NetTestHarness.h"

#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/PendingNetGame.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Net/LoopbackTransport.h"

FWorldContext& FNetTestHarness::FMachine::GetContext() const
{
    return *GameInstance->GetWorldContext();
}

UWorld* FNetTestHarness::FMachine::World() const
{
    return GetContext().World();
}

// The world's own driver wins. While a client is still connecting, its driver belongs to the
// pending game, so that is the fallback; null means the machine has neither.
UNetDriver* FNetTestHarness::FMachine::NetDriver() const
{
    if (UWorld* CurrentWorld = World())
    {
        if (CurrentWorld->GetNetDriver() != nullptr)
        {
            return CurrentWorld->GetNetDriver();
        }
    }
    const UPendingNetGame* Pending = GetContext().PendingNetGame;
    return Pending != nullptr ? Pending->NetDriver : nullptr;
}

ENetMode FNetTestHarness::FMachine::GetNetMode() const
{
    const UWorld* CurrentWorld = World();
    return CurrentWorld != nullptr ? CurrentWorld->GetNetMode() : NM_Standalone;
}

UNetConnection* FNetTestHarness::FMachine::ServerConnection() const
{
    const UNetDriver* Driver = NetDriver();
    return Driver != nullptr ? Driver->ServerConnection : nullptr;
}

APlayerController* FNetTestHarness::FMachine::PlayerController() const
{
    const ULocalPlayer* Player = GameInstance->GetFirstGamePlayer();
    return Player != nullptr ? Player->PlayerController : nullptr;
}

// Goes by net id: the server's id for the actor is looked up in this machine's driver. It gives
// null while either driver is missing, the actor has no id, or no copy is known here.
AActor* FNetTestHarness::FMachine::FindCopy(const AActor* ServerActor) const
{
    const UNetDriver* ServerDriver = Harness->Machines[0].NetDriver();
    const UNetDriver* Driver = NetDriver();
    if (ServerActor == nullptr || ServerDriver == nullptr || Driver == nullptr)
    {
        return nullptr;
    }
    const uint32 Id = ServerDriver->GetNetGUID(ServerActor);
    return Id != 0 ? Driver->GetActorFromNetGUID(Id) : nullptr;
}

FNetTestHarness::FNetTestHarness(FEngineLoop& InLoop, int32 InPort)
    : Loop(InLoop)
    , Port(InPort)
{
    // The transport is shared by the whole process, so it is reset here and again in the
    // destructor to keep one test's traffic out of the next.
    FLoopbackTransport::Get().Reset();
}

FNetTestHarness::~FNetTestHarness()
{
    FLoopbackTransport::Get().Reset();
}

// The machine is recorded only after its local player exists, so a failure returns null and leaves
// Machines as it was. The instance number is used up either way, which keeps numbers distinct.
UGameInstance* FNetTestHarness::MakeMachine(bool bWithLocalPlayer, FString& OutError)
{
    check(GEngine != nullptr);
    const UGameEngine* GameEngine = Cast<UGameEngine>(GEngine);
    UClass* Class = GameEngine != nullptr && GameEngine->GameInstanceClass != nullptr ? GameEngine->GameInstanceClass
                                                                                      : UGameInstance::StaticClass();
    UGameInstance* GameInstance = NewObject<UGameInstance>(GEngine, Class);
    GameInstance->InitializeForPlayInEditor(NextInstance++);
    GameInstance->Init();
    if (bWithLocalPlayer && GameInstance->CreateLocalPlayer(0, OutError) == nullptr)
    {
        return nullptr;
    }
    FMachine& Machine = Machines.Emplace_GetRef();
    Machine.GameInstance = GameInstance;
    Machine.Harness = this;
    return GameInstance;
}

bool FNetTestHarness::StartServer(const FString& MapURL, FString& OutError, ENetMode Mode)
{
    // The server must be machine 0, because FindCopy takes its ids from there.
    check(Machines.Num() == 0);
    UGameInstance* GameInstance = MakeMachine(Mode == NM_ListenServer, OutError);
    if (GameInstance == nullptr)
    {
        return false;
    }
    FWorldContext& Context = *GameInstance->GetWorldContext();
    FURL URL(*MapURL);
    URL.Port = Port;
    // A listen server listens as its map loads (the "Listen" option); a dedicated one once it is loaded.
    if (Mode == NM_ListenServer)
    {
        URL.AddOption(TEXT("Listen"));
    }
    if (!GEngine->LoadMap(Context, URL, OutError))
    {
        return false;
    }
    // A successful LoadMap does not by itself show that the listen server is listening, so the
    // presence of a net driver is checked as well.
    if (Mode == NM_ListenServer)
    {
        if (Context.World()->GetNetDriver() == nullptr)
        {
            OutError = FString::Printf(TEXT("%s did not listen on port %d"), *MapURL, Port);
            return false;
        }
        return true;
    }
    return Context.World()->Listen(URL, OutError, Mode);
}

bool FNetTestHarness::AddClient(FString& OutError, const FString& Options)
{
    check(Machines.Num() > 0);
    UGameInstance* GameInstance = MakeMachine(true, OutError);
    if (GameInstance == nullptr)
    {
        return false;
    }
    // Options follows the port directly, so it has to bring its own leading question mark.
    const FURL Address(*FString::Printf(TEXT("127.0.0.1:%d%s"), Port, *Options));
    // Success here does not mean the client has joined; that takes further frames, which
    // StepUntilClientsJoined runs.
    return GEngine->Browse(*GameInstance->GetWorldContext(), Address, OutError) == EBrowseReturnVal::Success;
}

void FNetTestHarness::SetDelayFrames(int32 Frames)
{
    FLoopbackTransport::Get().SetDelayFrames(Frames);
}

void FNetTestHarness::Step()
{
    Loop.Tick();
}

// The condition is tested before each step and once more after the last: MaxSteps of 3 allows
// three steps and four tests, and 0 tests once without stepping.
bool FNetTestHarness::StepUntil(const std::function<bool()>& Condition, int32 MaxSteps)
{
    for (int32 StepIndex = 0; StepIndex < MaxSteps; ++StepIndex)
    {
        if (Condition())
        {
            return true;
        }
        Step();
    }
    return Condition();
}

// A client counts as joined once its local player has a player controller. With no clients the
// condition holds at once and no step is taken.
bool FNetTestHarness::StepUntilClientsJoined(int32 MaxSteps)
{
    return StepUntil(
        [this]()
        {
            for (int32 Index = 0; Index < NumClients(); ++Index)
            {
                if (Client(Index).PlayerController() == nullptr)
                {
                    return false;
                }
            }
            return true;
        },
        MaxSteps);
}
