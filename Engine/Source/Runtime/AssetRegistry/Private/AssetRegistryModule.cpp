/*
 * Owns the registry for the module's lifetime: StartupModule creates it and ShutdownModule
 * destroys it, so a reference obtained from Get() must not be kept past shutdown.
 */
#include "AssetRegistryModule.h"

#include "AssetRegistry.h"
#include "Modules/ModuleManager.h"

FAssetRegistryModule::FAssetRegistryModule() = default;
FAssetRegistryModule::~FAssetRegistryModule() = default;

void FAssetRegistryModule::StartupModule()
{
    Registry = MakeUnique<FAssetRegistry>();
}

void FAssetRegistryModule::ShutdownModule()
{
    Registry.Reset();
}

IAssetRegistry& FAssetRegistryModule::Get() const
{
    // Get() is valid only between StartupModule and ShutdownModule.
    check(Registry.IsValid());
    return *Registry;
}

IAssetRegistry& FAssetRegistryModule::GetRegistry()
{
    return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
}

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry);
