// Packages: the transient package, packages made at run time, and the loaders of content packages.

#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

namespace
{
TArray<TPair<FString, IPackageLoader*>>& GetPackageLoaders()
{
    // Created on first use, so a registration from a static initializer works whatever the order
    // of initialization. The array is never deleted and thus outlives static destruction.
    static TArray<TPair<FString, IPackageLoader*>>* Loaders = new TArray<TPair<FString, IPackageLoader*>>();
    return *Loaders;
}

TArray<TPair<FString, FCompiledInPackageMaker>>& GetCompiledInPackages()
{
    static TArray<TPair<FString, FCompiledInPackageMaker>>* Packages =
        new TArray<TPair<FString, FCompiledInPackageMaker>>();
    return *Packages;
}

FCompiledInPackageMaker FindCompiledInPackageMaker(const FString& PackageName)
{
    for (const TPair<FString, FCompiledInPackageMaker>& Entry : GetCompiledInPackages())
    {
        // Case is ignored, and the first entry registered under a name wins.
        if (Entry.Key.Equals(PackageName, ESearchCase::IgnoreCase))
        {
            return Entry.Value;
        }
    }
    return nullptr;
}

UPackage* FindPackageByName(const TCHAR* PackageName)
{
    UObject* Found = FUObjectRegistry::Get().FindChild(nullptr, FName(PackageName));
    // A null outer is where packages live, but another object could hold the name there, so the
    // class is tested before the cast.
    return Found != nullptr && Found->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Found) : nullptr;
}

// Objects that a loader made wait for PostLoad until the loader is done with the whole package.
void PostLoadPackage(UPackage* Package)
{
    TArray<UObject*> Objects;
    GetObjectsWithOuter(Package, Objects);
    // The list is complete before the first PostLoad runs, so objects made by those calls are not
    // visited. The package itself goes first.
    Objects.Insert(Package, 0);
    for (UObject* Object : Objects)
    {
        if (Object->HasAnyFlags(RF_NeedPostLoad))
        {
            // The flag is cleared before the call, so a nested load that reaches this object again
            // does not run PostLoad twice.
            Object->ClearFlags(RF_NeedPostLoad);
            Object->SetFlags(RF_WasLoaded);
            Object->PostLoad();
        }
    }
}
}

namespace UObjectInternal
{
UPackage* FindOrCreateNativePackage(const TCHAR* PackageName)
{
    if (UPackage* Existing = FindPackageByName(PackageName))
    {
        return Existing;
    }
    // Made as a native object, so the package survives ResetForTesting, unlike one from
    // CreatePackage.
    return static_cast<UPackage*>(ConstructNativeObject(UPackage::StaticClass(), nullptr, FName(PackageName)));
}

void ResetPackageLoaders()
{
    // Only loaders are dropped; compiled-in packages stay registered.
    GetPackageLoaders().Empty();
}
}

UPackage* GetTransientPackage()
{
    static UPackage* TransientPackage = nullptr;
    if (TransientPackage == nullptr)
    {
        // A package made by this call is marked native, so ResetForTesting leaves it alone and the
        // cached pointer remains usable afterwards.
        TransientPackage = UObjectInternal::FindOrCreateNativePackage(TEXT("/Engine/Transient"));
        TransientPackage->SetFlags(RF_Transient);
    }
    return TransientPackage;
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
    // The parameter is accepted, but packages do not nest: anything except null fails the check.
    check(InOuter == nullptr);
    return CreatePackage(PackageName);
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
    if (PackageName == nullptr || *PackageName == TEXT('\0'))
    {
        UE_LOG(LogUObject, Error, TEXT("CreatePackage without a name"));
        return nullptr;
    }
    // Asking for an existing name returns that package with its contents, not an emptied one.
    if (UPackage* Existing = FindPackageByName(PackageName))
    {
        return Existing;
    }
    return static_cast<UPackage*>(
        StaticConstructObject_Internal(UPackage::StaticClass(), nullptr, FName(PackageName), RF_Public));
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
    check(InOuter == nullptr);
    return PackageName != nullptr ? FindPackageByName(PackageName) : nullptr;
}

UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32)
{
    check(InOuter == nullptr);
    // Presence in memory is enough: a package that CreatePackage made under this name is returned
    // as it stands, and no loader runs.
    if (UPackage* Existing = FindPackage(nullptr, InLongPackageName))
    {
        return Existing;
    }
    const FString PackageName(InLongPackageName);
    // Compiled-in packages take precedence over loaders registered for the same root.
    if (const FCompiledInPackageMaker Maker = FindCompiledInPackageMaker(PackageName))
    {
        UPackage* Package = CreatePackage(*PackageName);
        // The maker fills a package that already exists. PostLoad waits until it returns, so
        // objects can rely on one another being present.
        Maker(*Package);
        PostLoadPackage(Package);
        return Package;
    }
    // The loop runs over a copy, so a loader that registers or unregisters loaders during its work
    // does not disturb the iteration.
    for (const TPair<FString, IPackageLoader*>& Entry : TArray<TPair<FString, IPackageLoader*>>(GetPackageLoaders()))
    {
        if (!PackageName.StartsWith(Entry.Key))
        {
            continue;
        }
        // Loaders are tried in registration order, not by longest root. A null result passes the
        // name on to the next loader whose root matches.
        if (UPackage* Package = Entry.Value->LoadPackage(PackageName))
        {
            PostLoadPackage(Package);
            return Package;
        }
    }
    return nullptr;
}

void RegisterPackageLoader(const FString& RootPath, IPackageLoader& Loader)
{
    // Only the address is stored, so the loader must stay alive until it is unregistered or the
    // list is reset.
    GetPackageLoaders().Add(TPair<FString, IPackageLoader*>(RootPath, &Loader));
}

void RegisterCompiledInPackage(const TCHAR* PackageName, FCompiledInPackageMaker Maker)
{
    check(PackageName != nullptr && Maker != nullptr);
    GetCompiledInPackages().Add(TPair<FString, FCompiledInPackageMaker>(FString(PackageName), Maker));
}

void UnregisterPackageLoader(IPackageLoader& Loader)
{
    // Removes each root that the loader was registered for; an unknown loader changes nothing.
    GetPackageLoaders().RemoveAll([&Loader](const TPair<FString, IPackageLoader*>& Entry) { return Entry.Value == &Loader; });
}
