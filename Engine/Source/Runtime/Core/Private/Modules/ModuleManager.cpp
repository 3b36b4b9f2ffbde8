/*
 * Creates, starts and shuts down modules from registered functions. Registration only records a
 * name and a function in a static registry; LoadModule later looks the name up, builds the module
 * and starts it. The manager owns the loaded modules in its own list, apart from the registry, so
 * an unloaded module can be loaded again. Bulk unloading follows descending load order.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"
#include "Misc/App.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

namespace
{
struct FModuleRegistration
{
    // Only the pointer is kept, so the text must outlive the registry's use, as a string literal
    // does.
    const TCHAR* Name;
    FModuleManager::FInitializeModuleFunction InitializeModule;
};

struct FModuleRegistry
{
    TArray<FModuleRegistration> Registrations;
    const TCHAR* PrimaryGameModuleName = nullptr;
};

// Built on first use, so that registrants in any translation unit may run first.
FModuleRegistry& Registry()
{
    static FModuleRegistry Storage;
    return Storage;
}

// The result points into the array, so a later registration may invalidate it.
const FModuleRegistration* FindRegistration(FName ModuleName)
{
    for (const FModuleRegistration& Registration : Registry().Registrations)
    {
        if (FName(Registration.Name) == ModuleName)
        {
            return &Registration;
        }
    }
    return nullptr;
}
}

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Instance;
    return Instance;
}

void FModuleManager::RegisterModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeModule)
{
    if (FindRegistration(FName(ModuleName)) != nullptr)
    {
        UE_LOG(LogModuleManager, Fatal, TEXT("Two modules are registered under the name '%s'"), ModuleName);
    }
    Registry().Registrations.Add({ModuleName, InitializeModule});
}

void FModuleManager::RegisterPrimaryGameModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeModule,
                                               const TCHAR* GameName)
{
    FModuleRegistry& State = Registry();
    if (State.PrimaryGameModuleName != nullptr)
    {
        UE_LOG(LogModuleManager, Fatal, TEXT("'%s' and '%s' are both registered as the primary game module"),
               State.PrimaryGameModuleName, ModuleName);
    }
    // The primary module is an ordinary registration as well, which lets LoadModule find it by
    // name.
    RegisterModule(ModuleName, InitializeModule);
    State.PrimaryGameModuleName = ModuleName;
    FApp::SetGameName(GameName);
}

FName FModuleManager::GetPrimaryGameModuleName()
{
    const TCHAR* Name = Registry().PrimaryGameModuleName;
    return Name != nullptr ? FName(Name) : FName(NAME_None);
}

// A module that is already loaded is returned without being started again; null means that the
// name is not registered.
IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
    if (FModuleInfo* Loaded = FindModule(ModuleName))
    {
        return Loaded->Module.Get();
    }
    const FModuleRegistration* Registration = FindRegistration(ModuleName);
    if (Registration == nullptr)
    {
        return nullptr;
    }

    TUniquePtr<FModuleInfo> NewInfo(new FModuleInfo);
    // Refers to the heap object rather than the array slot, so it stays valid when StartupModule
    // loads more modules and the array grows.
    FModuleInfo& Info = *NewInfo;
    Info.Name = ModuleName;
    Info.Module = TUniquePtr<IModuleInterface>(Registration->InitializeModule());
    // Listed before it starts, so a request for this module during its own startup finds this
    // instance instead of creating a second one.
    Modules.Add(MoveTemp(NewInfo));

    // A module that loads others while it starts gets a later load order than
    // they do, so it is shut down before them.
    Info.Module->StartupModule();
    // If A loads B while starting and the counter is at 0, B gets 0 and A gets 1.
    Info.LoadOrder = NextLoadOrder++;
    return Info.Module.Get();
}

IModuleInterface& FModuleManager::LoadModuleChecked(FName ModuleName)
{
    IModuleInterface* Module = LoadModule(ModuleName);
    if (Module == nullptr)
    {
        UE_LOG(LogModuleManager, Fatal, TEXT("No module is registered under the name '%s'"), *ModuleName.ToString());
    }
    return *Module;
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
    return FindModule(ModuleName) != nullptr;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
    const FModuleInfo* Info = FindModule(ModuleName);
    return Info != nullptr ? Info->Module.Get() : nullptr;
}

bool FModuleManager::UnloadModule(FName ModuleName)
{
    const int32 Index = Modules.IndexOfByPredicate([ModuleName](const TUniquePtr<FModuleInfo>& Info)
                                                   { return Info->Name == ModuleName; });
    if (Index == INDEX_NONE)
    {
        return false;
    }
    // Leaves the list before the callbacks run, so lookups no longer find it, while Info keeps it
    // alive until the function returns.
    TUniquePtr<FModuleInfo> Info = MoveTemp(Modules[Index]);
    Modules.RemoveAt(Index);
    Info->Module->PreUnloadCallback();
    Info->Module->ShutdownModule();
    return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
    UnloadInReverseOrder(true);
}

// Also unloads modules that decline automatic shutdown; registrations stay in place.
void FModuleManager::ResetForTesting()
{
    UnloadInReverseOrder(false);
    NextLoadOrder = 0;
}

FModuleManager::FModuleInfo* FModuleManager::FindModule(FName ModuleName) const
{
    for (const TUniquePtr<FModuleInfo>& Info : Modules)
    {
        if (Info->Name == ModuleName)
        {
            return Info.Get();
        }
    }
    return nullptr;
}

void FModuleManager::UnloadInReverseOrder(bool bOnlyAutomaticShutdown)
{
    TArray<TUniquePtr<FModuleInfo>> Unloading;
    // Runs backwards because RemoveAt shifts the later elements, leaving the indices still to
    // visit unchanged.
    for (int32 Index = Modules.Num() - 1; Index >= 0; --Index)
    {
        if (!bOnlyAutomaticShutdown || Modules[Index]->Module->SupportsAutomaticShutdown())
        {
            Unloading.Add(MoveTemp(Modules[Index]));
            Modules.RemoveAt(Index);
        }
    }
    // List order is not enough: if A loaded B while starting, the list holds A, B and the backward
    // walk collects B, A. Sorting by load order, 1 for A and 0 for B, puts A first again.
    Unloading.StableSort([](const TUniquePtr<FModuleInfo>& A, const TUniquePtr<FModuleInfo>& B)
                         { return A->LoadOrder > B->LoadOrder; });
    // A separate pass, so that each callback runs before any module of the batch has shut down.
    // The modules are destroyed when Unloading goes out of scope.
    for (const TUniquePtr<FModuleInfo>& Info : Unloading)
    {
        Info->Module->PreUnloadCallback();
    }
    for (const TUniquePtr<FModuleInfo>& Info : Unloading)
    {
        Info->Module->ShutdownModule();
    }
}
