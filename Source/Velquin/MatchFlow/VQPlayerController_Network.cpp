// The in-game controller's remote calls: the player's requests to the server and the login handshake.

#include "Craft/VQVelquinTemplate.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerStateSubController.h"

namespace
{
// A craft name is a plain name with optional sub-folders: nothing that walks out of the craft folder or names
// another object.
bool IsPlainCraftName(const FString& Name)
{
    // Forward slashes pass, so "Heavy/Fast" is accepted, while "../Fast", "Fast.Other" and an
    // empty name are refused.
    return !Name.IsEmpty() && !Name.Contains(TEXT("..")) && !Name.Contains(TEXT(".")) &&
           !Name.Contains(TEXT(":")) && !Name.Contains(TEXT("\\")) && !Name.Contains(TEXT("'"));
}
}

void AVQPlayerController::Client_ServerRequestsPlayerState_Implementation()
{
    // On a listen server's own controller the client call runs locally with authority, so there is
    // no server to answer.
    if (HasAuthority())
    {
        return;
    }
    Server_ReceivePlayerState(TEXT("Dummy"));
}

bool AVQPlayerController::Server_ReceivePlayerState_Validate(const FString& /*playerName*/)
{
    return true;
}

void AVQPlayerController::Server_ReceivePlayerState_Implementation(const FString& /*playerName*/)
{
}

bool AVQPlayerController::Server_ReceiveClientWantsToSpawn_Validate()
{
    // Returning false from a validation function disconnects the client, so requests that come at
    // the wrong time are dropped in the implementation instead.
    return true;
}

void AVQPlayerController::Server_ReceiveClientWantsToSpawn_Implementation()
{
    if (!HasAuthority())
    {
        return;
    }
    const FName Current = GetInGamePlayerState();
    // None also covers a controller without the game's player state. In other states, such as
    // Playing or Won, the request is ignored and the pawn stays.
    if (Current != VQInGamePlayerState::WaitingToSpawn && Current != VQInGamePlayerState::None)
    {
        return;
    }
    if (APawn* OldPawn = GetPawn())
    {
        // The engine's RestartPlayer spawns a pawn only for a controller that has none, so the old
        // one has to go first.
        OldPawn->Destroy();
    }
    if (AVQInGameMode* GameMode = GetWorld()->GetAuthGameMode<AVQInGameMode>())
    {
        GameMode->RestartPlayer(this);
    }
}

bool AVQPlayerController::Server_ReceiveClientWantsToSuicide_Validate()
{
    return true;
}

void AVQPlayerController::Server_ReceiveClientWantsToSuicide_Implementation()
{
    if (!HasAuthority() || GetInGamePlayerState() != VQInGamePlayerState::Playing)
    {
        return;
    }
    APawn* CurrentPawn = GetPawn();
    if (CurrentPawn == nullptr)
    {
        return;
    }
    // The request takes the ordinary damage path, with this controller as instigator and the pawn
    // as its own damage causer, so the pawn's damage handling decides the outcome.
    CurrentPawn->TakeDamage(100.0f, FDamageEvent(), this, CurrentPawn);
}

bool AVQPlayerController::Server_ClientWantsToSwitchToVelquin_Validate(const FString& /*velquinName*/)
{
    return true;
}

void AVQPlayerController::Server_ClientWantsToSwitchToVelquin_Implementation(const FString& velquinName)
{
    if (!HasAuthority())
    {
        return;
    }
    // A refused name or a failed load keeps the earlier VelquinClass, but the craft is still
    // replaced below.
    if (IsPlainCraftName(velquinName))
    {
        const FString ClassPath = GetLoadablePlayerPawnClassPath(velquinName);
        // LoadClass gives null for a class that does not derive from AVQVelquinTemplate, so only
        // craft classes can be stored.
        UClass* Loaded = LoadClass<AVQVelquinTemplate>(nullptr, *ClassPath, nullptr, LOAD_NoWarn);
        if (Loaded != nullptr && StateSubController != nullptr)
        {
            StateSubController->VelquinClass = Loaded;
        }
    }
    // The class is stored before this point, so the choice is already in place when the restart
    // runs.
    if (AVQVelquinTemplate* Velquin = Cast<AVQVelquinTemplate>(GetPawn()))
    {
        Velquin->Destroy();
    }
    if (AVQInGameMode* GameMode = GetWorld()->GetAuthGameMode<AVQInGameMode>())
    {
        GameMode->RestartPlayer(this);
    }
}
