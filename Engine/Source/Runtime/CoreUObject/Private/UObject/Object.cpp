/*
 * Gives the root object class its identity, its place in the tree of outers, its class queries and
 * its sub-object lookups. Construction works through the registry's stack of initializers: the
 * constructor attaches the new object to the top one, and CreateDefaultSubobject later goes back
 * to that same initializer. Path, world and containment queries climb the outer chain, while
 * archetype, function and interface queries go through the class. Child lookups and renames are
 * left to the registry, which indexes objects by outer and name.
 */
#include "UObject/Object.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

DEFINE_LOG_CATEGORY(LogUObject);

UObject::UObject()
{
    // The object is bound to the innermost initializer, so a UObject can be constructed only while
    // an FObjectInitializer is alive.
    FUObjectRegistry::SetInitializerObject(*FUObjectRegistry::Get().GetTopInitializer(), this);
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        // The base constructor runs before derived constructor bodies, so the class already knows
        // its default object while those run.
        GetClass()->ClassDefaultObject = this;
    }
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
    : UObject()
{
    // The delegated constructor has already attached this object to the top initializer; a
    // different one passed in would mean that later sub-object calls use the wrong initializer.
    check(&ObjectInitializer == FUObjectRegistry::Get().GetTopInitializer());
}

UObject::~UObject() = default;

FString UObject::GetPathName(const UObject* StopOuter) const
{
    if (this == StopOuter)
    {
        return FString(TEXT("None"));
    }
    UObject* Outer = GetOuter();
    if (Outer == nullptr || Outer == StopOuter)
    {
        return GetName();
    }
    FString Result = Outer->GetPathName(StopOuter);
    const bool bOuterIsPackage = Outer->IsA(UPackage::StaticClass());
    const UObject* OuterOuter = Outer->GetOuter();
    // A colon marks the step from an asset, whose outer is a package, to its sub-object; the other
    // steps use a dot. For C inside asset B of package /Game/A the result is "/Game/A.B:C", and D
    // inside C gives "/Game/A.B:C.D".
    const bool bSubobjectOfAsset = !bOuterIsPackage && OuterOuter != nullptr && OuterOuter->IsA(UPackage::StaticClass());
    Result += bSubobjectOfAsset ? TEXT(":") : TEXT(".");
    Result += GetName();
    return Result;
}

FString UObject::GetFullName() const
{
    return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

UPackage* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->GetOuter() != nullptr)
    {
        Top = Top->GetOuter();
    }
    // The chain can end in an object that is not a package, and the result is then null.
    return Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(const_cast<UObject*>(Top)) : nullptr;
}

UObject* UObject::GetTypedOuter(UClass* Target) const
{
    // The search starts at the outer, so an object that is itself a Target is not returned.
    for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
    {
        if (Outer->IsA(Target))
        {
            return Outer;
        }
    }
    return nullptr;
}

bool UObject::IsIn(const UObject* SomeOuter) const
{
    // An object does not count as being in itself, and a null SomeOuter gives false.
    for (const UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
    {
        if (Outer == SomeOuter)
        {
            return true;
        }
    }
    return false;
}

bool UObject::Rename(const TCHAR* NewName, UObject* NewOuter)
{
    UObject* TargetOuter = NewOuter != nullptr ? NewOuter : GetOuter();
    // A null name asks for a generated one, made against the target outer so that it is free
    // there.
    const FName TargetName = NewName != nullptr ? FName(NewName) : MakeUniqueObjectName(TargetOuter, GetClass());
    FUObjectRegistry& Registry = FUObjectRegistry::Get();
    const UObject* Existing = Registry.FindChild(TargetOuter, TargetName);
    // A name held by another object refuses the rename before anything moves. Finding this object
    // itself is no conflict.
    if (Existing != nullptr && Existing != this)
    {
        return false;
    }
    Registry.Rename(this, TargetName, TargetOuter);
    return true;
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return GetClass() != nullptr && GetClass()->IsChildOf(SomeBase);
}

UObject* UObject::GetArchetype() const
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        // The archetype of a default object is the super class's default object, so the chain ends
        // with null at the root class.
        const UClass* SuperClass = GetClass()->GetSuperClass();
        return SuperClass != nullptr ? SuperClass->GetDefaultObject() : nullptr;
    }
    return GetClass()->GetDefaultObject();
}

bool UObject::IsTemplate(EObjectFlags TemplateTypes) const
{
    // The outers are tested too, so a sub-object of a template counts as a template without
    // carrying the flag.
    for (const UObject* Test = this; Test != nullptr; Test = Test->GetOuter())
    {
        if (Test->HasAnyFlags(TemplateTypes))
        {
            return true;
        }
    }
    return false;
}

void UObject::MarkPendingKill()
{
    SetFlags(RF_PendingKill);
}

bool UObject::IsValidLowLevel() const
{
    const FUObjectRegistry& Registry = FUObjectRegistry::Get();
    // The serial number comes from the registry's own entry for this ID, so the answer rests on
    // whether that entry still holds this very object.
    return Registry.GetObject(GetUniqueID(), Registry.GetSerialNumber(GetUniqueID())) == this;
}

void UObject::PostInitProperties()
{
}

void UObject::PostLoad()
{
}

void UObject::PostDuplicate(bool)
{
}

void UObject::BeginDestroy()
{
}

void UObject::FinishDestroy()
{
}

UWorld* UObject::GetWorld() const
{
    UObject* Outer = GetOuter();
    // The question passes from outer to outer until an override answers it or the chain ends. A
    // default object belongs to no world and stops at once.
    return Outer != nullptr && !HasAnyFlags(RF_ClassDefaultObject) ? Outer->GetWorld() : nullptr;
}

void UObject::AddReferencedObjects(FReferenceCollector&)
{
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
                                         bool bIsRequired, bool bIsTransient)
{
    FObjectInitializer* Initializer = FUObjectRegistry::Get().GetTopInitializer();
    checkf(Initializer != nullptr && Initializer->GetObj() == this,
           "CreateDefaultSubobject is called from the object's own constructor only");
    return Initializer->CreateDefaultSubobject(this, SubobjectName, ReturnType, ClassToCreateByDefault, bIsRequired,
                                               bIsTransient);
}

UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
    UObject* Found = FUObjectRegistry::Get().FindChild(this, ToFind);
    // Another child may hold the name, so the flag decides whether it counts as a default
    // sub-object.
    return Found != nullptr && Found->HasAnyFlags(RF_DefaultSubObject) ? Found : nullptr;
}

void UObject::GetDefaultSubobjects(TArray<UObject*>& OutDefaultSubobjects) const
{
    TArray<UObject*> Children;
    FUObjectRegistry::Get().GetChildren(this, Children);
    OutDefaultSubobjects.Reset();
    for (UObject* Child : Children)
    {
        if (Child->HasAnyFlags(RF_DefaultSubObject))
        {
            OutDefaultSubobjects.Add(Child);
        }
    }
}

UFunction* UObject::FindFunction(FName InName) const
{
    return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
    UFunction* Function = FindFunction(InName);
    if (Function == nullptr)
    {
        // Fatal logging ends the program, so callers need not test the result for null.
        UE_LOG(LogUObject, Fatal, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
    }
    return Function;
}

void UObject::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>&) const
{
}

void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass)
{
    for (const UClass* Class = GetClass(); Class != nullptr; Class = Class->GetSuperClass())
    {
        for (const FImplementedInterface& Interface : Class->GetInterfaces())
        {
            // IsChildOf also accepts an interface derived from the one asked for. The walk goes
            // from the object's class upwards, so the most derived match wins.
            if (Interface.Class->IsChildOf(InterfaceClass))
            {
                return Interface.CastToInterface(this);
            }
        }
    }
    return nullptr;
}

const void* UObject::GetNativeInterfaceAddress(UClass* InterfaceClass) const
{
    return const_cast<UObject*>(this)->GetNativeInterfaceAddress(InterfaceClass);
}
