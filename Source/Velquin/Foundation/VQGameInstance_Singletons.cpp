/*
 * Builds all six services in the constructor, so they exist before Init of any layer runs.
 */
#include "Foundation/VQGameInstance_Singletons.h"

#include "Craft/VQInGamePawnFactorySingleton.h"
#include "Foundation/VQConfigurationSingleton.h"
#include "Foundation/VQGamePlaneSingleton.h"
#include "UObject/Package.h"
#include "Maps/VQMapManagerSingleton.h"
#include "MatchFlow/VQInGameLogicSingleton_CollectCargo.h"
#include "MatchFlow/VQInputManagerSingleton.h"

// This also runs for the class default object, which gets a set of its own. The transient package
// as outer leads to no world, which is why callers hand one in, as the state machine does when it
// travels.
UVQGameInstance_Singletons::UVQGameInstance_Singletons()
{
    // In this order, each unnamed in the transient package.
    GamePlaneSingleton = NewObject<UVQGamePlaneSingleton>(GetTransientPackage());
    InGamePawnFactorySingleton = NewObject<UVQInGamePawnFactorySingleton>(GetTransientPackage());
    MapManagerSingleton = NewObject<UVQMapManagerSingleton>(GetTransientPackage());
    InGameLogicSingleton_CollectCargo = NewObject<UVQInGameLogicSingleton_CollectCargo>(GetTransientPackage());
    InputManagerSingleton = NewObject<UVQInputManagerSingleton>(GetTransientPackage());
    ConfigurationSingleton = NewObject<UVQConfigurationSingleton>(GetTransientPackage());
}
