#pragma once

// The reflected types: UField (base of every reflected member), UStruct (a type with properties), UClass,
// UScriptStruct, UFunction (a function with its parameters as properties) and UEnum.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/String.h"
#include "Internationalization/Text.h"
#include "Misc/AssertionMacros.h"
#include "Misc/Name.h"
#include "Templates/Tuple.h"
#include "UObject/Object.h"

class UProperty;
class UFunction;
class UScriptStruct;
class FReferenceCollector;

// The boilerplate of the object model's own classes, whose registration is written by hand.
#define VQ_DECLARE_INTRINSIC_CLASS(TClass, TSuperClass) \
public: \
    using ThisClass = TClass; \
    using Super = TSuperClass; \
    static UClass* StaticClass(); \
    static UObject* VQ_InternalConstructor(const FObjectInitializer&) { return new TClass(); }

// The operations on values of one C++ type, for code that holds the values by address only.
struct FValueOps
{
    int32 Size;
    int32 Alignment;
    void (*Construct)(void* Dest);                      // value-initialises
    void (*Destruct)(void* Dest);
    void (*Copy)(void* Dest, const void* Src);
    bool (*Identical)(const void* A, const void* B);    // null when the type has no ==
    // A struct's own text form (e.g. a key written as its bare name); null: the "(Name=Value,...)" form.
    void (*ExportTextItem)(FString& ValueStr, const void* Value) = nullptr;
    // Reads that form and advances Buffer past it; false leaves the value as it was.
    bool (*ImportTextItem)(const TCHAR*& Buffer, void* Value) = nullptr;
};

// A native function behind a UFunction: unpacks the parameter block and calls the C++ method.
using FNativeFuncPtr = void (*)(UObject* Context, void* Parms);

class UField : public UObject
{
    VQ_DECLARE_INTRINSIC_CLASS(UField, UObject)
};

namespace EFieldIteratorFlags
{
enum SuperClassFlags
{
    ExcludeSuper,
    IncludeSuper,
};
}

class UStruct : public UField
{
    VQ_DECLARE_INTRINSIC_CLASS(UStruct, UField)

public:
    UStruct* GetSuperStruct() const { return SuperStruct; }
    void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
    // This struct or one it derives from.
    bool IsChildOf(const UStruct* SomeBase) const;
    template <class T>
    bool IsChildOf() const
    {
        return IsChildOf(T::StaticClass());
    }

    // The property of this name (ignoring case): the struct's own first, then the inherited ones.
    UProperty* FindPropertyByName(FName InName) const;
    // The properties declared in this struct (not the inherited ones), in declaration order.
    const TArray<UProperty*>& GetOwnProperties() const { return Properties; }
    void AddProperty(UProperty* Property);

    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }

    // Operations over every property (own and inherited) of a container of this type. CopyProperties copies
    // the properties that have all RequiredFlags and none of SkipFlags.
    void CopyProperties(void* Dest, const void* Src, EPropertyFlags RequiredFlags = CPF_None,
                        EPropertyFlags SkipFlags = CPF_None) const;
    bool IdenticalProperties(const void* A, const void* B) const;
    void CollectReferences(void* Container, FReferenceCollector& Collector, const UObject* Referencer) const;
    bool ContainsObjectReference() const;

protected:
    UStruct* SuperStruct = nullptr;
    TArray<UProperty*> Properties;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;

    friend class FUObjectRegistry;
    friend struct FStructBuilder;
};

class UScriptStruct : public UStruct
{
    VQ_DECLARE_INTRINSIC_CLASS(UScriptStruct, UStruct)

public:
    EStructFlags StructFlags = STRUCT_NoFlags;

    int32 GetStructureSize() const { return PropertiesSize; }
    void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
    void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
    void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
    // With the struct's == when it has one, else property by property.
    bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags = 0) const;

    // "(Name=Value,Name=Value)" with every property.
    void ExportText(FString& ValueStr, const void* Value, UObject* OwnerObject, int32 PortFlags) const;
    // Reads "(Name=Value,...)" in any order; names ignore case; properties not named keep their values. Null
    // (and the value partly set) when the text is malformed or names no property of the struct.
    const TCHAR* ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags) const;

    const FValueOps* GetOps() const { return Ops; }
    void SetOps(const FValueOps* InOps);

private:
    const FValueOps* Ops = nullptr;
};

// An interface a class implements natively, and how to reach the interface part of an object of the class.
struct FImplementedInterface
{
    UClass* Class = nullptr;
    void* (*CastToInterface)(UObject* Object) = nullptr;
};

namespace EIncludeSuperFlag
{
enum Type
{
    ExcludeSuper,
    IncludeSuper,
};
}

class UClass : public UStruct
{
    VQ_DECLARE_INTRINSIC_CLASS(UClass, UStruct)

public:
    using ClassConstructorType = UObject* (*)(const FObjectInitializer&);

    EClassFlags ClassFlags = CLASS_None;
    // The class an object of this class must be inside (its outer chain).
    UClass* ClassWithin = nullptr;
    // "Game", "Engine", ... or None; see GetConfigName.
    FName ClassConfigName;
    ClassConstructorType ClassConstructor = nullptr;
    // The counter of generated object names ("<ClassName>_<N>").
    int32 ClassUnique = 0;

    UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
    bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != CLASS_None; }
    bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
    EClassFlags GetClassFlags() const { return ClassFlags; }

    // The class default object, built on first use: the super class's first, then this one with its
    // constructor; then the inherited Config values are taken from the super class's default object and the
    // class's own config section read over them.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
    template <class T>
    T* GetDefaultObject() const
    {
        return static_cast<T*>(GetDefaultObject());
    }

    // This class, a super class, or a super class of an implemented interface implements the interface.
    bool ImplementsInterface(const UClass* SomeInterface) const;
    // The interfaces this class (not its super classes) declares.
    const TArray<FImplementedInterface>& GetInterfaces() const { return Interfaces; }
    void AddInterface(const FImplementedInterface& Interface);

    // Own functions first, then (IncludeSuper) the super classes' and the implemented interfaces'.
    UFunction* FindFunctionByName(FName InName,
                                  EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
    const TArray<UFunction*>& GetOwnFunctions() const { return Functions; }
    void AddFunction(UFunction* Function);

    // The config file of the class (GGameIni for "Game", ...); empty for a class without config.
    FString GetConfigName() const;

    // The replicated properties of the class and its super classes, each property once, in RepIndex order
    // (a property with ArrayDim N takes N indices).
    const TArray<UProperty*>& GetReplicatedProperties() const;

private:
    friend class FUObjectRegistry;
    friend class UObject;

    mutable UObject* ClassDefaultObject = nullptr;
    TArray<UFunction*> Functions;
    TMap<FName, UFunction*> FuncMap;
    TArray<FImplementedInterface> Interfaces;
    mutable TArray<UProperty*> ReplicatedProperties;
    mutable bool bReplicatedPropertiesBuilt = false;
};

class UFunction : public UStruct
{
    VQ_DECLARE_INTRINSIC_CLASS(UFunction, UStruct)

public:
    EFunctionFlags FunctionFlags = FUNC_None;
    uint8 NumParms = 0;
    uint16 ParmsSize = 0;

    bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const
    {
        return (FunctionFlags & FlagsToCheck) != FUNC_None;
    }
    bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const
    {
        return (FunctionFlags & FlagsToCheck) == FlagsToCheck;
    }
    UClass* GetOwnerClass() const;
    UProperty* GetReturnProperty() const;

    FNativeFuncPtr GetNativeFunc() const { return Func; }
    void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
    const FValueOps* GetParmsOps() const { return ParmsOps; }
    void SetParmsOps(const FValueOps* InOps);

    // Runs the native function on the object with a parameter block, without any net routing.
    void Invoke(UObject* Object, void* Parms) const;
    // Builds and frees a parameter block (ParmsSize bytes, aligned as GetMinAlignment()).
    void InitializeParms(void* Parms) const;
    void DestroyParms(void* Parms) const;

    // Same number of parameters, each of the same property class and parameter flags.
    bool IsSignatureCompatibleWith(const UFunction* Other) const;

    // The text of a parameter's declared default (C++ default argument), or null.
    const FString* GetParameterDefault(FName ParameterName) const { return ParameterDefaults.Find(ParameterName); }
    void SetParameterDefault(FName ParameterName, const FString& DefaultText);

private:
    FNativeFuncPtr Func = nullptr;
    const FValueOps* ParmsOps = nullptr;
    TMap<FName, FString> ParameterDefaults;
};

class UEnum : public UField
{
    VQ_DECLARE_INTRINSIC_CLASS(UEnum, UField)

public:
    // How the enumerators are written in C++: `enum E { A }`, `namespace E { enum Type { A } }`, `enum class E`.
    enum class ECppForm : uint8
    {
        Regular,
        Namespaced,
        EnumClass,
    };

    // Names as stored: "E::A" for the namespaced and enum-class forms, "A" for the regular form. Adds
    // "<Enum>_MAX" one above the largest value unless the last entry already is a "_MAX".
    void SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm,
                  const TArray<FString>& InDisplayNames);
    ECppForm GetCppForm() const { return CppForm; }

    int32 NumEnums() const { return Names.Num(); }
    FName GetNameByIndex(int32 Index) const;
    int64 GetValueByIndex(int32 Index) const;
    int32 GetIndexByValue(int64 Value) const;
    // Accepts the stored name or the short name ("A" for "E::A"), ignoring case.
    int32 GetIndexByName(FName InName) const;
    FName GetNameByValue(int64 Value) const;
    // The short name ("A"); empty for a value that is not an enumerator.
    FString GetNameStringByValue(int64 Value) const;
    FString GetNameStringByIndex(int32 Index) const;
    // INDEX_NONE when no enumerator has the name.
    int64 GetValueByName(FName InName) const;
    int64 GetValueByNameString(const FString& InName) const;
    int64 GetMaxEnumValue() const;
    bool IsValidEnumValue(int64 Value) const;
    // The declared display name, else the short name.
    FText GetDisplayNameTextByValue(int64 Value) const;
    FText GetDisplayNameTextByIndex(int32 Index) const;

private:
    TArray<TPair<FName, int64>> Names;
    TArray<FString> DisplayNames;
    ECppForm CppForm = ECppForm::Regular;
};

// The class default object of T (or of a subclass of T).
template <class T>
const T* GetDefault()
{
    return T::StaticClass()->template GetDefaultObject<T>();
}

template <class T>
const T* GetDefault(UClass* Class)
{
    check(Class->IsChildOf(T::StaticClass()));
    return Class->template GetDefaultObject<T>();
}

template <class T>
T* GetMutableDefault()
{
    return T::StaticClass()->template GetDefaultObject<T>();
}

// ---- Finding reflected types by C++ type ----

namespace UECodeGen
{
// A unique address per C++ type, usable for incomplete types.
template <class T>
struct TTypeKey
{
    static constexpr char Key = 0;
};

UClass* FindClassByTypeKey(const void* Key);
UScriptStruct* FindStructByTypeKey(const void* Key);
UEnum* FindEnumByTypeKey(const void* Key);
}

// The UEnum of a reflected enumeration (the enum type, or E::Type of a namespaced one); null if not reflected.
template <class TEnum>
UEnum* StaticEnum()
{
    return UECodeGen::FindEnumByTypeKey(&UECodeGen::TTypeKey<TEnum>::Key);
}

// The UScriptStruct of a reflected struct, also of the core math structs.
template <class T>
struct TBaseStructure
{
    static UScriptStruct* Get()
    {
        return UECodeGen::FindStructByTypeKey(&UECodeGen::TTypeKey<T>::Key);
    }
};
