#pragma once

// A network game in one process, for tests: one server and any number of clients, each a machine of its
// own (a game instance with its world context, worlds kept apart as play-in-editor instances are), linked
// through the in-process loopback. A step is one engine frame: pending joins and travel first, then every
// world in the order the machines were made: the server receives, ticks and sends, then each client does.
// So a client's call reaches the server in the next step and the server's answer reaches the client in the
// same step. Messages can be held back a number of frames. Nothing waits on real time.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

#include <functional>

class AActor;
class APlayerController;
class FEngineLoop;
class UGameInstance;
class UNetConnection;
class UNetDriver;
class UWorld;
struct FWorldContext;

class FNetTestHarness
{
public:
    class FMachine
    {
    public:
        UGameInstance* GetGameInstance() const { return GameInstance; }
        FWorldContext& GetContext() const;
        UWorld* World() const;
        UNetDriver* NetDriver() const;
        ENetMode GetNetMode() const;
        // Client: the link to the server (null before it is made or after it closed).
        UNetConnection* ServerConnection() const;
        // The controller of the machine's local player (null on a dedicated server or before login).
        APlayerController* PlayerController() const;
        // This machine's copy of an actor of the server (found by its net id), or null.
        AActor* FindCopy(const AActor* ServerActor) const;
        template <class T>
        T* FindCopy(const T* ServerActor) const
        {
            return static_cast<T*>(FindCopy(static_cast<const AActor*>(ServerActor)));
        }

    private:
        friend class FNetTestHarness;
        UGameInstance* GameInstance = nullptr;
        const FNetTestHarness* Harness = nullptr;
    };

    // Loop: the booted engine loop the machines run in (its frames are the steps).
    explicit FNetTestHarness(FEngineLoop& InLoop, int32 InPort = 7777);
    ~FNetTestHarness();
    FNetTestHarness(const FNetTestHarness&) = delete;
    FNetTestHarness& operator=(const FNetTestHarness&) = delete;

    // Loads MapURL ("/Game/Maps/X?Options") on a new machine and listens; false (OutError) on failure.
    bool StartServer(const FString& MapURL, FString& OutError, ENetMode Mode = NM_ListenServer);
    // A new machine with a local player that browses to the server ("127.0.0.1:<port><Options>"); it joins
    // during the next steps. False (OutError) when the server cannot be reached.
    bool AddClient(FString& OutError, const FString& Options = FString());
    // Frames a message waits in the loopback, for links made from now on.
    void SetDelayFrames(int32 Frames);

    // One engine frame.
    void Step();
    // Steps until Condition holds, at most MaxSteps; answers whether it held.
    bool StepUntil(const std::function<bool()>& Condition, int32 MaxSteps = 30);
    // Steps until every client has its own controller from the server (or has failed).
    bool StepUntilClientsJoined(int32 MaxSteps = 30);

    FMachine& Server() { return Machines[0]; }
    FMachine& Client(int32 Index) { return Machines[Index + 1]; }
    int32 NumClients() const { return Machines.Num() > 0 ? Machines.Num() - 1 : 0; }
    int32 GetPort() const { return Port; }

private:
    UGameInstance* MakeMachine(bool bWithLocalPlayer, FString& OutError);

    FEngineLoop& Loop;
    int32 Port;
    int32 NextInstance = 100;
    TArray<FMachine> Machines;
};
