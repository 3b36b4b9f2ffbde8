/*
 * Turns network events into text: notifications and remote call bodies add a line to the log of
 * the object they ran on, so a test can read what happened on each side and in which order. Server
 * calls change replicated values, which the engine then carries to client copies, where the
 * notifications run. Login passes through PreLogin, Login and PostLogin in turn; PostLogin then
 * asks the new controller for its state, and a remote client's controller answers with a server
 * call. The list of shown texts is the one record shared by all actors.
 */
#include "NetTestActors.h"

#include "Engine/NetConnection.h"
#include "Engine/World.h"
#include "Containers/StringConv.h"
#include "GameFramework/PlayerController.h"

UNetTestComponent::UNetTestComponent()
{
    SetIsReplicated(true);
}

void UNetTestComponent::OnRep_Charge()
{
    Log.Add(FString::Printf(TEXT("OnRep_Charge %d"), Charge));
}

void UNetTestComponent::ServerAddCharge_Implementation(int32 Amount)
{
    // Amount is added as it comes, so a negative one lowers Charge. The log keeps the amount, not
    // the new total.
    Charge += Amount;
    Log.Add(FString::Printf(TEXT("ServerAddCharge %d"), Amount));
}

void UNetTestComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(UNetTestComponent, Charge);
}

ANetTestActor::ANetTestActor()
    : bShieldUp(false)
{
    bReplicates = true;
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    // A default subobject exists under the same name on server and client, which lets the engine
    // match the two components without spawning one.
    Gadget = CreateDefaultSubobject<UNetTestComponent>(TEXT("Gadget"));
}

void ANetTestActor::OnRep_Score(int32 OldScore)
{
    // Health is read while the notification runs, so the line shows whether a Health from the same
    // update was already in place. Score going from 0 to 5 with Health at 80 logs "OnRep_Score
    // 0->5 Health=80".
    Log.Add(FString::Printf(TEXT("OnRep_Score %d->%d Health=%d"), OldScore, Score, Health));
}

void ANetTestActor::OnRep_ShieldUp()
{
    Log.Add(FString::Printf(TEXT("OnRep_ShieldUp %d"), bShieldUp ? 1 : 0));
}

void ANetTestActor::OnRep_Alarm()
{
    Log.Add(FString::Printf(TEXT("OnRep_Alarm %d"), Alarm));
}

void ANetTestActor::ServerSetHealth_Implementation(int32 NewHealth)
{
    Health = NewHealth;
    Log.Add(FString::Printf(TEXT("ServerSetHealth %d"), NewHealth));
}

bool ANetTestActor::ServerSetHealth_Validate(int32 NewHealth)
{
    // Asked before the implementation runs: 0 passes, while -1 is refused and never reaches
    // Health.
    return NewHealth >= 0;
}

std::vector<std::string>& ANetTestActor::ClientTexts()
{
    // Built on the first call and kept for the life of the process, so texts carry over from one
    // test to the next unless the list is cleared.
    static std::vector<std::string> Texts;
    return Texts;
}

void ANetTestActor::ClientShowText_Implementation(const FString& Text, ANetTestActor* About)
{
    // The prefix comes from the actor's authority, not from who made the call, so it tells on
    // which side the body ran.
    ClientTexts().push_back(FStringConv::ToUtf8((HasAuthority() ? TEXT("server: ") : TEXT("client: ")) + Text));
    Log.Add(FString::Printf(TEXT("ClientShowText %s about %s"), *Text,
                            About != nullptr ? *About->GetName() : TEXT("nobody")));
}

void ANetTestActor::MulticastPing_Implementation(int32 Sequence)
{
    Log.Add(FString::Printf(TEXT("MulticastPing %d"), Sequence));
    // The frame is counted by the world of the copy that received the call, so numbers from server
    // and client copies belong to different counters. A repeated sequence adds a second pair.
    PingFrames.Add(TPair<int32, uint64>(Sequence, GetWorld()->GetFrameCount()));
}

void ANetTestActor::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    // BeginPlay logs Score again; comparing both lines shows at which point of the start-up the
    // replicated value was there.
    Log.Add(FString::Printf(TEXT("PostInitializeComponents Score=%d"), Score));
}

void ANetTestActor::BeginPlay()
{
    Super::BeginPlay();
    Log.Add(FString::Printf(TEXT("BeginPlay Score=%d"), Score));
}

void ANetTestActor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(ANetTestActor, Health);
    DOREPLIFETIME(ANetTestActor, Score);
    // OwnerSecret goes to the owning connection alone and PublicNote to all the others, so no
    // client receives both from the server. StartValue travels only with the first update, and
    // later changes to it stay on the server.
    DOREPLIFETIME_CONDITION(ANetTestActor, OwnerSecret, COND_OwnerOnly);
    DOREPLIFETIME_CONDITION(ANetTestActor, PublicNote, COND_SkipOwner);
    DOREPLIFETIME_CONDITION(ANetTestActor, StartValue, COND_InitialOnly);
    DOREPLIFETIME(ANetTestActor, Speed);
    DOREPLIFETIME(ANetTestActor, Target);
    DOREPLIFETIME(ANetTestActor, Partner);
    DOREPLIFETIME(ANetTestActor, bShieldUp);
    DOREPLIFETIME(ANetTestActor, Tag);
    DOREPLIFETIME_CONDITION_NOTIFY(ANetTestActor, Alarm, COND_None, REPNOTIFY_Always);
}

void ANetTestPlayerController::ClientRequestState_Implementation()
{
    Log.Add(TEXT("ClientRequestState"));
    if (!HasAuthority())
    {
        ServerReceiveState(TEXT("Dummy"));
    }
}

void ANetTestPlayerController::ServerReceiveState_Implementation(const FString& State)
{
    Log.Add(TEXT("ServerReceiveState ") + State);
}

bool ANetTestPlayerController::ServerReceiveState_Validate(const FString&)
{
    return true;
}

ANetTestGameMode::ANetTestGameMode()
{
    // PostLogin asks for the state only if its cast to this class succeeds, so another controller
    // class would leave the exchange out.
    PlayerControllerClass = ANetTestPlayerController::StaticClass();
}

void ANetTestGameMode::PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId,
                                FString& ErrorMessage)
{
    Super::PreLogin(Options, Address, UniqueId, ErrorMessage);
    // Logged before the check, so a refused player leaves a line too.
    Log.Add(TEXT("PreLogin ") + Options);
    if (Options.Contains(TEXT("Banned")))
    {
        // A message that is not empty is what refuses the login.
        ErrorMessage = TEXT("You are banned");
    }
}

APlayerController* ANetTestGameMode::Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal,
                                           const FString& Options, const FUniqueNetIdRepl& UniqueId,
                                           FString& ErrorMessage)
{
    APlayerController* Controller = Super::Login(NewPlayer, InRemoteRole, Portal, Options, UniqueId, ErrorMessage);
    Log.Add(FString::Printf(TEXT("Login %s remote=%s"), NewPlayer->IsA(UNetConnection::StaticClass())
                                                            ? TEXT("connection") : TEXT("local"),
                            InRemoteRole == ROLE_AutonomousProxy ? TEXT("autonomous") : TEXT("other")));
    return Controller;
}

void ANetTestGameMode::PostLogin(APlayerController* NewPlayer)
{
    Super::PostLogin(NewPlayer);
    const UPlayer* Player = NewPlayer->Player;
    Log.Add(FString::Printf(TEXT("PostLogin player=%s"), Player == nullptr                                ? TEXT("none")
                                                         : Player->IsA(UNetConnection::StaticClass()) ? TEXT("connection")
                                                                                                        : TEXT("local")));
    if (ANetTestPlayerController* Controller = Cast<ANetTestPlayerController>(NewPlayer))
    {
        Controller->ClientRequestState();
    }
}

void ANetTestGameMode::Logout(AController* Exiting)
{
    // The name is taken before the base class handles the exit.
    Log.Add(TEXT("Logout ") + Exiting->GetName());
    Super::Logout(Exiting);
}
