#pragma once

// Reflected properties: one UProperty object per reflected member (or parameter, or container element), of a
// class that tells the member's kind. A property reaches its value from a container (the object, struct or
// parameter block holding it) through an address thunk, or through get/set thunks for a one-bit field.
//
// Two levels of value operations:
// - "_InContainer" functions take the container and work for every property (one-bit fields included);
// - the others take the address of one value (ContainerPtrToValuePtr) and work for addressable properties.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Internationalization/Text.h"
#include "Misc/Name.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/WeakObjectPtr.h"

class UEnum;

namespace UECodeGen
{
using FBoolGetter = bool (*)(const void* Container);
using FBoolSetter = void (*)(void* Container, bool Value);
}

// Abstract classes of the object model: registered, never instantiated.
#define VQ_DECLARE_ABSTRACT_INTRINSIC_CLASS(TClass, TSuperClass) \
public: \
    using ThisClass = TClass; \
    using Super = TSuperClass; \
    static UClass* StaticClass();

class UProperty : public UField
{
    VQ_DECLARE_ABSTRACT_INTRINSIC_CLASS(UProperty, UField)

public:
    using FAddressFn = void* (*)(void* Container);

    int32 ArrayDim = 1;
    int32 ElementSize = 0;
    EPropertyFlags PropertyFlags = CPF_None;
    // Index among the replicated properties of the owning class chain (see UClass::GetReplicatedProperties).
    uint16 RepIndex = 0;
    FName RepNotifyFunc;

    // The declared C++ name: the name, with "_DEPRECATED" for a deprecated property.
    FString GetNameCPP() const;

    bool HasAnyPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != CPF_None; }
    bool HasAllPropertyFlags(EPropertyFlags FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }
    EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
    void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
    void ClearPropertyFlags(EPropertyFlags FlagsToClear) { PropertyFlags &= ~FlagsToClear; }
    int32 GetSize() const { return ArrayDim * ElementSize; }

    // The struct, class or function that declares the property (for an element of a container property:
    // the container property's owner).
    UStruct* GetOwnerStruct() const;
    UClass* GetOwnerClass() const;

    // ---- Addresses ----

    // False for a one-bit field, whose value has no address.
    bool HasValueAddress() const { return AddressFn != nullptr; }
    void* ContainerVoidPtrToValuePtr(void* Container, int32 ArrayIndex) const;
    template <typename ValueType = void>
    ValueType* ContainerPtrToValuePtr(void* Container, int32 ArrayIndex = 0) const
    {
        return static_cast<ValueType*>(ContainerVoidPtrToValuePtr(Container, ArrayIndex));
    }
    template <typename ValueType = void>
    const ValueType* ContainerPtrToValuePtr(const void* Container, int32 ArrayIndex = 0) const
    {
        return static_cast<const ValueType*>(ContainerVoidPtrToValuePtr(const_cast<void*>(Container), ArrayIndex));
    }

    // ---- One value (by address; ArrayDim values for the Complete forms) ----

    void InitializeValue(void* Dest) const;
    void DestroyValue(void* Dest) const;
    void CopySingleValue(void* Dest, const void* Src) const;
    void CopyCompleteValue(void* Dest, const void* Src) const;
    // B null compares with a default-constructed value.
    virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const;
    // The text form of a value; nothing for kinds without one (delegates).
    virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
                                UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const = 0;
    // Reads a value; answers the text after what was read, or null (value unchanged or partly set) on failure.
    const TCHAR* ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const;
    // Reports the strong object references in the value.
    virtual void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const;
    virtual bool ContainsObjectReference() const;

    // ---- In a container (all ArrayDim values) ----

    virtual void CopyCompleteValue_InContainer(void* Dest, const void* Src) const;
    virtual bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;
    virtual void ExportText_InContainer(int32 Index, FString& ValueStr, const void* Container,
                                        const void* DefaultContainer, UObject* Parent, int32 PortFlags) const;
    virtual const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, int32 ArrayIndex,
                                                int32 PortFlags, UObject* OwnerObject) const;
    virtual void CollectReferences_InContainer(void* Container, FReferenceCollector& Collector,
                                               const UObject* Referencer) const;

    // ---- Set up by the reflection glue ----

    void SetValueAccess(FAddressFn InAddressFn, const FValueOps* InOps, int32 InArrayDim);
    const FValueOps* GetValueOps() const { return Ops; }

protected:
    virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                             UObject* OwnerObject) const = 0;

    FAddressFn AddressFn = nullptr;
    const FValueOps* Ops = nullptr;
};

// Typed access for the kinds whose values are one C++ type.
template <typename TCppType, class TBase>
class TProperty : public TBase
{
public:
    using TCppTypeValue = TCppType;

    static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
    static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
    static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }

    TCppType GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
    {
        return *this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex);
    }
    void SetPropertyValue_InContainer(void* A, const TCppType& Value, int32 ArrayIndex = 0) const
    {
        *this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex) = Value;
    }
    TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const
    {
        return this->template ContainerPtrToValuePtr<TCppType>(A, ArrayIndex);
    }
};

// ---- Numbers ----

class UNumericProperty : public UProperty
{
    VQ_DECLARE_ABSTRACT_INTRINSIC_CLASS(UNumericProperty, UProperty)

public:
    virtual bool IsFloatingPoint() const = 0;
    bool IsInteger() const { return !IsFloatingPoint(); }
    // The enum of a byte property that holds one, else null.
    virtual UEnum* GetIntPropertyEnum() const;
    // Conversions to and from the property's type (integers truncate, as C++ does).
    virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
    virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
    virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
    virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
    FString GetNumericPropertyValueToString(const void* Data) const;
    // Reads the text as ImportText does; false (value unchanged) when it is not a number.
    bool SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const;
};

// Numbers as text: integers in decimal (read with a sign, clamped to the type's range), floats in the
// shortest decimal form that reads back to the same value.
template <typename T>
class TProperty_Numeric : public TProperty<T, UNumericProperty>
{
public:
    bool IsFloatingPoint() const override { return std::is_floating_point_v<T>; }
    void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<T*>(Data) = static_cast<T>(Value); }
    void SetFloatingPointPropertyValue(void* Data, double Value) const override
    {
        *static_cast<T*>(Data) = static_cast<T>(Value);
    }
    int64 GetSignedIntPropertyValue(const void* Data) const override
    {
        return static_cast<int64>(*static_cast<const T*>(Data));
    }
    double GetFloatingPointPropertyValue(const void* Data) const override
    {
        return static_cast<double>(*static_cast<const T*>(Data));
    }
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
};

extern template class TProperty_Numeric<int8>;
extern template class TProperty_Numeric<int16>;
extern template class TProperty_Numeric<int32>;
extern template class TProperty_Numeric<int64>;
extern template class TProperty_Numeric<uint8>;
extern template class TProperty_Numeric<uint16>;
extern template class TProperty_Numeric<uint32>;
extern template class TProperty_Numeric<uint64>;
extern template class TProperty_Numeric<float>;
extern template class TProperty_Numeric<double>;

class UInt8Property : public TProperty_Numeric<int8>
{
    VQ_DECLARE_INTRINSIC_CLASS(UInt8Property, UNumericProperty)
};
class UInt16Property : public TProperty_Numeric<int16>
{
    VQ_DECLARE_INTRINSIC_CLASS(UInt16Property, UNumericProperty)
};
// Exactly int32.
class UIntProperty : public TProperty_Numeric<int32>
{
    VQ_DECLARE_INTRINSIC_CLASS(UIntProperty, UNumericProperty)
};
class UInt64Property : public TProperty_Numeric<int64>
{
    VQ_DECLARE_INTRINSIC_CLASS(UInt64Property, UNumericProperty)
};
class UUInt16Property : public TProperty_Numeric<uint16>
{
    VQ_DECLARE_INTRINSIC_CLASS(UUInt16Property, UNumericProperty)
};
class UUInt32Property : public TProperty_Numeric<uint32>
{
    VQ_DECLARE_INTRINSIC_CLASS(UUInt32Property, UNumericProperty)
};
class UUInt64Property : public TProperty_Numeric<uint64>
{
    VQ_DECLARE_INTRINSIC_CLASS(UUInt64Property, UNumericProperty)
};
// Exactly float.
class UFloatProperty : public TProperty_Numeric<float>
{
    VQ_DECLARE_INTRINSIC_CLASS(UFloatProperty, UNumericProperty)
};
class UDoubleProperty : public TProperty_Numeric<double>
{
    VQ_DECLARE_INTRINSIC_CLASS(UDoubleProperty, UNumericProperty)
};

// uint8, or TEnumAsByte<E> with its enum: then the text form is the enumerator's short name.
class UByteProperty : public TProperty_Numeric<uint8>
{
    VQ_DECLARE_INTRINSIC_CLASS(UByteProperty, UNumericProperty)

public:
    UEnum* Enum = nullptr;

    UEnum* GetIntPropertyEnum() const override { return Enum; }
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
};

// An enum-typed member (`enum class E : uint8`): the value is held by its underlying numeric property.
class UEnumProperty : public UProperty
{
    VQ_DECLARE_INTRINSIC_CLASS(UEnumProperty, UProperty)

public:
    UEnum* GetEnum() const { return Enum; }
    UNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
    void SetEnumAndUnderlyingProperty(UEnum* InEnum, UNumericProperty* InUnderlyingProp);

    // The enumerator's short name; the number for a value without enumerator.
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    // Accepts the short or full enumerator name, or a number that is an enumerator's value.
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;

private:
    UEnum* Enum = nullptr;
    UNumericProperty* UnderlyingProp = nullptr;
};

// ---- Booleans ----

// A bool member, or a one-bit field ("uint8 bFlag : 1") reached by typed get/set thunks so that a write
// changes only its own bit. Text: "True" / "False"; reads true, yes, on, 1 and false, no, off, 0 (any case).
class UBoolProperty : public UProperty
{
    VQ_DECLARE_INTRINSIC_CLASS(UBoolProperty, UProperty)

public:
    bool IsNativeBool() const { return BitGetter == nullptr; }
    void SetBitfieldAccess(UECodeGen::FBoolGetter InGetter, UECodeGen::FBoolSetter InSetter);

    // By the address of a native bool.
    bool GetPropertyValue(const void* A) const;
    void SetPropertyValue(void* A, bool Value) const;
    // In a container: every bool, one-bit fields included.
    bool GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const;
    void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const;

    bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

    void CopyCompleteValue_InContainer(void* Dest, const void* Src) const override;
    bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0,
                               uint32 PortFlags = 0) const override;
    void ExportText_InContainer(int32 Index, FString& ValueStr, const void* Container, const void* DefaultContainer,
                                UObject* Parent, int32 PortFlags) const override;
    const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, int32 ArrayIndex, int32 PortFlags,
                                        UObject* OwnerObject) const override;

    // Reads a bool's text form; null when it is none.
    static const TCHAR* ParseBool(const TCHAR* Buffer, bool& OutValue);

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;

private:
    UECodeGen::FBoolGetter BitGetter = nullptr;
    UECodeGen::FBoolSetter BitSetter = nullptr;
};

// ---- Text kinds ----

// Text: the name; in a list (PPF_Delimited) quoted.
class UNameProperty : public TProperty<FName, UProperty>
{
    VQ_DECLARE_INTRINSIC_CLASS(UNameProperty, UProperty)

public:
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
};

// Text: the string; in a list (PPF_Delimited) quoted with \" and \\ escapes.
class UStrProperty : public TProperty<FString, UProperty>
{
    VQ_DECLARE_INTRINSIC_CLASS(UStrProperty, UProperty)

public:
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
};

// Text: the display string, as a string property writes it; read back as a culture-invariant text.
class UTextProperty : public TProperty<FText, UProperty>
{
    VQ_DECLARE_INTRINSIC_CLASS(UTextProperty, UProperty)

public:
    // Same display string (letter case counts).
    bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
};

// ---- Structs ----

class UStructProperty : public UProperty
{
    VQ_DECLARE_INTRINSIC_CLASS(UStructProperty, UProperty)

public:
    UScriptStruct* Struct = nullptr;

    bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
    // "(Name=Value,...)", see UScriptStruct::ExportText.
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
    void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
    bool ContainsObjectReference() const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
};

// ---- Object references ----

// The class of the referenced objects may be declared only where the property is made; it is found by its
// C++ type on first use.
class UObjectPropertyBase : public UProperty
{
    VQ_DECLARE_ABSTRACT_INTRINSIC_CLASS(UObjectPropertyBase, UProperty)

public:
    UClass* GetPropertyClass() const;
    void SetPropertyClass(UClass* InPropertyClass) { PropertyClass = InPropertyClass; }
    void SetPropertyClassTypeKey(const void* Key) { PropertyClassKey = Key; }

    virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
    virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;

    // The path name, or "None".
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    // "None" (or empty) for null; a path (also quoted "Class'...'"), found or loaded; fails for an object that
    // is missing or not of the property's class.
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
    // Whether an imported object may be stored.
    virtual bool AllowObject(UObject* Object) const;

private:
    mutable UClass* PropertyClass = nullptr;
    const void* PropertyClassKey = nullptr;
};

class UObjectProperty : public TProperty<UObject*, UObjectPropertyBase>
{
    VQ_DECLARE_INTRINSIC_CLASS(UObjectProperty, UObjectPropertyBase)

public:
    UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
    void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
    void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
    bool ContainsObjectReference() const override { return true; }
};

// UClass* or TSubclassOf<T> (same layout): a class that is MetaClass or a subclass.
class UClassProperty : public UObjectProperty
{
    VQ_DECLARE_INTRINSIC_CLASS(UClassProperty, UObjectProperty)

public:
    UClass* GetMetaClass() const;
    void SetMetaClassTypeKey(const void* Key) { MetaClassKey = Key; }

protected:
    bool AllowObject(UObject* Object) const override;

private:
    mutable UClass* MetaClass = nullptr;
    const void* MetaClassKey = nullptr;
};

// TWeakObjectPtr<T>: not a strong reference for the collector.
class UWeakObjectProperty : public TProperty<FWeakObjectPtr, UObjectPropertyBase>
{
    VQ_DECLARE_INTRINSIC_CLASS(UWeakObjectProperty, UObjectPropertyBase)

public:
    UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
    void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
};

// ---- Containers ----

// Type-erased operations on a TArray, TMap or TSet of one element type (made by the reflection glue).
struct FScriptArrayOps
{
    int32 (*Num)(const void* Array);
    void* (*GetElement)(void* Array, int32 Index);
    // New elements are value-initialised.
    void (*Resize)(void* Array, int32 NewNum);
};

struct FScriptMapPair
{
    const void* Key;
    void* Value;
};

struct FScriptMapOps
{
    int32 (*Num)(const void* Map);
    void (*GetPairs)(void* Map, TArray<FScriptMapPair>& OutPairs);
    // The value under the key, or null.
    const void* (*Find)(const void* Map, const void* Key);
    // The value under the key, added value-initialised when missing.
    void* (*FindOrAdd)(void* Map, const void* Key);
    void (*Remove)(void* Map, const void* Key);
    void (*Empty)(void* Map);
};

struct FScriptSetOps
{
    int32 (*Num)(const void* Set);
    void (*GetElements)(const void* Set, TArray<const void*>& OutElements);
    bool (*Contains)(const void* Set, const void* Element);
    void (*Add)(void* Set, const void* Element);
    void (*Remove)(void* Set, const void* Element);
    void (*Empty)(void* Set);
};

// TArray<T>; text "(a,b,c)".
class UArrayProperty : public UProperty
{
    VQ_DECLARE_INTRINSIC_CLASS(UArrayProperty, UProperty)

public:
    UProperty* Inner = nullptr;

    void SetArrayOps(const FScriptArrayOps* InArrayOps) { ArrayOps = InArrayOps; }
    const FScriptArrayOps* GetArrayOps() const { return ArrayOps; }

    bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
    void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
    bool ContainsObjectReference() const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;

private:
    const FScriptArrayOps* ArrayOps = nullptr;
};

// TMap<K, V>; text "((Key,Value),(Key,Value))".
class UMapProperty : public UProperty
{
    VQ_DECLARE_INTRINSIC_CLASS(UMapProperty, UProperty)

public:
    UProperty* KeyProp = nullptr;
    UProperty* ValueProp = nullptr;

    void SetMapOps(const FScriptMapOps* InMapOps) { MapOps = InMapOps; }
    const FScriptMapOps* GetMapOps() const { return MapOps; }

    bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
    // Values are visited in place; a key that the collector changes is handled by its changed-key policy.
    void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
    bool ContainsObjectReference() const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;

private:
    const FScriptMapOps* MapOps = nullptr;
};

// TSet<T>; text "(a,b,c)".
class USetProperty : public UProperty
{
    VQ_DECLARE_INTRINSIC_CLASS(USetProperty, UProperty)

public:
    UProperty* ElementProp = nullptr;

    void SetSetOps(const FScriptSetOps* InSetOps) { SetOps = InSetOps; }
    const FScriptSetOps* GetSetOps() const { return SetOps; }

    bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
    // An element that the collector changes is handled by its changed-key policy.
    void CollectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
    bool ContainsObjectReference() const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;

private:
    const FScriptSetOps* SetOps = nullptr;
};

// ---- Delegates ----

// Dynamic delegates: copied with their owner; their objects are weak, and they have no text form.
class UDelegatePropertyBase : public UProperty
{
    VQ_DECLARE_ABSTRACT_INTRINSIC_CLASS(UDelegatePropertyBase, UProperty)

public:
    // Delegates are never identical (there is no value comparison for bindings).
    bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                        int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
    const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags,
                                     UObject* OwnerObject) const override;
};

class UDelegateProperty : public UDelegatePropertyBase
{
    VQ_DECLARE_INTRINSIC_CLASS(UDelegateProperty, UDelegatePropertyBase)
};

class UMulticastDelegateProperty : public UDelegatePropertyBase
{
    VQ_DECLARE_INTRINSIC_CLASS(UMulticastDelegateProperty, UDelegatePropertyBase)
};

// ---- Iterating the fields of a struct ----

// Walks the properties (T = UProperty or a kind) or functions (T = UFunction) of a struct: its own in
// declaration order, then (IncludeSuper) those of each super struct.
template <class T>
class TFieldIterator
{
public:
    explicit TFieldIterator(const UStruct* InStruct,
                            EFieldIteratorFlags::SuperClassFlags SuperFlags = EFieldIteratorFlags::IncludeSuper)
        : Struct(InStruct)
        , bIncludeSuper(SuperFlags == EFieldIteratorFlags::IncludeSuper)
    {
        SkipToMatch();
    }

    explicit operator bool() const { return Struct != nullptr; }
    bool operator!() const { return Struct == nullptr; }

    TFieldIterator& operator++()
    {
        ++Index;
        SkipToMatch();
        return *this;
    }

    T* operator*() const { return static_cast<T*>(Current()); }
    T* operator->() const { return static_cast<T*>(Current()); }

private:
    static constexpr bool bFunctions = std::is_same_v<T, UFunction>;

    int32 NumFields() const
    {
        if constexpr (bFunctions)
        {
            return Struct->IsA(UClass::StaticClass()) ? static_cast<const UClass*>(Struct)->GetOwnFunctions().Num()
                                                      : 0;
        }
        else
        {
            return Struct->GetOwnProperties().Num();
        }
    }

    UField* Current() const
    {
        if constexpr (bFunctions)
        {
            return static_cast<const UClass*>(Struct)->GetOwnFunctions()[Index];
        }
        else
        {
            return Struct->GetOwnProperties()[Index];
        }
    }

    void SkipToMatch()
    {
        while (Struct != nullptr)
        {
            while (Index < NumFields())
            {
                if (Current()->IsA(T::StaticClass()))
                {
                    return;
                }
                ++Index;
            }
            Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
            Index = 0;
        }
    }

    const UStruct* Struct;
    bool bIncludeSuper;
    int32 Index = 0;
};
