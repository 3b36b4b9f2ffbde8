#pragma once

// Service getters for scripts: the singletons of the game instance, the match's in-game game mode, the game's
// local player and the world of an object, each looked up anew from the world given. Without a world, or for
// a world whose game instance is not the game's, the getters answer null.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintArchHelper.generated.h"

class AController;
class AVQInGameMode;
class UVQConfigurationSingleton;
class UVQGameInstance;
class UVQGamePlaneSingleton;
class UVQInGameLogicSingleton_CollectCargo;
class UVQInGamePawnFactorySingleton;
class UVQInputManagerSingleton;
class UVQLocalPlayer;
class UVQMapManagerSingleton;
class UWorld;

UCLASS()
class UVQBlueprintArchHelper : public UObject
{
    GENERATED_BODY()

public:
    // The world's owning game instance is the game's.
    UFUNCTION(BlueprintCallable)
    static bool ExistSingletons(const UWorld* world);

    UFUNCTION(BlueprintCallable)
    static UVQGamePlaneSingleton* GetGamePlaneSingleton(const UWorld* world);

    UFUNCTION(BlueprintCallable)
    static UVQInGamePawnFactorySingleton* GetInGamePawnFactorySingleton(const UWorld* world);

    UFUNCTION(BlueprintCallable)
    static UVQMapManagerSingleton* GetMapManagerSingleton(const UWorld* world);

    UFUNCTION(BlueprintCallable)
    static UVQInGameLogicSingleton_CollectCargo* GetInGameLogicSingleton_CollectCargo(const UWorld* world);

    UFUNCTION(BlueprintCallable)
    static UVQInputManagerSingleton* GetInputManagerSingleton(const UWorld* world);

    UFUNCTION(BlueprintCallable)
    static UVQConfigurationSingleton* GetConfigurationSingleton(const UWorld* world);

    // The world's authority game mode when it is an in-game mode (null on clients and under the menu's and
    // the editor's game modes).
    UFUNCTION(BlueprintCallable)
    static AVQInGameMode* GetGameMode(const UWorld* world);

    // The controller's player when the controller is a player controller playing for the game's local player.
    UFUNCTION(BlueprintCallable)
    static UVQLocalPlayer* GetLocalPlayerFromController(AController* controller);

    // The player of the first player controller of the world (in the world's order) whose player is the
    // game's local player.
    UFUNCTION(BlueprintCallable)
    static UVQLocalPlayer* GetLocalPlayerFromWorld(UWorld* world);

    UFUNCTION(BlueprintCallable)
    static UWorld* GetWorldFromBlueprint(const UObject* worldContextObj);

private:
    static UVQGameInstance* GetGameInstance(const UWorld* World);
};
