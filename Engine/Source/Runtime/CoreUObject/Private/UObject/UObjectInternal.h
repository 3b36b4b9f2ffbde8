#pragma once

// Object-model internals shared by its source files.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Logging/LogMacros.h"
#include "Misc/Name.h"
#include "UObject/ObjectMacros.h"

class FCompiledInTypes;
class UClass;
class UObject;
class UPackage;

DECLARE_LOG_CATEGORY_EXTERN(LogUObject, Log, All);

namespace UObjectInternal
{
// Makes an object of the registration (class, property, function, struct, enum, script package): no default
// object, no config, kept by resets and the collector.
UObject* ConstructNativeObject(UClass* Class, UObject* Outer, FName Name);
// The package of this name, made as a registration object when missing.
UPackage* FindOrCreateNativePackage(const TCHAR* PackageName);
// Builds every compiled-in class, struct and enum not built yet, so that lookups by name see them all.
void EnsureCompiledInTypesBuilt();
// The class default object of the class, built on first use (see UClass::GetDefaultObject).
UObject* CreateClassDefaultObject(const UClass* Class);
// BeginDestroy on each object, then FinishDestroy on each, then frees them.
void DestroyObjects(const TArray<UObject*>& Objects);
// Records the structs whose registration is written by hand (FTransform).
void RegisterHandWrittenStructs(FCompiledInTypes& Types);
// Forgets the package loaders (ResetForTesting).
void ResetPackageLoaders();
// Forgets the class redirects (ResetForTesting).
void ResetClassRedirects();
}
