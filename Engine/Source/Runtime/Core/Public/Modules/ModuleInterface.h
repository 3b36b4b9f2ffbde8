#pragma once

// The interface every module implements. The module manager creates a module
// on first load, calls StartupModule, and calls ShutdownModule before it
// deletes the module.

#include "CoreTypes.h"

class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;

    // Called right after the module has been created.
    virtual void StartupModule() {}

    // Called before the module is unloaded, while every other module is still there.
    virtual void PreUnloadCallback() {}

    // Called after a reload of the module.
    virtual void PostLoadCallback() {}

    // Called before the module is deleted.
    virtual void ShutdownModule() {}

    virtual bool SupportsDynamicReloading() { return true; }

    // Whether UnloadModulesAtShutdown shuts this module down.
    virtual bool SupportsAutomaticShutdown() { return true; }

    virtual bool IsGameModule() const { return false; }
};

// A module with no work of its own.
class FDefaultModuleImpl : public IModuleInterface
{
};

// A game module with no work of its own.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
    bool IsGameModule() const override { return true; }
};
