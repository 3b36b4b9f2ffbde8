/*
 * Pairs each service pointer with a script-readable getter that returns it as it stands and
 * creates nothing on demand. The constructor fills the pointers, so derived layers can use the
 * getters from their own constructors onward. The service types are only forward-declared here, so
 * code that calls into a service has to include that service's own header.
 */
#pragma once

// The first layer of the game instance: creates and holds the six singletons of the run, so that they live
// exactly as long as the game instance.

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "VQGameInstance_Singletons.generated.h"

class UVQConfigurationSingleton;
class UVQGamePlaneSingleton;
class UVQInGameLogicSingleton_CollectCargo;
class UVQInGamePawnFactorySingleton;
class UVQInputManagerSingleton;
class UVQMapManagerSingleton;

UCLASS()
class UVQGameInstance_Singletons : public UGameInstance
{
    GENERATED_BODY()

public:
    UVQGameInstance_Singletons();

    UFUNCTION(BlueprintPure)
    UVQGamePlaneSingleton* GetGamePlaneSingleton() const { return GamePlaneSingleton; }

    UFUNCTION(BlueprintPure)
    UVQInGamePawnFactorySingleton* GetInGamePawnFactorySingleton() const { return InGamePawnFactorySingleton; }

    UFUNCTION(BlueprintPure)
    UVQMapManagerSingleton* GetMapManagerSingleton() const { return MapManagerSingleton; }

    UFUNCTION(BlueprintPure)
    UVQInGameLogicSingleton_CollectCargo* GetInGameLogicSingleton_CollectCargo() const
    {
        return InGameLogicSingleton_CollectCargo;
    }

    UFUNCTION(BlueprintPure)
    UVQInputManagerSingleton* GetInputManagerSingleton() const { return InputManagerSingleton; }

    UFUNCTION(BlueprintPure)
    UVQConfigurationSingleton* GetConfigurationSingleton() const { return ConfigurationSingleton; }

    // UPROPERTY lets the garbage collector see this reference, as it does for the five below. The
    // outer package does not keep the object alive, so without the mark the service could be
    // collected while the pointer still held its address.
    UPROPERTY()
    UVQGamePlaneSingleton* GamePlaneSingleton = nullptr;

    UPROPERTY()
    UVQInGamePawnFactorySingleton* InGamePawnFactorySingleton = nullptr;

    UPROPERTY()
    UVQMapManagerSingleton* MapManagerSingleton = nullptr;

    UPROPERTY()
    UVQInGameLogicSingleton_CollectCargo* InGameLogicSingleton_CollectCargo = nullptr;

    UPROPERTY()
    UVQInputManagerSingleton* InputManagerSingleton = nullptr;

    UPROPERTY()
    UVQConfigurationSingleton* ConfigurationSingleton = nullptr;
};
