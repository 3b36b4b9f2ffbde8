#pragma once

// Making, finding, loading, duplicating and collecting objects.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Misc/Name.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;
class UPackage;
class UPackageMap;

// ---- Construction ----

// What an object's constructor is building: the object's class, outer, name and flags, and the default
// sub-object choices of derived constructors. NewObject puts one on a stack for the duration of the
// constructor; FObjectInitializer::Get() answers the innermost.
class FObjectInitializer
{
public:
    FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags);
    ~FObjectInitializer();
    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    // The initializer of the constructor that runs now.
    static FObjectInitializer& Get();

    UObject* GetObj() const { return Obj; }
    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const { return Outer; }
    FName GetName() const { return Name; }
    EObjectFlags GetFlags() const { return Flags; }

    template <class T>
    T* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, bool bTransient = false) const
    {
        return static_cast<T*>(CreateDefaultSubobject(InOuter, SubobjectName, T::StaticClass(), T::StaticClass(),
                                                      true, bTransient));
    }
    UObject* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType,
                                    UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;

    // Called in a derived constructor's initializer list: the base constructor's sub-object of this name is
    // made as T.
    template <class T>
    const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
    {
        return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
    }
    const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
    // The base constructor's optional sub-object of this name is not made.
    const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;

private:
    friend class FUObjectRegistry;

    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
    UObject* Obj = nullptr;
    mutable TArray<FName> OverrideNames;
    mutable TArray<UClass*> OverrideClasses;
    mutable TArray<FName> SuppressedNames;
};

// The package of objects that are never saved: "/Engine/Transient".
UPackage* GetTransientPackage();

// A unique name in the outer: "<ClassName>_<N>" (or "<BaseName>_<N>").
FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName = NAME_None);

// Makes an object of Class in InOuter. Without a name one is generated. When InOuter already holds an object
// of that name, that object is renamed to a generated name (and otherwise left as it is) and the new object
// takes the name. Null (and an error in the log) for an abstract class, a class the outer may not hold
// (Within) or a null class. The new object's Config properties start from the class default object's values
// (all non-transient properties from Template when one is given); then PostInitProperties runs.
UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter = nullptr, FName Name = NAME_None,
                                        EObjectFlags SetFlags = RF_NoFlags, UObject* Template = nullptr);

template <class T>
T* NewObject(UObject* Outer, UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags,
             UObject* Template = nullptr)
{
    return static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, Flags, Template));
}

// Without an outer the object is made in the transient package.
template <class T>
T* NewObject(UObject* Outer = nullptr)
{
    return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, NAME_None, RF_NoFlags, nullptr));
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
    return static_cast<T*>(StaticConstructObject_Internal(T::StaticClass(), Outer, Name, Flags, Template));
}

// ---- Packages ----

// The package of this long name ("/Game/Maps/Map"), made when missing. InOuter must be null.
UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
UPackage* CreatePackage(const TCHAR* PackageName);
// The package of this name if it is in memory, else null.
UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
// The package if in memory; otherwise the package loader registered for its root ("/Game/") makes it. Null
// when no loader knows it.
UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags);

// Makes the objects of content packages ("/Game/..."): the Engine registers one for its content.
class IPackageLoader
{
public:
    virtual ~IPackageLoader() = default;
    // Makes the package and its objects, or answers null when it has no such package. Objects made with
    // RF_NeedPostLoad get PostLoad once the loader returns.
    virtual UPackage* LoadPackage(const FString& LongPackageName) = 0;
};
// RootPath: the start of the package names the loader serves, e.g. "/Game/". The loader must outlive its
// registration; ResetForTesting removes every registration.
void RegisterPackageLoader(const FString& RootPath, IPackageLoader& Loader);
void UnregisterPackageLoader(IPackageLoader& Loader);

// A content package that the program makes itself (content written in code, such as a material): Maker fills
// the package with its objects when the package is loaded and is not in memory, before any loader is asked.
// Registrations are kept by ResetForTesting, so that a package a reset freed is made again by its next load.
using FCompiledInPackageMaker = void (*)(UPackage& Package);
void RegisterCompiledInPackage(const TCHAR* PackageName, FCompiledInPackageMaker Maker);

// Registers a compiled-in package from a static initialiser.
struct FRegisterCompiledInPackage
{
    FRegisterCompiledInPackage(const TCHAR* PackageName, FCompiledInPackageMaker Maker)
    {
        RegisterCompiledInPackage(PackageName, Maker);
    }
};

// ---- Finding ----

// Finds an object in memory.
// - InOuter given: a direct inner object of that name ("A.B" walks down).
// - InOuter null: Name is a path: "/Script/Module.Class", "/Game/Path/Asset.Asset:Sub", or a package name.
// - InOuter ANY_PACKAGE: a path as above, or the name of an object directly inside any package.
// The quoted form "Class'/Script/Module.Class'" is accepted in place of a path. Class filters the result
// (IsA, or the exact class when bExactClass); null filters nothing.
UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false,
                              bool bAnyPackage = false);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template <class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
    T* Result = FindObject<T>(Outer, Name, bExactClass);
    check(Result != nullptr);
    return Result;
}

// Fills Results with the objects whose outer is Outer (and their inner objects when bIncludeNestedObjects).
void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true);

// ---- Loading ----

// Finds or loads the object of Name (a path, a quoted "Class'...'" path, or a package path "/Game/A/B" standing
// for "/Game/A/B.B"). Loading asks the package loader of the path's root. Null when nothing is found or what
// is found is not a Class; a warning is logged unless LoadFlags has LOAD_NoWarn or LOAD_Quiet. InOuter qualifies a
// relative name (an inner object of InOuter); a name starting with "/" is a full path and InOuter is ignored.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
                          uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr,
                          bool bAllowObjectReconciliation = true);
// A class that is BaseClass or one of its subclasses, else null.
UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
                        uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr);

template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None,
              UPackageMap* Sandbox = nullptr)
{
    return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox));
}

template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None,
                  UPackageMap* Sandbox = nullptr)
{
    return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}

// ---- Duplication ----

// A new object of the source's class (or DestClass) in DestOuter with copies of the source's non-transient
// property values. The objects inside the source (sub-objects, instanced or not) are duplicated with it and
// references to them are redirected to the copies. The source is unchanged. PostDuplicate runs on each copy.
UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName = NAME_None,
                               EObjectFlags FlagMask = RF_AllFlags, UClass* DestClass = nullptr);

template <class T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, FName Name = NAME_None)
{
    return SourceObject != nullptr
        ? static_cast<T*>(StaticDuplicateObject(SourceObject, Outer, Name))
        : nullptr;
}

// ---- Garbage collection ----

// The flags that keep objects alive in a game's collection.
constexpr EObjectFlags GARBAGE_COLLECTION_KEEPFLAGS = RF_NoFlags;

// Mark and sweep. Roots: the objects of class registration (classes, their properties and functions, script
// packages, the transient package), class default objects, the root set, objects with any of KeepFlags, and
// what FGCObject holders report. From them the collector follows reflected object references (in properties,
// arrays, maps, sets and structs; weak pointers and delegate bindings do not count), every object's outer and
// class, default sub-objects from their owner, and AddReferencedObjects. References to pending-kill objects are
// cleared instead (map entries and set elements keyed by one are removed). Unreachable objects get
// BeginDestroy and FinishDestroy and are then deleted.
void CollectGarbage(EObjectFlags KeepFlags = GARBAGE_COLLECTION_KEEPFLAGS, bool bPerformFullPurge = true);
bool IsGarbageCollecting();

// ---- Tests ----

namespace UObjectTesting
{
// Frees every object made after class registration (instances, class default objects, packages made at run
// time, the transient package's contents), clears the class default objects (they are rebuilt, with config,
// on next use), forgets package loaders, class redirects and name counters. What class registration made stays.
void ResetForTesting();
}
