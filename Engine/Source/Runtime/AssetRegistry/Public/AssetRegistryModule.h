#pragma once

// The "AssetRegistry" module: FModuleManager::LoadModuleChecked<FAssetRegistryModule>("AssetRegistry").Get().

#include "CoreTypes.h"
#include "Modules/ModuleInterface.h"
#include "Templates/UniquePtr.h"
#include "IAssetRegistry.h"

class FAssetRegistryModule : public IModuleInterface
{
public:
    FAssetRegistryModule();
    ~FAssetRegistryModule() override;

    void StartupModule() override;
    void ShutdownModule() override;

    IAssetRegistry& Get() const;

    // The registry of the loaded module (loading it when needed).
    static IAssetRegistry& GetRegistry();

private:
    TUniquePtr<IAssetRegistry> Registry;
};
