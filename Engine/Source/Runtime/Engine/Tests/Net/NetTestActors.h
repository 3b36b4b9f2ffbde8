#pragma once

// Actors, a component and a game mode for the network tests. Each records what happened to it (hooks,
// notifications, remote calls) in its own log, with the values it saw at the time.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/CoreNet.h"

#include <string>
#include <vector>

#include "NetTestActors.generated.h"

// A replicated component with one value and a server call.
UCLASS()
class UNetTestComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UNetTestComponent();

    UPROPERTY(ReplicatedUsing = OnRep_Charge)
    int32 Charge = 0;

    UFUNCTION()
    void OnRep_Charge();

    UFUNCTION(Server, Reliable)
    void ServerAddCharge(int32 Amount);
    void ServerAddCharge_Implementation(int32 Amount);

    TArray<FString> Log;

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
};

// A replicated actor with values under each condition, a notification that takes the old value, an actor
// reference, and a remote call of each kind.
UCLASS()
class ANetTestActor : public AActor
{
    GENERATED_BODY()

public:
    ANetTestActor();

    UPROPERTY(Replicated)
    int32 Health = 100;

    UPROPERTY(ReplicatedUsing = OnRep_Score)
    int32 Score = 0;

    UPROPERTY(Replicated)
    FString OwnerSecret;

    UPROPERTY(Replicated)
    FString PublicNote;

    UPROPERTY(Replicated)
    int32 StartValue = 0;

    UPROPERTY(Replicated)
    float Speed = 0.0f;

    UPROPERTY(Replicated)
    FVector Target = FVector::ZeroVector;

    UPROPERTY(Replicated)
    ANetTestActor* Partner = nullptr;

    UPROPERTY(ReplicatedUsing = OnRep_ShieldUp)
    uint8 bShieldUp : 1;

    UPROPERTY(Replicated)
    FName Tag;

    // Notified on every arrival, also when the client already holds the value.
    UPROPERTY(ReplicatedUsing = OnRep_Alarm)
    int32 Alarm = 0;

    UFUNCTION()
    void OnRep_Alarm();

    UFUNCTION()
    void OnRep_ShieldUp();

    UPROPERTY()
    UNetTestComponent* Gadget = nullptr;

    UFUNCTION()
    void OnRep_Score(int32 OldScore);

    UFUNCTION(Server, Reliable, WithValidation)
    void ServerSetHealth(int32 NewHealth);
    void ServerSetHealth_Implementation(int32 NewHealth);
    bool ServerSetHealth_Validate(int32 NewHealth);

    UFUNCTION(Client, Reliable)
    void ClientShowText(const FString& Text, ANetTestActor* About);
    void ClientShowText_Implementation(const FString& Text, ANetTestActor* About);

    UFUNCTION(NetMulticast, Reliable)
    void MulticastPing(int32 Sequence);
    void MulticastPing_Implementation(int32 Sequence);

    // Hooks, notifications and calls, with what the actor held at the time.
    TArray<FString> Log;
    // Every ClientShowText that ran, as "<server|client>: <text>", across actors (cleared by the fixture).
    static std::vector<std::string>& ClientTexts();
    // The world frame in which each MulticastPing arrived, by sequence.
    TArray<TPair<int32, uint64>> PingFrames;

    void PostInitializeComponents() override;
    void BeginPlay() override;
    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
};

// A controller that the server asks for its state right after login; the client answers with a server call
// (only when it is a remote client: a controller with authority has nothing to send).
UCLASS()
class ANetTestPlayerController : public APlayerController
{
    GENERATED_BODY()

public:
    UFUNCTION(Client, Reliable)
    void ClientRequestState();
    void ClientRequestState_Implementation();

    UFUNCTION(Server, Reliable, WithValidation)
    void ServerReceiveState(const FString& State);
    void ServerReceiveState_Implementation(const FString& State);
    bool ServerReceiveState_Validate(const FString& State);

    TArray<FString> Log;
};

// A game mode that records the login hooks, refuses a player whose options carry "Banned" and asks every new
// player for its state.
UCLASS()
class ANetTestGameMode : public AGameModeBase
{
    GENERATED_BODY()

public:
    ANetTestGameMode();

    void PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId,
                  FString& ErrorMessage) override;
    APlayerController* Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal,
                             const FString& Options, const FUniqueNetIdRepl& UniqueId,
                             FString& ErrorMessage) override;
    void PostLogin(APlayerController* NewPlayer) override;
    void Logout(AController* Exiting) override;

    TArray<FString> Log;
};
