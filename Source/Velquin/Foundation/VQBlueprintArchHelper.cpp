/*
 * Resolves a world, controller or object to the game's shared objects and caches nothing between
 * calls. The singleton getters go through the private GetGameInstance, which does the null check
 * and the type check in one place, and then ask that instance for the object. The game mode and
 * local player getters bypass it and cast what the world or the controller holds.
 * GetWorldFromBlueprint turns an object into the world that the other getters take.
 */
#include "Foundation/VQBlueprintArchHelper.h"

#include "Engine/World.h"
#include "Foundation/VQGameInstance.h"
#include "Foundation/VQLocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "MatchFlow/VQInGameMode.h"

UVQGameInstance* UVQBlueprintArchHelper::GetGameInstance(const UWorld* World)
{
    // Cast gives null for a null or differently typed instance, so callers have a single failure
    // value to test.
    return World != nullptr ? Cast<UVQGameInstance>(World->OwningGameInstance) : nullptr;
}

bool UVQBlueprintArchHelper::ExistSingletons(const UWorld* world)
{
    // Checks only the type of the game instance; no singleton is asked for, so each getter's
    // result still needs its own null check.
    return GetGameInstance(world) != nullptr;
}

UVQGamePlaneSingleton* UVQBlueprintArchHelper::GetGamePlaneSingleton(const UWorld* world)
{
    const UVQGameInstance* GameInstance = GetGameInstance(world);
    return GameInstance != nullptr ? GameInstance->GetGamePlaneSingleton() : nullptr;
}

UVQInGamePawnFactorySingleton* UVQBlueprintArchHelper::GetInGamePawnFactorySingleton(const UWorld* world)
{
    const UVQGameInstance* GameInstance = GetGameInstance(world);
    return GameInstance != nullptr ? GameInstance->GetInGamePawnFactorySingleton() : nullptr;
}

UVQMapManagerSingleton* UVQBlueprintArchHelper::GetMapManagerSingleton(const UWorld* world)
{
    const UVQGameInstance* GameInstance = GetGameInstance(world);
    return GameInstance != nullptr ? GameInstance->GetMapManagerSingleton() : nullptr;
}

UVQInGameLogicSingleton_CollectCargo* UVQBlueprintArchHelper::GetInGameLogicSingleton_CollectCargo(
    const UWorld* world)
{
    const UVQGameInstance* GameInstance = GetGameInstance(world);
    return GameInstance != nullptr ? GameInstance->GetInGameLogicSingleton_CollectCargo() : nullptr;
}

UVQInputManagerSingleton* UVQBlueprintArchHelper::GetInputManagerSingleton(const UWorld* world)
{
    const UVQGameInstance* GameInstance = GetGameInstance(world);
    return GameInstance != nullptr ? GameInstance->GetInputManagerSingleton() : nullptr;
}

UVQConfigurationSingleton* UVQBlueprintArchHelper::GetConfigurationSingleton(const UWorld* world)
{
    const UVQGameInstance* GameInstance = GetGameInstance(world);
    return GameInstance != nullptr ? GameInstance->GetConfigurationSingleton() : nullptr;
}

AVQInGameMode* UVQBlueprintArchHelper::GetGameMode(const UWorld* world)
{
    return world != nullptr ? Cast<AVQInGameMode>(world->GetAuthGameMode()) : nullptr;
}

UVQLocalPlayer* UVQBlueprintArchHelper::GetLocalPlayerFromController(AController* controller)
{
    const APlayerController* PlayerController = Cast<APlayerController>(controller);
    // On a server, a remote player's controller has a net connection as its Player, which this
    // cast turns into null.
    return PlayerController != nullptr ? Cast<UVQLocalPlayer>(PlayerController->Player) : nullptr;
}

UVQLocalPlayer* UVQBlueprintArchHelper::GetLocalPlayerFromWorld(UWorld* world)
{
    if (world == nullptr)
    {
        return nullptr;
    }
    for (TControllerListIterator<APlayerController> It = world->GetPlayerControllerIterator(); It; ++It)
    {
        // The cast passes over controllers without a player and those driven by a net connection.
        if (UVQLocalPlayer* LocalPlayer = Cast<UVQLocalPlayer>((*It)->Player))
        {
            return LocalPlayer;
        }
    }
    return nullptr;
}

UWorld* UVQBlueprintArchHelper::GetWorldFromBlueprint(const UObject* worldContextObj)
{
    return worldContextObj != nullptr ? worldContextObj->GetWorld() : nullptr;
}
