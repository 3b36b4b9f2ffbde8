/*
 * Records what the match flow does as lines of text that tests compare. The game mode, controller
 * and hub listener note each state change along with the state held at that moment, so a test can
 * see whether an event came before or after the stored value changed. The craft and the platform
 * note damage and spawns in the same way. The mode can also request a further state from inside
 * its own hooks.
 */
#include "VQMatchTestItems.h"

#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/GameState.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerState.h"

namespace
{
// Writing "none" for null keeps the number of fields in a log line constant.
FString NameOrNone(const UObject* Object)
{
    return Object != nullptr ? Object->GetName() : FString(TEXT("none"));
}

FString HeldMatchState(const UWorld* World)
{
    // The templated getter casts, so a game state of another class comes back null, just like a
    // missing one, and both read "no game state".
    const AVQGameState* State = World != nullptr ? World->GetGameState<AVQGameState>() : nullptr;
    return State != nullptr ? State->GetInGameState().ToString() : FString(TEXT("no game state"));
}
}

AVQMatchTestCraft::AVQMatchTestCraft()
{
    Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
    Body->SetSimulatePhysics(true);
    RootComponent = Body;
}

float AVQMatchTestCraft::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                                    AActor* DamageCauser)
{
    // Logs the amount as passed in, before Super can change it. Damage of 10 with the class
    // UDamageType and neither instigator nor causer reads "10 DamageType none none".
    DamageLog.Add(FString::Printf(TEXT("%g %s %s %s"), DamageAmount,
                                  *NameOrNone(DamageEvent.DamageTypeClass.Get()), *NameOrNone(EventInstigator),
                                  *NameOrNone(DamageCauser)));
    return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

AVQMatchTestSpawnPlatform::AVQMatchTestSpawnPlatform()
{
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

void AVQMatchTestCraft::OnTeamChanged()
{
    ++TeamChanges;
    Super::OnTeamChanged();
}

void AVQMatchTestSpawnPlatform::PlayerSpawned_Implementation(AController* controller)
{
    // A null controller and a controller without a pawn both end as "no pawn". Otherwise the class
    // name is noted without its C++ prefix, such as "BP_Fast_C".
    APawn* Pawn = controller != nullptr ? controller->GetPawn() : nullptr;
    Spawned.Add(Pawn != nullptr ? Pawn->GetClass()->GetName() : FString(TEXT("no pawn")));
}

void AVQMatchTestGameMode::EndCurrentInGameState_Implementation(FName currentState, FName nextState)
{
    Super::EndCurrentInGameState_Implementation(currentState, nextState);
    // Written after Super, so the held value is the one left once the base hook has finished.
    HookLog.Add(FString::Printf(TEXT("end %s %s held %s"), *currentState.ToString(), *nextState.ToString(),
                                *HeldMatchState(GetWorld())));
    // The request follows the log line, so its own lines come later. The field is not cleared
    // here: every further end hook asks again until the test resets it.
    if (!RequestInEndHook.IsNone())
    {
        GotoInGameState(RequestInEndHook);
    }
}

void AVQMatchTestGameMode::BeginNewInGameState_Implementation(FName newState, FName prevState)
{
    Super::BeginNewInGameState_Implementation(newState, prevState);
    HookLog.Add(FString::Printf(TEXT("begin %s %s held %s"), *newState.ToString(), *prevState.ToString(),
                                *HeldMatchState(GetWorld())));
    // Repeats on each begin hook too, as long as the name is set.
    if (!RequestInBeginHook.IsNone())
    {
        GotoInGameState(RequestInBeginHook);
    }
}

void AVQMatchTestController::Server_ReceivePlayerState_Implementation(const FString& playerName)
{
    Super::Server_ReceivePlayerState_Implementation(playerName);
    ReceivedPlayerStates.Add(playerName);
}

void AVQMatchTestController::EndCurrentInGamePlayerState_Implementation(FName currentState, FName nextState)
{
    Super::EndCurrentInGamePlayerState_Implementation(currentState, nextState);
    // The held state comes from the controller's own getter, so it needs no game state.
    HookLog.Add(FString::Printf(TEXT("end %s %s held %s"), *currentState.ToString(), *nextState.ToString(),
                                *GetInGamePlayerState().ToString()));
}

void AVQMatchTestController::BeginNewInGamePlayerState_Implementation(FName newState, FName prevState)
{
    Super::BeginNewInGamePlayerState_Implementation(newState, prevState);
    HookLog.Add(FString::Printf(TEXT("begin %s %s held %s"), *newState.ToString(), *prevState.ToString(),
                                *GetInGamePlayerState().ToString()));
}

AVQMatchTestGameMode::AVQMatchTestGameMode()
{
    PlayerControllerClass = AVQMatchTestController::StaticClass();
}

AVQMatchTestPlainStateGameMode::AVQMatchTestPlainStateGameMode()
{
    // AGameState fails the cast in HeldMatchState, so hooks logged under this mode end in "held no
    // game state".
    GameStateClass = AGameState::StaticClass();
}

void UVQMatchTestHubListener::HeardChanging(FName CurrentState, FName NextState)
{
    // The test must set WatchedWorld first; while it is null the line ends in "no game state".
    Heard.Add(FString::Printf(TEXT("changing %s %s held %s"), *CurrentState.ToString(), *NextState.ToString(),
                              *HeldMatchState(WatchedWorld)));
}

void UVQMatchTestHubListener::HeardChanged(FName PreviousState, FName CurrentState)
{
    // The previous state comes first here, the reverse of the begin hooks: a move from A to B
    // reads "changed A B" but "begin B A".
    Heard.Add(FString::Printf(TEXT("changed %s %s held %s"), *PreviousState.ToString(), *CurrentState.ToString(),
                              *HeldMatchState(WatchedWorld)));
}

void UVQMatchTestHubListener::HeardVelquinSpawned(AVQVelquinTemplate* Velquin)
{
    // The null check comes before GetClass, so a null craft is noted as "craft none".
    Heard.Add(FString::Printf(TEXT("craft %s"), *NameOrNone(Velquin ? Velquin->GetClass() : nullptr)));
}
