#include "Foundation/VQGameInstance.h"

#include "InputCoreTypes.h"
#include "Persistence/VQPersistentProgressManager.h"
#include "Persistence/VQPersistentScoreManager.h"
#include "Persistence/VQPersistentValueManager.h"
#include "UObject/Package.h"

UVQGameInstance::UVQGameInstance()
{
    // In this order, each unnamed in the transient package; they read their files only when first asked.
    PersistentScoreManager = NewObject<UVQPersistentScoreManager>(GetTransientPackage());
    PersistentProgressManager = NewObject<UVQPersistentProgressManager>(GetTransientPackage());
    PersistentValueManager = NewObject<UVQPersistentValueManager>(GetTransientPackage());
}

void UVQGameInstance::Init()
{
    Super::Init();
    EKeys::SetConsoleForGamepadLabels(EConsoleForGamepadLabels::XBoxOne);
}
