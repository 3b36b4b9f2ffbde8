#pragma once

// Modules by name. Every module is linked into the program and registers a
// factory under its name as the program starts (IMPLEMENT_MODULE and its game
// variants); the manager creates a module the first time it is loaded and
// keeps it until it is unloaded.
//
// A module file inside a static library is linked only when the program uses
// something else of that file, or when the library is linked whole.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/Name.h"
#include "Modules/ModuleInterface.h"
#include "Templates/UniquePtr.h"

class FModuleManager
{
public:
    using FInitializeModuleFunction = IModuleInterface* (*)();

    static FModuleManager& Get();

    // The registry; safe to call during static initialisation. A name registered
    // twice, or a second primary game module, stops the program.
    static void RegisterModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeModule);
    // Also records the game's name (FApp::SetGameName).
    static void RegisterPrimaryGameModule(const TCHAR* ModuleName, FInitializeModuleFunction InitializeModule,
                                          const TCHAR* GameName);
    // NAME_None when no primary game module is registered.
    static FName GetPrimaryGameModuleName();

    // The first load creates the module and runs StartupModule; later loads
    // answer the same module. Null for a name that is not registered.
    IModuleInterface* LoadModule(FName ModuleName);
    // As LoadModule; a name that is not registered stops the program.
    IModuleInterface& LoadModuleChecked(FName ModuleName);
    template <typename TModuleInterface>
    static TModuleInterface& LoadModuleChecked(FName ModuleName)
    {
        return static_cast<TModuleInterface&>(Get().LoadModuleChecked(ModuleName));
    }

    bool IsModuleLoaded(FName ModuleName) const;
    // The loaded module, or null.
    IModuleInterface* GetModule(FName ModuleName) const;
    template <typename TModuleInterface>
    static TModuleInterface& GetModuleChecked(FName ModuleName)
    {
        IModuleInterface* Module = Get().GetModule(ModuleName);
        check(Module != nullptr);
        return static_cast<TModuleInterface&>(*Module);
    }

    // Runs PreUnloadCallback and ShutdownModule and deletes the module; false when it is not loaded.
    bool UnloadModule(FName ModuleName);
    // Unloads, in reverse load order, every module that supports automatic
    // shutdown: first PreUnloadCallback on each, then ShutdownModule on each.
    void UnloadModulesAtShutdown();
    // Tests: unloads every module (reverse load order); the registry stays.
    void ResetForTesting();

private:
    struct FModuleInfo
    {
        FName Name;
        TUniquePtr<IModuleInterface> Module;
        // Counts the completed loads; INDEX_NONE while StartupModule runs.
        int32 LoadOrder = INDEX_NONE;
    };

    FModuleInfo* FindModule(FName ModuleName) const;
    // Unloads the given modules (newest first) with their callbacks.
    void UnloadInReverseOrder(bool bOnlyAutomaticShutdown);

    TArray<TUniquePtr<FModuleInfo>> Modules;
    int32 NextLoadOrder = 0;
};

// Registers a module factory from a static initialiser.
class FStaticallyLinkedModuleRegistrant
{
public:
    FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName,
                                      FModuleManager::FInitializeModuleFunction InitializeModule)
    {
        FModuleManager::RegisterModule(ModuleName, InitializeModule);
    }

    FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName,
                                      FModuleManager::FInitializeModuleFunction InitializeModule,
                                      const TCHAR* GameName)
    {
        FModuleManager::RegisterPrimaryGameModule(ModuleName, InitializeModule, GameName);
    }
};

#define VQ_MODULE_FACTORY(ModuleImplClass, ModuleName) \
    static IModuleInterface* VqInitializeModule_##ModuleName() \
    { \
        return new ModuleImplClass(); \
    }

// IMPLEMENT_MODULE(FMyModule, MyModule);
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
    VQ_MODULE_FACTORY(ModuleImplClass, ModuleName) \
    static FStaticallyLinkedModuleRegistrant VqModuleRegistrant_##ModuleName(TEXT(#ModuleName), \
                                                                             &VqInitializeModule_##ModuleName)

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Velquin, "Velquin");
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
    VQ_MODULE_FACTORY(ModuleImplClass, ModuleName) \
    static FStaticallyLinkedModuleRegistrant VqModuleRegistrant_##ModuleName( \
        TEXT(#ModuleName), &VqInitializeModule_##ModuleName, TEXT(GameName))
