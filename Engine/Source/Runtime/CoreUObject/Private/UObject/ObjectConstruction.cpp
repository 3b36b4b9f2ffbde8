// NewObject and its parts: object initializers, generated names, class default objects, default sub-objects.

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

FObjectInitializer::FObjectInitializer(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags)
    : Class(InClass)
    , Outer(InOuter)
    , Name(InName)
    , Flags(InFlags)
{
    // Construction pushes and destruction pops, so an initializer must live as a scoped local.
    // Nested constructions then unwind in reverse order and the outer object's initializer is on
    // top again.
    FUObjectRegistry::Get().PushInitializer(*this);
}

FObjectInitializer::~FObjectInitializer()
{
    FUObjectRegistry::Get().PopInitializer(*this);
}

FObjectInitializer& FObjectInitializer::Get()
{
    FObjectInitializer* Top = FUObjectRegistry::Get().GetTopInitializer();
    checkf(Top != nullptr, "FObjectInitializer::Get is called outside a constructor");
    return *Top;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType,
                                                    UClass* ClassToCreateByDefault, bool bIsRequired,
                                                    bool bIsTransient) const
{
    check(InOuter != nullptr && ReturnType != nullptr && ClassToCreateByDefault != nullptr);
    // Suppression works for optional sub-objects only; for a required one the request is ignored.
    // Constructors must expect null for an optional sub-object.
    if (!bIsRequired && SuppressedNames.Contains(SubobjectName))
    {
        return nullptr;
    }
    UClass* ClassToCreate = ClassToCreateByDefault;
    const int32 OverrideIndex = OverrideNames.Find(SubobjectName);
    if (OverrideIndex != INDEX_NONE)
    {
        // OverrideNames and OverrideClasses run in parallel: the index of a name is the index of
        // its class.
        UClass* Override = OverrideClasses[OverrideIndex];
        // The constructor stores the result as a ReturnType, so an unrelated override is reported
        // and the default class used instead.
        if (Override->IsChildOf(ReturnType))
        {
            ClassToCreate = Override;
        }
        else
        {
            UE_LOG(LogUObject, Error, TEXT("Sub-object %s: %s is not a %s; made as %s"), *SubobjectName.ToString(),
                   *Override->GetName(), *ReturnType->GetName(), *ClassToCreateByDefault->GetName());
        }
    }
    EObjectFlags SubobjectFlags = (InOuter->GetFlags() & RF_PropagateToSubObjects) | RF_DefaultSubObject;
    // A sub-object made inside a template is part of that template and is marked as an archetype
    // too.
    if (InOuter->IsTemplate())
    {
        SubobjectFlags |= RF_ArchetypeObject;
    }
    if (bIsTransient)
    {
        SubobjectFlags |= RF_Transient;
    }
    return StaticConstructObject_Internal(ClassToCreate, InOuter, SubobjectName, SubobjectFlags);
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* InClass) const
{
    const int32 Index = OverrideNames.Find(SubobjectName);
    if (Index != INDEX_NONE)
    {
        // Replacing in place keeps one entry per name and both arrays equally long.
        OverrideClasses[Index] = InClass;
    }
    else
    {
        OverrideNames.Add(SubobjectName);
        OverrideClasses.Add(InClass);
    }
    return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
    SuppressedNames.AddUnique(SubobjectName);
    return *this;
}

FName MakeUniqueObjectName(UObject* Outer, UClass* Class, FName BaseName)
{
    check(Class != nullptr);
    const FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.ToString();
    for (;;)
    {
        // The counter belongs to the class, even when BaseName supplies the text. With base "Foo"
        // and the counter at 3 the first try is "Foo_3"; if the outer already has that child,
        // "Foo_4" follows. The counter moves on with each try, so numbers can have gaps.
        const FName Candidate(Base + TEXT("_") + FString::FromInt(Class->ClassUnique++));
        if (FUObjectRegistry::Get().FindChild(Outer, Candidate) == nullptr)
        {
            return Candidate;
        }
    }
}

UObject* StaticConstructObject_Internal(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags,
                                        UObject* Template)
{
    if (Class == nullptr)
    {
        UE_LOG(LogUObject, Error, TEXT("NewObject with a null class"));
        return nullptr;
    }
    const bool bIsDefaultObject = (SetFlags & RF_ClassDefaultObject) != RF_NoFlags;
    // An abstract class may still have a default object, so the abstract test is skipped for that
    // one.
    if (Class->ClassConstructor == nullptr || (!bIsDefaultObject && Class->HasAnyClassFlags(CLASS_Abstract)))
    {
        UE_LOG(LogUObject, Error, TEXT("Cannot make an object of the abstract class %s"), *Class->GetName());
        return nullptr;
    }
    // Packages are the roots of the outer tree and keep a null outer; other objects without one go
    // into the transient package.
    if (InOuter == nullptr && !Class->IsChildOf(UPackage::StaticClass()))
    {
        InOuter = GetTransientPackage();
    }
    if (!bIsDefaultObject && InOuter != nullptr && Class->ClassWithin != nullptr && !InOuter->IsA(Class->ClassWithin))
    {
        UE_LOG(LogUObject, Error, TEXT("An object of class %s must be inside a %s, not in %s"), *Class->GetName(),
               *Class->ClassWithin->GetName(), *InOuter->GetFullName());
        return nullptr;
    }

    FUObjectRegistry& Registry = FUObjectRegistry::Get();
    if (Name.IsNone())
    {
        Name = MakeUniqueObjectName(InOuter, Class);
    }
    else if (UObject* Existing = Registry.FindChild(InOuter, Name))
    {
        // The new object takes the name; the old one lives on under a generated name.
        Registry.Rename(Existing, MakeUniqueObjectName(InOuter, Existing->GetClass()), InOuter);
    }

    const UObject* ClassDefaults = nullptr;
    if (!bIsDefaultObject && Template == nullptr && Class->HasAnyClassFlags(CLASS_Config))
    {
        // Only instances of config classes made without a template need the defaults. They are
        // fetched before this object's initializer is pushed, so work done for the default object
        // does not run under it.
        ClassDefaults = Class->GetDefaultObject();
    }

    UObject* Object;
    {
        // The block ends the initializer before properties are copied and PostInitProperties runs.
        // CreateDefaultSubobject therefore fails its check when called from that hook.
        FObjectInitializer Initializer(Class, InOuter, Name, SetFlags | RF_NeedInitialization);
        Object = Class->ClassConstructor(Initializer);
        check(Object != nullptr && Object == Initializer.GetObj());
    }

    if (bIsDefaultObject)
    {
        if (Class->HasAnyClassFlags(CLASS_Config))
        {
            // Config is read from file for the default object only; instances take the values from
            // it through the copy further down.
            Object->LoadConfig();
        }
    }
    else if (Template != nullptr)
    {
        check(Object->IsA(Template->GetClass()));
        // The template's class drives the copy, because Object may be of a derived class with
        // properties that the template lacks.
        Template->GetClass()->CopyProperties(Object, Template, CPF_None, CPF_Transient);
    }
    else if (ClassDefaults != nullptr)
    {
        Class->CopyProperties(Object, ClassDefaults, CPF_Config);
    }
    // Cleared before the hook, so PostInitProperties sees an object that no longer counts as being
    // initialized.
    Object->ClearFlags(RF_NeedInitialization);
    Object->PostInitProperties();
    return Object;
}

namespace UObjectInternal
{
UObject* ConstructNativeObject(UClass* Class, UObject* Outer, FName Name)
{
    // Goes straight to the class constructor, with no name generation, config or
    // PostInitProperties. RF_MarkAsNative is what makes ResetForTesting keep the object.
    FObjectInitializer Initializer(Class, Outer, Name, RF_Public | RF_MarkAsNative);
    return Class->ClassConstructor(Initializer);
}

UObject* CreateClassDefaultObject(const UClass* Class)
{
    if (Class->ClassConstructor == nullptr)
    {
        return nullptr;
    }
    if (const UClass* SuperClass = Class->GetSuperClass())
    {
        // Called for its effect: the super class's default object must exist first, as it is the
        // archetype of the one made here.
        SuperClass->GetDefaultObject();
    }
    // A class Foo gets "Default__Foo", placed beside the class in the same outer.
    const FName Name(FString(TEXT("Default__")) + Class->GetName());
    return StaticConstructObject_Internal(const_cast<UClass*>(Class), Class->GetOuter(), Name,
                                          RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
}
}
