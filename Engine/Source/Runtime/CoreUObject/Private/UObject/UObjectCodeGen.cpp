/*
 * Builds the objects that describe native classes, structs and enums from parameter tables, and
 * offers the helpers that add properties and functions to them. Each GetStatic function builds its
 * type on the first call, keeps it in Storage and answers the same object from then on. Storage is
 * filled before supers and members are resolved, which lets types refer to each other in a circle.
 * CallInterfaceEvent serves calls at run time instead: it finds an event by name on an object and
 * runs it.
 */
#include "UObject/UObjectCodeGen.h"

#include "Misc/AssertionMacros.h"
#include "UObject/Package.h"
#include "UObjectInternal.h"

namespace
{
// The address function a new property starts with: the value lies at the container's own address.
// A property that is a member of something larger needs another one through SetValueAccess.
void* ValueIsContainer(void* Container)
{
    return Container;
}

// Creates the object describing a native type in its package and stores it before the type is defined, so that
// references to the type from its own definition resolve to it.
template <class TType>
TType* ConstructNativeType(TType*& Storage, const TCHAR* PackageName, const TCHAR* Name)
{
    UPackage* Package = UObjectInternal::FindOrCreateNativePackage(PackageName);
    Storage = static_cast<TType*>(UObjectInternal::ConstructNativeObject(TType::StaticClass(), Package, FName(Name)));
    return Storage;
}
}

namespace UECodeGen
{
UClass* GetStaticClass(UClass*& Storage, const FClassParams& Params)
{
    // A request made while the class is still being defined also ends here, so the caller may get
    // a class whose flags and members are not complete yet.
    if (Storage != nullptr)
    {
        return Storage;
    }
    UClass* Class = ConstructNativeType(Storage, Params.PackageName, Params.Name);

    // The super class is resolved first because the Within class, flags and config name below may
    // be taken from it.
    UClass* SuperClass = Params.SuperClass != nullptr ? Params.SuperClass() : nullptr;
    Class->SetSuperStruct(SuperClass);
    // A class that names no Within keeps its parent's restriction.
    if (Params.WithinClass != nullptr)
    {
        Class->ClassWithin = Params.WithinClass();
    }
    else
    {
        Class->ClassWithin = SuperClass != nullptr ? SuperClass->ClassWithin : UObject::StaticClass();
    }
    Class->ClassConstructor = Params.Constructor;
    EClassFlags Inherited = SuperClass != nullptr ? (SuperClass->ClassFlags & CLASS_Inherit) : CLASS_None;
    // Clearing touches only what is inherited. If the parent passes on A and B, and this class
    // clears B and sets C, the result is A, C and CLASS_Native; a flag both set and cleared here
    // stays set.
    Inherited &= ~Params.ClassFlagsCleared;
    Class->ClassFlags = Params.ClassFlags | Inherited | CLASS_Native;
    if (Params.ConfigName != nullptr)
    {
        Class->ClassConfigName = FName(Params.ConfigName);
    }
    else if (SuperClass != nullptr)
    {
        Class->ClassConfigName = SuperClass->ClassConfigName;
    }
    // Runs after the super class, flags and config name are in place, so the definition can rely
    // on them.
    if (Params.Define != nullptr)
    {
        Params.Define(Class);
    }
    return Class;
}

UScriptStruct* GetStaticStruct(UScriptStruct*& Storage, const FStructParams& Params)
{
    if (Storage != nullptr)
    {
        return Storage;
    }
    UScriptStruct* Struct = ConstructNativeType(Storage, Params.PackageName, Params.Name);
    Struct->SetSuperStruct(Params.SuperStruct != nullptr ? Params.SuperStruct() : nullptr);
    Struct->StructFlags = Params.StructFlags | STRUCT_Native;
    Struct->SetOps(Params.Ops);
    // Called without a null test, unlike the Define of a class, so each struct has to supply one.
    Params.Define(Struct);
    return Struct;
}

UEnum* GetStaticEnum(UEnum*& Storage, const FEnumParams& Params)
{
    if (Storage != nullptr)
    {
        return Storage;
    }
    UEnum* Enum = ConstructNativeType(Storage, Params.PackageName, Params.Name);
    TArray<TPair<FName, int64>> Names;
    TArray<FString> DisplayNames;
    for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
    {
        const FEnumeratorParams& Enumerator = Params.Enumerators[Index];
        Names.Add(TPair<FName, int64>(FName(Enumerator.Name), Enumerator.Value));
        // An enumerator without a display name adds an empty string, which keeps both arrays the
        // same length with matching indices.
        DisplayNames.Add(Enumerator.DisplayName != nullptr ? FString(Enumerator.DisplayName) : FString());
    }
    Enum->SetEnums(Names, Params.CppForm, DisplayNames);
    return Enum;
}

namespace Private
{
UProperty* NewProperty(UClass* PropertyClass, UObject* Outer, FName Name, EPropertyFlags Flags, const FValueOps* Ops)
{
    UProperty* Property = static_cast<UProperty*>(UObjectInternal::ConstructNativeObject(PropertyClass, Outer, Name));
    Property->PropertyFlags = Flags;
    // Starts as a single value; a caller with a fixed array or another address sets the access
    // again.
    Property->SetValueAccess(&ValueIsContainer, Ops, 1);
    return Property;
}

// ParmsOps gives the size of the parameter block, which FParmsBlock allocates for calls that bring
// none. The function is made with Owner as its outer and also added to it, so lookups by name can
// find it.
UFunction* NewFunction(UClass* Owner, FName Name, EFunctionFlags Flags, FNativeFuncPtr Thunk, const FValueOps* ParmsOps)
{
    UFunction* Function =
        static_cast<UFunction*>(UObjectInternal::ConstructNativeObject(UFunction::StaticClass(), Owner, Name));
    Function->FunctionFlags = Flags;
    Function->SetNativeFunc(Thunk);
    Function->SetParmsOps(ParmsOps);
    Owner->AddFunction(Function);
    return Function;
}

// Hands Struct back so that the check can stand inside an expression. A Fatal log ends the
// program, so the result is not null.
UScriptStruct* CheckedStruct(UScriptStruct* Struct, FName PropertyName)
{
    if (Struct == nullptr)
    {
        UE_LOG(LogUObject, Fatal, TEXT("Property %s: its struct type is not reflected"), *PropertyName.ToString());
    }
    return Struct;
}

UEnum* CheckedEnum(UEnum* Enum, FName PropertyName)
{
    if (Enum == nullptr)
    {
        UE_LOG(LogUObject, Fatal, TEXT("Property %s: its enum type is not reflected"), *PropertyName.ToString());
    }
    return Enum;
}

// The notify name is set first, so the property is complete when its owner receives it.
void AddOwnedProperty(UStruct* Owner, UProperty* Property, const TCHAR* RepNotifyFunc)
{
    if (RepNotifyFunc != nullptr)
    {
        Property->RepNotifyFunc = FName(RepNotifyFunc);
    }
    Owner->AddProperty(Property);
}
}

UBoolProperty* AddBitfieldBoolProperty(UStruct* Owner, const TCHAR* Name, EPropertyFlags Flags, FBoolGetter Get,
                                       FBoolSetter Set, const TCHAR* RepNotifyFunc)
{
    UBoolProperty* Property = static_cast<UBoolProperty*>(
        Private::NewProperty(UBoolProperty::StaticClass(), Owner, FName(Name), Flags, &TValueOps<bool>::Ops));
    // Replaces the access NewProperty set up. A single bit has no address, so a null address
    // function makes ContainerVoidPtrToValuePtr fail its check, and Get and Set do the reading and
    // writing.
    Property->SetValueAccess(nullptr, &TValueOps<bool>::Ops, 1);
    Property->SetBitfieldAccess(Get, Set);
    Private::AddOwnedProperty(Owner, Property, RepNotifyFunc);
    return Property;
}

// Answers false, with nothing run, when there is no object, no function of that name, or one whose
// signature does not fit.
bool CallInterfaceEvent(const UObject* Object, UClass* InterfaceClass, FName EventName, void* Parms)
{
    if (Object == nullptr)
    {
        return false;
    }
    // The event has to be declared by InterfaceClass itself; an event of a parent interface is not
    // found and fails the check.
    const UFunction* Event = InterfaceClass->FindFunctionByName(EventName, EIncludeSuperFlag::ExcludeSuper);
    check(Event != nullptr);
    UFunction* Function = Object->FindFunction(EventName);
    // The object's class may supply a function of its own under this name. Parms is laid out for
    // Event, so a different function may run only if its signature is compatible.
    if (Function == nullptr || (Function != Event && !Function->IsSignatureCompatibleWith(Event)))
    {
        return false;
    }
    const_cast<UObject*>(Object)->ProcessEvent(Function, Parms);
    return true;
}
}
