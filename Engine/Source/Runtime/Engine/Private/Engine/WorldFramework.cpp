// UWorld's part of the game framework: the controller lists and the login of a player.

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Log, All);

TControllerListIterator<AController> UWorld::GetControllerIterator() const
{
    // The lists are filled by AddController; a player controller stands in both, so this walk
    // includes it.
    return TControllerListIterator<AController>(ControllerList);
}

TControllerListIterator<APlayerController> UWorld::GetPlayerControllerIterator() const
{
    return TControllerListIterator<APlayerController>(PlayerControllerList);
}

int32 UWorld::GetNumControllers() const
{
    // Counts by walking the iterator and not by the list's size, since the list holds weak
    // pointers whose controllers may be gone.
    int32 Count = 0;
    for (FConstControllerIterator It = GetControllerIterator(); It; ++It)
    {
        ++Count;
    }
    return Count;
}

int32 UWorld::GetNumPlayerControllers() const
{
    int32 Count = 0;
    for (FConstPlayerControllerIterator It = GetPlayerControllerIterator(); It; ++It)
    {
        ++Count;
    }
    return Count;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
    FConstPlayerControllerIterator It = GetPlayerControllerIterator();
    // The first is the one added earliest among those the iterator yields; null when there is
    // none.
    return It ? It->Get() : nullptr;
}

ULocalPlayer* UWorld::GetFirstLocalPlayerFromController() const
{
    for (FConstPlayerControllerIterator It = GetPlayerControllerIterator(); It; ++It)
    {
        // The controller is used without a null check, so the loop relies on the iterator to stop
        // at live ones. Controllers without a local player, such as those of remote players, are
        // passed over.
        if (ULocalPlayer* LocalPlayer = (*It)->GetLocalPlayer())
        {
            return LocalPlayer;
        }
    }
    return nullptr;
}

void UWorld::AddController(AController* Controller)
{
    if (Controller == nullptr)
    {
        return;
    }
    // AddUnique makes a repeated call harmless.
    ControllerList.AddUnique(TWeakObjectPtr<AController>(Controller));
    if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
    {
        // Player controllers go into both lists, and RemoveController must take them out of both,
        // or the two walks would disagree.
        PlayerControllerList.AddUnique(TWeakObjectPtr<APlayerController>(PlayerController));
    }
}

void UWorld::RemoveController(AController* Controller)
{
    ControllerList.Remove(TWeakObjectPtr<AController>(Controller));
    if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
    {
        PlayerControllerList.Remove(TWeakObjectPtr<APlayerController>(PlayerController));
    }
}

void UWorld::UpdatePlayerCameras(float DeltaSeconds)
{
    for (FConstPlayerControllerIterator It = GetPlayerControllerIterator(); It; ++It)
    {
        // Called by Tick when the world is not paused. Cameras of controllers that are not local
        // are left alone.
        if ((*It)->IsLocalController())
        {
            (*It)->UpdateCameraManager(DeltaSeconds);
        }
    }
}

APlayerController* UWorld::SpawnPlayActor(UPlayer* NewPlayer, ENetRole RemoteRole, const FURL& InURL,
                                          const FUniqueNetIdRepl& UniqueId, FString& Error, uint8)
{
    // Emptied first, so that an old message is not taken for a failure of this login.
    Error.Empty();
    AGameModeBase* GameMode = GetAuthGameMode();
    if (GameMode == nullptr || NewPlayer == nullptr)
    {
        Error = GameMode == nullptr ? TEXT("Login failed: no game mode") : TEXT("Login failed: no player");
        UE_LOG(LogSpawn, Warning, TEXT("%s"), *Error);
        return nullptr;
    }
    APlayerController* NewPlayerController =
        GameMode->Login(NewPlayer, RemoteRole, InURL.Portal, InURL.OptionsString(), UniqueId, Error);
    // Login itself fills Error when it refuses the player; here it is logged and left for the
    // caller.
    if (NewPlayerController == nullptr)
    {
        UE_LOG(LogSpawn, Warning, TEXT("Login failed: %s"), *Error);
        return nullptr;
    }
    // Role comes first because SetReplicates changes RemoteRole only for an actor with authority.
    NewPlayerController->SetRole(ROLE_Authority);
    NewPlayerController->SetReplicates(RemoteRole != ROLE_None);
    if (RemoteRole == ROLE_AutonomousProxy)
    {
        // Must follow SetReplicates, which sets the remote role to a simulated proxy and would
        // undo this.
        NewPlayerController->SetAutonomousProxy(true);
    }
    // The player is linked before PostLogin, so the game mode receives a controller that already
    // has its player.
    NewPlayerController->SetPlayer(NewPlayer);
    GameMode->PostLogin(NewPlayerController);
    return NewPlayerController;
}
