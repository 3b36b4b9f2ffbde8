/*
 * Turns C++ types into reflection objects by choosing everything at compile time and handing
 * type-erased tables to the runtime. The TRegister objects run during static initialisation and
 * only record a getter; calling that getter later leads to GetStaticClass, GetStaticStruct or
 * GetStaticEnum with a parameter record. The Define callback in a class or struct record is the
 * place where AddProperty, AddFunction, AddParameter and AddInterface fill in the new object.
 * AddProperty asks MakeProperty for the property kind, which reads TTypeShape and calls itself for
 * enum, array, map and set contents. The Ops tables are what remains of the C++ type afterwards:
 * plain function pointers over void*, with no check that the address really holds that type.
 */
#pragma once

// What the reflection glue (HeaderTool's .gen.cpp files) calls: the registration of classes, structs and enums,
// and the making of their properties, functions and interfaces. A property's kind follows from its member's
// C++ type; only one-bit bool fields need thunks written out.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Delegates/DynamicDelegate.h"
#include "Delegates/DynamicMulticastDelegate.h"
#include "Templates/EnumAsByte.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <new>
#include <type_traits>

namespace UECodeGen
{
// The parameter block of a function without parameters.
struct FNoParms
{
};

namespace Private
{
// What a member type is made of, for choosing its property kind.
template <class T>
struct TTypeShape
{
    // The defaults describe a type with no special shape. Each specialisation below derives from
    // TTypeShape<void> to get these values and hides just the one it sets to true, so a new shape
    // needs a flag here, a specialisation and a branch in MakeProperty.
    static constexpr bool bArray = false;
    static constexpr bool bMap = false;
    static constexpr bool bSet = false;
    static constexpr bool bSubclassOf = false;
    static constexpr bool bWeakObject = false;
    static constexpr bool bEnumAsByte = false;
};
template <class U>
struct TTypeShape<TArray<U>> : TTypeShape<void>
{
    static constexpr bool bArray = true;
    using ElementType = U;
};
template <class K, class V>
struct TTypeShape<TMap<K, V>> : TTypeShape<void>
{
    static constexpr bool bMap = true;
    using KeyType = K;
    using ValueType = V;
};
// Matches only sets with the default key functions, because TSetOps casts to TSet<T>, which is
// that same type. A set with other key functions does not get bSet.
template <class U>
struct TTypeShape<TSet<U, DefaultKeyFuncs<U>>> : TTypeShape<void>
{
    static constexpr bool bSet = true;
    using ElementType = U;
};
template <class U>
struct TTypeShape<TSubclassOf<U>> : TTypeShape<void>
{
    static constexpr bool bSubclassOf = true;
    using ClassType = U;
};
template <class U>
struct TTypeShape<TWeakObjectPtr<U>> : TTypeShape<void>
{
    static constexpr bool bWeakObject = true;
    using ClassType = U;
};
template <class U>
struct TTypeShape<TEnumAsByte<U>> : TTypeShape<void>
{
    static constexpr bool bEnumAsByte = true;
    using EnumType = U;
};
}

// ---- Value operations per C++ type ----

template <class T>
struct TValueOps
{
    // Dest must be raw memory of the size and alignment given in Ops. The empty parentheses
    // matter: they value-initialise, so an int32 becomes 0 and a pointer null rather than being
    // left indeterminate.
    static void Construct(void* Dest) { ::new (Dest) T(); }
    // Ends the value's lifetime but does not free its memory; that stays with whoever provided it.
    static void Destruct(void* Dest) { static_cast<T*>(Dest)->~T(); }
    // This is assignment, not construction, so Dest must already hold a live T. For a type that
    // owns memory, such as FString, copying into raw bytes would make the assignment operator read
    // garbage.
    static void Copy(void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); }
    static bool Equal(const void* A, const void* B) { return *static_cast<const T*>(A) == *static_cast<const T*>(B); }

    // Containers compare element by element through their properties, never with their own ==.
    static constexpr bool bHasEquality = !Private::TTypeShape<T>::bArray && !Private::TTypeShape<T>::bMap
        && !Private::TTypeShape<T>::bSet
        && requires(const T& A, const T& B) { { A == B } -> std::convertible_to<bool>; };

    // Gives null when T has no usable ==. The if constexpr also keeps the body of Equal from being
    // instantiated for such a type, where it would not compile.
    static constexpr bool (*EqualFunction())(const void*, const void*)
    {
        if constexpr (bHasEquality)
        {
            return &Equal;
        }
        else
        {
            return nullptr;
        }
    }

    // A struct with ExportTextItem(FString&) const and ImportTextItem(const TCHAR*&) members has a text form of its own.
    static constexpr bool bHasOwnText = requires(const T& Value, T& Target, FString& Text, const TCHAR*& Buffer) {
        // Both members are needed: a struct with only one of them gets null for both functions.
        // Export must be callable on a const value, and import must return something convertible
        // to bool.
        Value.ExportTextItem(Text);
        { Target.ImportTextItem(Buffer) } -> std::convertible_to<bool>;
    };
    static constexpr void (*ExportTextFunction())(FString&, const void*)
    {
        if constexpr (bHasOwnText)
        {
            // The lambda captures nothing, so it converts to the plain function pointer that the
            // table holds.
            return [](FString& ValueStr, const void* Value) { static_cast<const T*>(Value)->ExportTextItem(ValueStr); };
        }
        else
        {
            return nullptr;
        }
    }
    static constexpr bool (*ImportTextFunction())(const TCHAR*&, void*)
    {
        if constexpr (bHasOwnText)
        {
            // Buffer is passed on by reference, so the struct's own reader can move it past the
            // text it consumed and the caller can go on from there.
            return [](const TCHAR*& Buffer, void* Value) { return static_cast<T*>(Value)->ImportTextItem(Buffer); };
        }
        else
        {
            return nullptr;
        }
    }

    // One constant table per type, filled by position, so the order here has to follow the fields
    // of FValueOps. The last three entries may be null and have to be tested before they are
    // called. As a static constexpr member it has a lasting address, which is why properties can
    // be given a pointer to it.
    static constexpr FValueOps Ops = {
        static_cast<int32>(sizeof(T)),
        static_cast<int32>(alignof(T)),
        &Construct,
        &Destruct,
        &Copy,
        EqualFunction(),
        ExportTextFunction(),
        ImportTextFunction(),
    };
};

// Lets code that knows an array only as void* count, reach and resize its elements. The address
// must be that of a TArray<T> with exactly this element type.
template <class T>
struct TArrayOps
{
    using FArray = TArray<T>;
    static int32 Num(const void* Array) { return static_cast<const FArray*>(Array)->Num(); }
    // The address points into the array's own storage, so it goes stale once Resize or another
    // change reallocates. Index must be in the range 0 to Num - 1.
    static void* GetElement(void* Array, int32 Index) { return &(*static_cast<FArray*>(Array))[Index]; }
    static void Resize(void* Array, int32 NewNum) { static_cast<FArray*>(Array)->SetNum(NewNum); }

    static constexpr FScriptArrayOps Ops = {&Num, &GetElement, &Resize};
};

template <class K, class V>
struct TMapOps
{
    using FMap = TMap<K, V>;
    static int32 Num(const void* Map) { return static_cast<const FMap*>(Map)->Num(); }
    // Replaces what OutPairs held. The entries are addresses inside the map, not copies, so they
    // must not be used after the map has been changed.
    static void GetPairs(void* Map, TArray<FScriptMapPair>& OutPairs)
    {
        OutPairs.Reset();
        for (auto& Pair : *static_cast<FMap*>(Map))
        {
            OutPairs.Add(FScriptMapPair{&Pair.Key, &Pair.Value});
        }
    }
    static const void* Find(const void* Map, const void* Key)
    {
        return static_cast<const FMap*>(Map)->Find(*static_cast<const K*>(Key));
    }
    // Hands back the address of the value, not of the pair, so the caller can write the value in
    // place. A later insertion can move it; fetch the address again instead of keeping it.
    static void* FindOrAdd(void* Map, const void* Key) { return &static_cast<FMap*>(Map)->FindOrAdd(*static_cast<const K*>(Key)); }
    static void Remove(void* Map, const void* Key) { static_cast<FMap*>(Map)->Remove(*static_cast<const K*>(Key)); }
    static void Empty(void* Map) { static_cast<FMap*>(Map)->Empty(); }

    static constexpr FScriptMapOps Ops = {&Num, &GetPairs, &Find, &FindOrAdd, &Remove, &Empty};
};

template <class T>
struct TSetOps
{
    using FSet = TSet<T>;
    static int32 Num(const void* Set) { return static_cast<const FSet*>(Set)->Num(); }
    // Elements are handed out as const because a set places them by hash: altering one in place
    // would leave it where a lookup no longer finds it. To change an element, remove it and add
    // the new value.
    static void GetElements(const void* Set, TArray<const void*>& OutElements)
    {
        OutElements.Reset();
        for (const T& Element : *static_cast<const FSet*>(Set))
        {
            OutElements.Add(&Element);
        }
    }
    static bool Contains(const void* Set, const void* Element)
    {
        return static_cast<const FSet*>(Set)->Contains(*static_cast<const T*>(Element));
    }
    static void Add(void* Set, const void* Element) { static_cast<FSet*>(Set)->Add(*static_cast<const T*>(Element)); }
    static void Remove(void* Set, const void* Element) { static_cast<FSet*>(Set)->Remove(*static_cast<const T*>(Element)); }
    static void Empty(void* Set) { static_cast<FSet*>(Set)->Empty(); }

    static constexpr FScriptSetOps Ops = {&Num, &GetElements, &Contains, &Add, &Remove, &Empty};
};

// ---- Registration ----

struct FClassParams
{
    const TCHAR* PackageName;
    const TCHAR* Name;
    // A function instead of a UClass pointer, since these records can be constants that exist
    // before any class is built. Calling it yields the super class on demand, whatever order the
    // types were registered in.
    UClass* (*SuperClass)();
    // Null: the super class's Within (UObject without a super class).
    UClass* (*WithinClass)();
    EClassFlags ClassFlags;
    const TCHAR* ConfigName;
    UObject* (*Constructor)(const FObjectInitializer&);
    void (*Define)(UClass*);
    // Last and defaulted, so an initialiser can stop after Define and clear nothing.
    EClassFlags ClassFlagsCleared = CLASS_None;
};

// Builds the class on first call: Storage is set before Define runs, so references back to the class (or
// between classes) resolve while it is being defined.
UClass* GetStaticClass(UClass*& Storage, const FClassParams& Params);

// The struct counterpart of FClassParams. Ops stands in for a constructor function: it carries
// size, alignment and the construct, destruct, copy, compare and text functions of the C++ struct.
struct FStructParams
{
    const TCHAR* PackageName;
    const TCHAR* Name;
    UScriptStruct* (*SuperStruct)();
    EStructFlags StructFlags;
    const FValueOps* Ops;
    void (*Define)(UScriptStruct*);
};
UScriptStruct* GetStaticStruct(UScriptStruct*& Storage, const FStructParams& Params);

// One enumerator as constant data. Value is an int64, so enumerators of different underlying types
// share one record.
struct FEnumeratorParams
{
    const TCHAR* Name;
    int64 Value;
    const TCHAR* DisplayName;
};

struct FEnumParams
{
    const TCHAR* PackageName;
    const TCHAR* Name;
    UEnum::ECppForm CppForm;
    const FEnumeratorParams* Enumerators;
    // Has to equal the length of the array behind Enumerators, as a bare pointer does not carry
    // it.
    int32 NumEnumerators;
};
UEnum* GetStaticEnum(UEnum*& Storage, const FEnumParams& Params);

// TypeKey is the address of a static that exists once per C++ type. Properties made below name
// their classes by the same keys, so the key given here must come from the type that the function
// registers.
void RegisterCompiledInClass(const void* TypeKey, UClass* (*StaticClassFn)());
void RegisterCompiledInStruct(const void* TypeKey, UScriptStruct* (*StaticStructFn)());
void RegisterCompiledInEnum(const void* TypeKey, UEnum* (*StaticEnumFn)());

// Namespace-scope statics of the glue: they record the type's registration function; nothing is built yet.
template <class TClass>
struct TRegisterClass
{
    // Runs before main, where the order between source files is not fixed. Calling StaticClassFn
    // here could therefore need things that are not initialised yet, so just the function pointer
    // is passed on.
    explicit TRegisterClass(UClass* (*StaticClassFn)()) { RegisterCompiledInClass(&TTypeKey<TClass>::Key, StaticClassFn); }
};

template <class TStruct>
struct TRegisterStruct
{
    explicit TRegisterStruct(UScriptStruct* (*StaticStructFn)())
    {
        RegisterCompiledInStruct(&TTypeKey<TStruct>::Key, StaticStructFn);
    }
};

template <class TEnum>
struct TRegisterEnum
{
    explicit TRegisterEnum(UEnum* (*StaticEnumFn)()) { RegisterCompiledInEnum(&TTypeKey<TEnum>::Key, StaticEnumFn); }
};

// ---- Property making ----

namespace Private
{
template <class T>
struct TMemberPointerTraits;

// Splits a member pointer type into its class and value type: for int32 FStats::* the ClassType is
// FStats and the ValueType is int32.
template <class C, class V>
struct TMemberPointerTraits<V C::*>
{
    using ClassType = C;
    using ValueType = V;
};

// The member is a template argument, so each member gets its own function with an ordinary
// signature that a property can store. Container must be the address of the FClass part itself,
// because a cast from void* adjusts nothing. For an inherited member FClass is the base that
// declares it, as that is the type of the member pointer.
template <auto Member>
void* MemberAddress(void* Container)
{
    using FClass = typename TMemberPointerTraits<decltype(Member)>::ClassType;
    return &(static_cast<FClass*>(Container)->*Member);
}

// Overloads used only inside decltype, so they need no body. A pointer to a class derived from the
// delegate template converts to the first overload, which an exact type match would miss;
// everything else falls to the ellipsis, the weakest match.
template <class S>
std::true_type IsDynamicMulticastDelegate(const TDynamicMulticastDelegate<S>*);
std::false_type IsDynamicMulticastDelegate(...);
template <class S>
std::true_type IsDynamicDelegate(const TDynamicDelegate<S>*);
std::false_type IsDynamicDelegate(...);

template <class T>
constexpr bool TIsDynamicMulticastDelegate = decltype(IsDynamicMulticastDelegate(static_cast<T*>(nullptr)))::value;
template <class T>
constexpr bool TIsDynamicDelegate = decltype(IsDynamicDelegate(static_cast<T*>(nullptr)))::value;

// Depends on T so that the static_assert in MakeProperty fires only when its branch is really
// chosen. A plain false there could be rejected even if no such type is ever used.
template <class T>
constexpr bool TAlwaysFalse = false;

// Makes a property object of PropertyClass for values of one type; the value address is the container itself
// until the caller sets the member's address.
UProperty* NewProperty(UClass* PropertyClass, UObject* Outer, FName Name, EPropertyFlags Flags, const FValueOps* Ops);
// ParmsOps describes the whole parameter block as one value, so a caller that knows only the
// UFunction can still size, construct and destroy a block.
UFunction* NewFunction(UClass* Owner, FName Name, EFunctionFlags Flags, FNativeFuncPtr Thunk, const FValueOps* ParmsOps);
UScriptStruct* CheckedStruct(UScriptStruct* Struct, FName PropertyName);
UEnum* CheckedEnum(UEnum* Enum, FName PropertyName);

// Picks the property class at compile time, and the order of the branches counts. TEnumAsByte,
// TSubclassOf, weak pointers, containers and delegates are classes too, so they must be tested
// before the general struct branch near the end, or they would be treated as reflected structs.
// UClass* likewise has to come before the general object pointer. A new kind of wrapper type
// belongs above the struct branch.
template <class T>
UProperty* MakeProperty(UObject* Outer, FName Name, EPropertyFlags Flags)
{
    using FShape = TTypeShape<T>;
    const FValueOps* Ops = &TValueOps<T>::Ops;

    if constexpr (std::is_same_v<T, bool>)
    {
        return NewProperty(UBoolProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, int8>)
    {
        return NewProperty(UInt8Property::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, int16>)
    {
        return NewProperty(UInt16Property::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, int32>)
    {
        return NewProperty(UIntProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, int64>)
    {
        return NewProperty(UInt64Property::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, uint8>)
    {
        return NewProperty(UByteProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, uint16>)
    {
        return NewProperty(UUInt16Property::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, uint32>)
    {
        return NewProperty(UUInt32Property::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, uint64>)
    {
        return NewProperty(UUInt64Property::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return NewProperty(UFloatProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        return NewProperty(UDoubleProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, FString>)
    {
        return NewProperty(UStrProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, FName>)
    {
        return NewProperty(UNameProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_same_v<T, FText>)
    {
        return NewProperty(UTextProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        UEnumProperty* Property =
            static_cast<UEnumProperty*>(NewProperty(UEnumProperty::StaticClass(), Outer, Name, Flags, Ops));
        // The integer property lives inside the enum property and does the numeric work. For an
        // enum class based on uint8 this call returns a UByteProperty. It gets no flags of its
        // own; those stay on the enum property.
        UProperty* Underlying = MakeProperty<std::underlying_type_t<T>>(Property, Name, CPF_None);
        Property->SetEnumAndUnderlyingProperty(CheckedEnum(StaticEnum<T>(), Name),
                                               static_cast<UNumericProperty*>(Underlying));
        return Property;
    }
    else if constexpr (FShape::bEnumAsByte)
    {
        UByteProperty* Property =
            static_cast<UByteProperty*>(NewProperty(UByteProperty::StaticClass(), Outer, Name, Flags, Ops));
        // Unlike a real enum type, TEnumAsByte becomes a plain byte property that also knows its
        // enum, with no inner property.
        Property->Enum = CheckedEnum(StaticEnum<typename FShape::EnumType>(), Name);
        return Property;
    }
    else if constexpr (std::is_same_v<T, UClass*>)
    {
        UClassProperty* Property =
            static_cast<UClassProperty*>(NewProperty(UClassProperty::StaticClass(), Outer, Name, Flags, Ops));
        Property->SetPropertyClassTypeKey(&TTypeKey<UClass>::Key);
        // A bare UClass* puts no limit on which class it may hold, so the limit is UObject.
        // TSubclassOf<U> in the next branch sets U instead.
        Property->SetMetaClassTypeKey(&TTypeKey<UObject>::Key);
        return Property;
    }
    else if constexpr (FShape::bSubclassOf)
    {
        UClassProperty* Property =
            static_cast<UClassProperty*>(NewProperty(UClassProperty::StaticClass(), Outer, Name, Flags, Ops));
        Property->SetPropertyClassTypeKey(&TTypeKey<UClass>::Key);
        Property->SetMetaClassTypeKey(&TTypeKey<typename FShape::ClassType>::Key);
        return Property;
    }
    else if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>>)
    {
        UObjectProperty* Property =
            static_cast<UObjectProperty*>(NewProperty(UObjectProperty::StaticClass(), Outer, Name, Flags, Ops));
        // Const is stripped, so const UFoo* and UFoo* refer to the same key. A key is used instead
        // of calling StaticClass on the type because that call needs the full class definition,
        // while a header often only forward-declares the class of a pointer member.
        Property->SetPropertyClassTypeKey(&TTypeKey<std::remove_cv_t<std::remove_pointer_t<T>>>::Key);
        return Property;
    }
    else if constexpr (FShape::bWeakObject)
    {
        UWeakObjectProperty* Property = static_cast<UWeakObjectProperty*>(
            NewProperty(UWeakObjectProperty::StaticClass(), Outer, Name, Flags, Ops));
        Property->SetPropertyClassTypeKey(&TTypeKey<typename FShape::ClassType>::Key);
        return Property;
    }
    else if constexpr (FShape::bArray)
    {
        UArrayProperty* Property =
            static_cast<UArrayProperty*>(NewProperty(UArrayProperty::StaticClass(), Outer, Name, Flags, Ops));
        Property->SetArrayOps(&TArrayOps<typename FShape::ElementType>::Ops);
        // The inner property never gets a member address, so its value address is the address it
        // is handed. That fits what GetElement returns, which already points at the element. A
        // TArray<FString> called Names gives an array property Names owning a string property
        // Names.
        Property->Inner = MakeProperty<typename FShape::ElementType>(Property, Name, CPF_None);
        return Property;
    }
    else if constexpr (FShape::bMap)
    {
        UMapProperty* Property =
            static_cast<UMapProperty*>(NewProperty(UMapProperty::StaticClass(), Outer, Name, Flags, Ops));
        Property->SetMapOps(&TMapOps<typename FShape::KeyType, typename FShape::ValueType>::Ops);
        // Key and value properties share one outer and need different names there. A map called
        // Scores gets Scores_Key for the key and Scores for the value.
        Property->KeyProp = MakeProperty<typename FShape::KeyType>(Property, FName(*(Name.ToString() + TEXT("_Key"))), CPF_None);
        Property->ValueProp = MakeProperty<typename FShape::ValueType>(Property, Name, CPF_None);
        return Property;
    }
    else if constexpr (FShape::bSet)
    {
        USetProperty* Property =
            static_cast<USetProperty*>(NewProperty(USetProperty::StaticClass(), Outer, Name, Flags, Ops));
        Property->SetSetOps(&TSetOps<typename FShape::ElementType>::Ops);
        Property->ElementProp = MakeProperty<typename FShape::ElementType>(Property, Name, CPF_None);
        return Property;
    }
    else if constexpr (TIsDynamicMulticastDelegate<T>)
    {
        return NewProperty(UMulticastDelegateProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (TIsDynamicDelegate<T>)
    {
        return NewProperty(UDelegateProperty::StaticClass(), Outer, Name, Flags, Ops);
    }
    else if constexpr (std::is_class_v<T>)
    {
        UStructProperty* Property =
            static_cast<UStructProperty*>(NewProperty(UStructProperty::StaticClass(), Outer, Name, Flags, Ops));
        // Reached by any class type that no earlier branch took, so T needs a TBaseStructure that
        // leads to its UScriptStruct.
        Property->Struct = CheckedStruct(TBaseStructure<T>::Get(), Name);
        return Property;
    }
    else
    {
        static_assert(TAlwaysFalse<T>, "this C++ type cannot be a reflected property");
        return nullptr;
    }
}

// Goes through the implementing class because UObject and the interface are unrelated types. The
// second cast moves the pointer to the interface part, which usually lies at another address than
// the object. The result may only be cast back to TInterface, not to UObject, and Object must
// really be a TImplementer.
template <class TImplementer, class TInterface>
void* CastToInterface(UObject* Object)
{
    return static_cast<TInterface*>(static_cast<TImplementer*>(Object));
}

void AddOwnedProperty(UStruct* Owner, UProperty* Property, const TCHAR* RepNotifyFunc);
}

// A reflected member of a class or struct (or a parameter, see AddParameter). C arrays give ArrayDim.
template <auto Member>
UProperty* AddProperty(UStruct* Owner, const TCHAR* Name, EPropertyFlags Flags, const TCHAR* RepNotifyFunc = nullptr)
{
    using FMemberType = typename Private::TMemberPointerTraits<decltype(Member)>::ValueType;
    using FElementType = std::remove_all_extents_t<FMemberType>;
    // All array dimensions are stripped from the element type, so the count covers the flattened
    // array. For int32 Slots[4] it is 16 / 4 = 4, for float M[2][3] it is 24 / 4 = 6, and for a
    // member that is no array it is 1.
    constexpr int32 ArrayDim = static_cast<int32>(sizeof(FMemberType) / sizeof(FElementType));

    UProperty* Property = Private::MakeProperty<FElementType>(Owner, FName(Name), Flags);
    // Replaces the default, where the container is the value, with the address of this member.
    // Only this outermost property gets it; properties nested inside keep the default.
    Property->SetValueAccess(&Private::MemberAddress<Member>, &TValueOps<FElementType>::Ops, ArrayDim);
    Private::AddOwnedProperty(Owner, Property, RepNotifyFunc);
    return Property;
}

// A one-bit bool field, reached through the typed thunks.
UBoolProperty* AddBitfieldBoolProperty(UStruct* Owner, const TCHAR* Name, EPropertyFlags Flags, FBoolGetter Get,
                                       FBoolSetter Set, const TCHAR* RepNotifyFunc = nullptr);

// TParms is the struct whose members are the function's parameters and return value, in the layout
// the thunk expects. For FNoParms the table still reports a size of 1, since an empty C++ struct
// takes up a byte.
template <class TParms>
UFunction* AddFunction(UClass* Owner, const TCHAR* Name, EFunctionFlags Flags, FNativeFuncPtr Thunk)
{
    return Private::NewFunction(Owner, FName(Name), Flags, Thunk, &TValueOps<TParms>::Ops);
}

// A parameter (or the ReturnValue) of a function; DefaultValue is the text of its C++ default argument.
template <auto Member>
UProperty* AddParameter(UFunction* Function, const TCHAR* Name, EPropertyFlags Flags, const TCHAR* DefaultValue = nullptr)
{
    // The function is the owning struct here and its parameter block the container, so parameters
    // use the same access path as class members.
    UProperty* Property = AddProperty<Member>(Function, Name, Flags);
    // The return value is added through this function as well, so it is included in the count.
    ++Function->NumParms;
    if (DefaultValue != nullptr)
    {
        // Stored as text under the parameter's name, so a default such as 5 is kept as the
        // characters and has to be read by the parameter's type when used. Null means the
        // parameter has no default.
        Function->SetParameterDefault(Property->GetFName(), FString(DefaultValue));
    }
    return Property;
}

template <class TImplementer, class TInterface>
void AddInterface(UClass* Class)
{
    // Pairs the interface's class, reached through UClassType, with the cast that finds the
    // interface part. The cast is fixed to TImplementer, so Class must describe TImplementer or a
    // class derived from it.
    Class->AddInterface(FImplementedInterface{TInterface::UClassType::StaticClass(),
                                              &Private::CastToInterface<TImplementer, TInterface>});
}

// The native interface part of an object whose class implements the interface (checked).
template <class TInterface>
TInterface* GetNativeInterfaceChecked(UObject* Object)
{
    // Object is dereferenced at once, so it must not be null. The check below covers only a
    // missing interface.
    void* Interface = Object->GetNativeInterfaceAddress(TInterface::UClassType::StaticClass());
    check(Interface != nullptr);
    // Casting back from void* is correct because CastToInterface produced the address from a
    // TInterface pointer of the same type.
    return static_cast<TInterface*>(Interface);
}

// Calls an interface event on the object through its class's function of that name (own, inherited or the
// interface's), if the function's parameters match the interface event's. False (Parms untouched) for a null
// object or when there is no such function.
bool CallInterfaceEvent(const UObject* Object, UClass* InterfaceClass, FName EventName, void* Parms);
}
