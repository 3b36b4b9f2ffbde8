#pragma once

// The console cheat of the title screen: set the stored progress of a map collection.

#include "CoreMinimal.h"
#include "GameFramework/CheatManager.h"
#include "MatchFlow/VQPlayerController_Menu.h"
#include "VQCheatManager_Menu.generated.h"

UCLASS(Within = VQPlayerController_Menu)
class UVQCheatManager_Menu : public UCheatManager
{
    GENERATED_BODY()

public:
    // Stores mapIndex as the highest map index of the first script collection named mapCollectionName (a
    // lower index than stored included); nothing when no collection has that name.
    UFUNCTION(Exec)
    virtual void SetProgress(FName mapCollectionName, int32 mapIndex);
};
