// The network side of actors: roles, owning connection, relevance and the routing of remote calls.

#include "Engine/NetConnection.h"
#include "Engine/NetDriver.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY_STATIC(LogActorNet, Log, All);

namespace
{
UNetDriver* GetDriver(const AActor& Actor)
{
    const UWorld* World = Actor.GetWorld();
    return World != nullptr ? World->GetNetDriver() : nullptr;
}
}

void AActor::SetAutonomousProxy(bool bInAutonomousProxy)
{
    // Only the authority may choose the remote role, and only for a replicated actor; otherwise
    // the call has no effect.
    if (bReplicates && Role == ROLE_Authority)
    {
        RemoteRole = bInAutonomousProxy ? ROLE_AutonomousProxy : ROLE_SimulatedProxy;
    }
}

// Turns roles written from the sender's point of view into the receiver's: Authority with remote
// SimulatedProxy becomes SimulatedProxy with remote Authority. A second call undoes the first.
void AActor::ExchangeNetRoles()
{
    const TEnumAsByte<ENetRole> OldRole = Role;
    Role = RemoteRole;
    RemoteRole = OldRole;
}

UNetConnection* AActor::GetNetConnection() const
{
    const UNetDriver* Driver = GetDriver(*this);
    return Driver != nullptr ? Driver->FindOwningConnection(this) : nullptr;
}

AActor* AActor::GetNetOwner() const
{
    const AActor* Top = this;
    // The topmost owner is returned, which is the actor itself when it has none. The loop relies
    // on the owner chain having no cycle.
    while (Top->Owner != nullptr)
    {
        Top = Top->Owner;
    }
    return const_cast<AActor*>(Top);
}

UPlayer* AActor::GetNetOwningPlayer() const
{
    // The walk begins with the actor itself, so a player controller finds its own player. The
    // nearest controller decides, even if its Player is null.
    for (const AActor* Link = this; Link != nullptr; Link = Link->Owner)
    {
        if (const APlayerController* Controller = Cast<const APlayerController>(Link))
        {
            return Controller->Player;
        }
    }
    return nullptr;
}

bool AActor::IsNetRelevantFor(const AActor* RealViewer, const AActor* ViewTarget, const FVector&) const
{
    // Only actors limited to their owner need the viewer test below; the location is not used.
    if (bAlwaysRelevant || !bOnlyRelevantToOwner)
    {
        return true;
    }
    const auto IsViewedBy = [this](const AActor* Viewer)
    { return Viewer != nullptr && (Viewer == this || IsOwnedBy(Viewer)); };
    return IsViewedBy(RealViewer) || IsViewedBy(ViewTarget);
}

void AActor::PostNetInit()
{
    const UWorld* World = GetWorld();
    // An actor that arrives after the world has begun play must begin by itself. Before that it is
    // left to AWorldSettings::NotifyBeginPlay, which starts the waiting actors together.
    if (World != nullptr && World->HasBegunPlay())
    {
        DispatchBeginPlay();
    }
}

// Decides where a call runs: here, on the other side, both or nowhere. The flags are tested in the
// order multicast, server, client, and a function with none of them runs locally.
int32 AActor::GetFunctionCallspace(UFunction* Function, void*)
{
    const UWorld* World = GetWorld();
    if (World == nullptr || World->GetNetDriver() == nullptr || World->GetNetMode() == NM_Standalone)
    {
        return FunctionCallspace::Local;
    }
    if (Function->HasAnyFunctionFlags(FUNC_NetMulticast))
    {
        // The two flags are combined so that the server runs a multicast itself and also sends it;
        // on a client it stays local.
        return HasAuthority() && World->GetNetMode() != NM_Client
            ? FunctionCallspace::Local | FunctionCallspace::Remote
            : FunctionCallspace::Local;
    }
    if (Function->HasAnyFunctionFlags(FUNC_NetServer))
    {
        if (HasAuthority())
        {
            return FunctionCallspace::Local;
        }
        // Without authority the call can reach the server only through an owning connection. If
        // there is none it is absorbed, so it runs on neither side.
        if (GetNetConnection() != nullptr)
        {
            return FunctionCallspace::Remote;
        }
        UE_LOG(LogActorNet, Warning, TEXT("%s on %s dropped: this machine does not own the actor"),
               *Function->GetName(), *GetName());
        return FunctionCallspace::Absorbed;
    }
    if (Function->HasAnyFunctionFlags(FUNC_NetClient))
    {
        // To the owning client; runs here when the owner is on this machine or there is none.
        return HasAuthority() && GetNetConnection() != nullptr ? FunctionCallspace::Remote : FunctionCallspace::Local;
    }
    return FunctionCallspace::Local;
}

bool AActor::CallRemoteFunction(UFunction* Function, void* Parms)
{
    UNetDriver* Driver = GetDriver(*this);
    if (Driver == nullptr)
    {
        return false;
    }
    // The last argument is the subobject; null means the call is on the actor itself, where
    // UActorComponent passes the component.
    Driver->ProcessRemoteFunction(this, Function, Parms, nullptr);
    return true;
}

void AActor::OnRemoteCallValidationFailed(FName FunctionName)
{
    Super::OnRemoteCallValidationFailed(FunctionName);
    if (UNetDriver* Driver = GetDriver(*this))
    {
        Driver->NotifyRemoteCallValidationFailed(FunctionName);
    }
}
