/*
 * Ties a cheat manager to the player controller that is its outer: controller and world are both
 * reached through it, and initialization raises one event.
 */
#include "GameFramework/CheatManager.h"

#include "GameFramework/PlayerController.h"

UCheatManager::UCheatManager() = default;

UCheatManager::UCheatManager(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer)
{
}

APlayerController* UCheatManager::GetOuterAPlayerController() const
{
    return CastChecked<APlayerController>(GetOuter());
}

UWorld* UCheatManager::GetWorld() const
{
    const UObject* Outer = GetOuter();
    return Outer != nullptr ? Outer->GetWorld() : nullptr;
}

void UCheatManager::InitCheatManager()
{
    ReceiveInitCheatManager();
}
