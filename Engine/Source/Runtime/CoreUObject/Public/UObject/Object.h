#pragma once

// UObject: the base of every reflected class. Adds to the identity of UObjectBase the object's path, the
// class queries, the reflected call (FindFunction / ProcessEvent), remote-call routing, console commands,
// config loading, default sub-objects and the life-cycle hooks.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Misc/Name.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectGlobals.h"

class UClass;
class UFunction;
class UPackage;
class UWorld;
class FReferenceCollector;
class FOutputDevice;
class FLifetimeProperty;

class UObject : public UObjectBase
{
public:
    using ThisClass = UObject;

    static UClass* StaticClass();
    static UObject* VQ_InternalConstructor(const FObjectInitializer&) { return new UObject(); }

    UObject();
    explicit UObject(const FObjectInitializer& ObjectInitializer);
    ~UObject() override;

    // ---- Identity ----

    FString GetName() const { return GetFName().ToString(); }
    // "/Package/Path.Object" with ':' after the first object below the package ("/Game/Map.Map:Level.Actor").
    // Stops before StopOuter when given.
    FString GetPathName(const UObject* StopOuter = nullptr) const;
    // "<ClassName> <PathName>".
    FString GetFullName() const;
    UPackage* GetOutermost() const;
    UPackage* GetPackage() const { return GetOutermost(); }
    // The nearest outer of this class, or null.
    UObject* GetTypedOuter(UClass* Target) const;
    template <class T>
    T* GetTypedOuter() const
    {
        return static_cast<T*>(GetTypedOuter(T::StaticClass()));
    }
    // True when SomeOuter is one of the outers (not the object itself).
    bool IsIn(const UObject* SomeOuter) const;
    // Renames and/or moves the object; false (nothing changed) when the name is taken in the new outer.
    bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr);

    // ---- Class ----

    bool IsA(const UClass* SomeBase) const;
    template <class T>
    bool IsA() const
    {
        return IsA(T::StaticClass());
    }
    // The object this one was made from: its class default object (or the class's super default for a CDO).
    UObject* GetArchetype() const;
    // A class default object or archetype, or inside one.
    bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;

    // ---- Lifetime ----

    bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }
    // Weak pointers and IsValid answer false at once; the collector frees the object when it is unreachable and
    // clears reflected references to it.
    void MarkPendingKill();
    void ClearPendingKill() { ClearFlags(RF_PendingKill); }
    void AddToRoot() { SetFlags(RF_RootSet); }
    void RemoveFromRoot() { ClearFlags(RF_RootSet); }
    bool IsRooted() const { return HasAnyFlags(RF_RootSet); }
    bool IsValidLowLevel() const;

    // ---- Life-cycle hooks ----

    // After the constructor, the defaults and config values are in place.
    virtual void PostInitProperties();
    // After the object was made by a package loader.
    virtual void PostLoad();
    // After DuplicateObject copied the source's values into this object.
    virtual void PostDuplicate(bool bDuplicateForPIE);
    // The collector is about to free the object (first of two steps).
    virtual void BeginDestroy();
    virtual void FinishDestroy();
    // The world the object is in (through its outers); null in the transient package.
    virtual UWorld* GetWorld() const;
    // Reports references that are not reflected properties, for the collector.
    virtual void AddReferencedObjects(FReferenceCollector& Collector);

    // ---- Default sub-objects (called from constructors) ----

    template <class T>
    T* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
    {
        return static_cast<T*>(
            CreateDefaultSubobject(SubobjectName, T::StaticClass(), T::StaticClass(), true, bTransient));
    }
    // May be left out by a derived constructor (FObjectInitializer::DoNotCreateDefaultSubobject): then null.
    template <class T>
    T* CreateOptionalDefaultSubobject(FName SubobjectName)
    {
        return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass(), T::StaticClass(), false, false));
    }
    // Makes the sub-object as ClassToCreateByDefault, or as the class FObjectInitializer::SetDefaultSubobjectClass
    // chose (which must be a ReturnType); null when DoNotCreateDefaultSubobject was asked and it is not required.
    UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
                                    bool bIsRequired, bool bIsTransient);
    UObject* GetDefaultSubobjectByName(FName ToFind) const;
    void GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const;

    // ---- Reflected calls ----

    // The function of this name in the object's class, its super classes or their interfaces; null if none.
    UFunction* FindFunction(FName InName) const;
    UFunction* FindFunctionChecked(FName InName) const;
    // Calls the function with its parameter block (null only for a function without parameters). Net
    // functions are routed: GetFunctionCallspace decides whether the call runs here, goes to the remote side
    // (CallRemoteFunction), or both.
    virtual void ProcessEvent(UFunction* Function, void* Parms);
    // Where a net function runs. A plain object runs everything locally.
    virtual int32 GetFunctionCallspace(UFunction* Function, void* Parameters);
    // Sends a net call to the remote side; answers whether it was sent.
    virtual bool CallRemoteFunction(UFunction* Function, void* Parms);
    // A server call's validation failed: the implementation was skipped. The net layer drops the caller.
    virtual void OnRemoteCallValidationFailed(FName FunctionName);

    // Runs "FunctionName Arg1 Arg2 ..." as a call of the Exec function of that name (any function when
    // bForceCallWithNonExec). Arguments are read as text by the parameters' types; a string parameter that is
    // last takes the rest of the line; missing trailing arguments take the declared defaults. False when there
    // is no such function or an argument cannot be read (then nothing is called).
    bool CallFunctionByNameWithArguments(const TCHAR* Command, FOutputDevice& Ar, UObject* Executor,
                                         bool bForceCallWithNonExec = false);

    // ---- Config ----

    // Reads the Config properties from the class's section (its path name) of the class's config file.
    void LoadConfig(UClass* ConfigClass = nullptr, const TCHAR* Filename = nullptr);
    // Writes the Config properties to the class's section in the user layer of its config file and flushes it.
    void SaveConfig(const TCHAR* Filename = nullptr);

    // ---- Replication ----

    virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const;

    // ---- Interfaces ----

    // The interface part of this object for an interface class it implements natively, else null.
    void* GetNativeInterfaceAddress(UClass* InterfaceClass);
    const void* GetNativeInterfaceAddress(UClass* InterfaceClass) const;
    void* GetInterfaceAddress(UClass* InterfaceClass) { return GetNativeInterfaceAddress(InterfaceClass); }
};

// Not null and not pending kill.
inline bool IsValid(const UObject* Test)
{
    return Test != nullptr && !Test->IsPendingKill();
}
