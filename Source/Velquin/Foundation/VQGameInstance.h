#pragma once

// The game instance of Velquin, the service root of the game: with its base layers it holds the six
// singletons and the state machine, and it creates and holds the three persistent managers. All code reaches
// the services through the world's owning game instance cast to this class.

#include "CoreMinimal.h"
#include "Foundation/VQGameInstance_StateManaging.h"
#include "VQGameInstance.generated.h"

class UVQPersistentProgressManager;
class UVQPersistentScoreManager;
class UVQPersistentValueManager;

UCLASS(Config = Game, Transient)
class UVQGameInstance : public UVQGameInstance_StateManaging
{
    GENERATED_BODY()

public:
    UVQGameInstance();

    // The state machine's Init, then key display texts use the Xbox One gamepad labels.
    void Init() override;

    UFUNCTION(BlueprintPure)
    UVQPersistentScoreManager* GetPersistentScoreManager() const { return PersistentScoreManager; }

    UFUNCTION(BlueprintPure)
    UVQPersistentProgressManager* GetPersistentProgressManager() const { return PersistentProgressManager; }

    UFUNCTION(BlueprintPure)
    UVQPersistentValueManager* GetPersistentValueManager() const { return PersistentValueManager; }

protected:
    UPROPERTY()
    UVQPersistentScoreManager* PersistentScoreManager = nullptr;

    UPROPERTY()
    UVQPersistentProgressManager* PersistentProgressManager = nullptr;

    UPROPERTY()
    UVQPersistentValueManager* PersistentValueManager = nullptr;
};
