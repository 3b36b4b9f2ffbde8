// Registration of the object model's own classes. The first five (Object, Field, Struct, Class, Package) are
// made by hand before any class exists; the others through the same path as generated classes.

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/UObjectCodeGen.h"
#include "UObject/UnrealType.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

namespace
{
constexpr const TCHAR* CoreUObjectPackageName = TEXT("/Script/CoreUObject");

// One set serves the whole program; GetCoreClasses fills it once and the StaticClass functions
// below hand out its members.
struct FCoreClasses
{
    UClass* Object;
    UClass* Field;
    UClass* Struct;
    UClass* Class;
    UClass* Package;
};

// Runs the C++ constructor directly with a null class in the initializer, since no UClass can be
// named yet. The object has no class until SetObjectClass is called on it. RF_MarkAsNative makes
// it a root for garbage collection.
template <class T>
T* ConstructWithoutClass(UObject* Outer, const TCHAR* Name)
{
    FObjectInitializer Initializer(nullptr, Outer, FName(Name), RF_Public | RF_MarkAsNative);
    return static_cast<T*>(T::VQ_InternalConstructor(Initializer));
}

// Fills in by hand the superclass, flags and constructor of a core class. SuperClass must already
// have been made, and is null only for Object. The new class still lacks its own class and its
// ClassWithin, which GetCoreClasses sets afterwards.
UClass* MakeCoreClass(UPackage* Package, const TCHAR* Name, UClass* SuperClass,
                      UClass::ClassConstructorType Constructor)
{
    UClass* Class = ConstructWithoutClass<UClass>(Package, Name);
    Class->SetSuperStruct(SuperClass);
    Class->ClassFlags = CLASS_Native | CLASS_Intrinsic;
    Class->ClassConstructor = Constructor;
    return Class;
}

// Builds the whole set on the first call, so static initializers may ask for a core class in
// whatever order they run.
const FCoreClasses& GetCoreClasses()
{
    static FCoreClasses* Classes = nullptr;
    if (Classes == nullptr)
    {
        // Assigned before the members are filled, so a nested call made during construction
        // returns the partly filled set instead of starting a second build.
        Classes = new FCoreClasses();
        UPackage* Package = ConstructWithoutClass<UPackage>(nullptr, CoreUObjectPackageName);
        // Superclasses come first, because each call takes the finished pointer: Field and Package
        // need Object, Struct needs Field, and Class needs Struct.
        Classes->Object = MakeCoreClass(Package, TEXT("Object"), nullptr, &UObject::VQ_InternalConstructor);
        Classes->Field = MakeCoreClass(Package, TEXT("Field"), Classes->Object, &UField::VQ_InternalConstructor);
        Classes->Struct = MakeCoreClass(Package, TEXT("Struct"), Classes->Field, &UStruct::VQ_InternalConstructor);
        Classes->Class = MakeCoreClass(Package, TEXT("Class"), Classes->Struct, &UClass::VQ_InternalConstructor);
        Classes->Package = MakeCoreClass(Package, TEXT("Package"), Classes->Object, &UPackage::VQ_InternalConstructor);

        // Classes can be attached only now that Package and Class exist. The package gets the
        // class Package, and all five classes get the class Class, so Class is its own class.
        FUObjectRegistry::SetObjectClass(Package, Classes->Package);
        for (UClass* Class : {Classes->Object, Classes->Field, Classes->Struct, Classes->Class, Classes->Package})
        {
            FUObjectRegistry::SetObjectClass(Class, Classes->Class);
            // Object as the within class puts no narrower demand on the type of an instance's
            // outer.
            Class->ClassWithin = Classes->Object;
        }
    }
    return *Classes;
}
}

// The five core StaticClass functions share one set, so asking for one of them builds them all.
UClass* UObject::StaticClass()
{
    return GetCoreClasses().Object;
}

UClass* UField::StaticClass()
{
    return GetCoreClasses().Field;
}

UClass* UStruct::StaticClass()
{
    return GetCoreClasses().Struct;
}

UClass* UClass::StaticClass()
{
    return GetCoreClasses().Class;
}

UClass* UPackage::StaticClass()
{
    return GetCoreClasses().Package;
}

// These static objects are constructed at program start and receive the address of each
// StaticClass function, not its result, so naming a class here does not itself build it.
static const UECodeGen::TRegisterClass<UObject> Z_Register_UObject(&UObject::StaticClass);
static const UECodeGen::TRegisterClass<UField> Z_Register_UField(&UField::StaticClass);
static const UECodeGen::TRegisterClass<UStruct> Z_Register_UStruct(&UStruct::StaticClass);
static const UECodeGen::TRegisterClass<UClass> Z_Register_UClass(&UClass::StaticClass);
static const UECodeGen::TRegisterClass<UPackage> Z_Register_UPackage(&UPackage::StaticClass);

// Defines StaticClass for one class and a static object that registers it. The name is the C++
// name without its first character, so UIntProperty becomes IntProperty and UUInt16Property
// becomes UInt16Property. The superclass is given as a function, so it can be obtained on demand.
// The local Class pointer is static and keeps its value between calls.
#define VQ_IMPLEMENT_INTRINSIC_CLASS_WITH(TClass, TSuperClass, Flags, ConstructorFn) \
    UClass* TClass::StaticClass() \
    { \
        static constexpr UECodeGen::FClassParams Params = { \
            .PackageName = CoreUObjectPackageName, \
            .Name = TEXT(#TClass) + 1, \
            .SuperClass = &TSuperClass::StaticClass, \
            .WithinClass = &UObject::StaticClass, \
            .ClassFlags = (Flags) | CLASS_Intrinsic, \
            .ConfigName = nullptr, \
            .Constructor = ConstructorFn, \
            .Define = nullptr, \
        }; \
        static UClass* Class = nullptr; \
        return UECodeGen::GetStaticClass(Class, Params); \
    } \
    static const UECodeGen::TRegisterClass<TClass> Z_Register_##TClass(&TClass::StaticClass);

// For classes whose objects can be made: the class records the C++ type's own
// VQ_InternalConstructor.
#define VQ_IMPLEMENT_INTRINSIC_CLASS(TClass, TSuperClass, Flags) \
    VQ_IMPLEMENT_INTRINSIC_CLASS_WITH(TClass, TSuperClass, Flags, &TClass::VQ_InternalConstructor)
// Marks the class CLASS_Abstract and gives it no constructor function, so the C++ type need not be
// constructible. The classes listed with this form serve as superclasses of others in the list.
#define VQ_IMPLEMENT_ABSTRACT_INTRINSIC_CLASS(TClass, TSuperClass) \
    VQ_IMPLEMENT_INTRINSIC_CLASS_WITH(TClass, TSuperClass, CLASS_Abstract, nullptr)

// Order in this list does not matter, because superclasses are reached through their StaticClass
// functions. A new intrinsic class needs an entry here, as this is what defines its StaticClass.
// UInterface passes CLASS_Abstract itself and so, unlike the abstract form, still keeps a
// constructor function.
VQ_IMPLEMENT_INTRINSIC_CLASS(UScriptStruct, UStruct, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UFunction, UStruct, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UEnum, UField, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UInterface, UObject, CLASS_Interface | CLASS_Abstract)

VQ_IMPLEMENT_ABSTRACT_INTRINSIC_CLASS(UProperty, UField)
VQ_IMPLEMENT_ABSTRACT_INTRINSIC_CLASS(UNumericProperty, UProperty)
VQ_IMPLEMENT_INTRINSIC_CLASS(UInt8Property, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UInt16Property, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UIntProperty, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UInt64Property, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UByteProperty, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UUInt16Property, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UUInt32Property, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UUInt64Property, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UFloatProperty, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UDoubleProperty, UNumericProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UEnumProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UBoolProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UNameProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UStrProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UTextProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UStructProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_ABSTRACT_INTRINSIC_CLASS(UObjectPropertyBase, UProperty)
VQ_IMPLEMENT_INTRINSIC_CLASS(UObjectProperty, UObjectPropertyBase, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UClassProperty, UObjectProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UWeakObjectProperty, UObjectPropertyBase, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UArrayProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UMapProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(USetProperty, UProperty, CLASS_None)
VQ_IMPLEMENT_ABSTRACT_INTRINSIC_CLASS(UDelegatePropertyBase, UProperty)
VQ_IMPLEMENT_INTRINSIC_CLASS(UDelegateProperty, UDelegatePropertyBase, CLASS_None)
VQ_IMPLEMENT_INTRINSIC_CLASS(UMulticastDelegateProperty, UDelegatePropertyBase, CLASS_None)
