// FTransform as a reflected struct: its parts are private in Core, so they are reached through its accessors.

#include "CompiledInTypes.h"
#include "Math/Transform.h"
#include "UObject/UObjectCodeGen.h"

namespace
{
// The accessor gives a reference to the member, so the result points into the transform itself and
// writes through it change that transform. The same holds for the two functions below.
void* RotationOf(void* Container)
{
    return const_cast<FQuat*>(&static_cast<FTransform*>(Container)->GetRotation());
}

void* TranslationOf(void* Container)
{
    return const_cast<FVector*>(&static_cast<FTransform*>(Container)->GetTranslation());
}

void* Scale3DOf(void* Container)
{
    return const_cast<FVector*>(&static_cast<FTransform*>(Container)->GetScale3D());
}

// Makes a property of type T whose value is located by calling Address on the container instead of
// by a member offset, which private members do not allow to be taken here.
template <class T>
void AddAccessedProperty(UScriptStruct* Struct, const TCHAR* Name, UProperty::FAddressFn Address)
{
    UProperty* Property = UECodeGen::Private::MakeProperty<T>(Struct, FName(Name), CPF_Edit);
    Property->SetValueAccess(Address, &UECodeGen::TValueOps<T>::Ops, 1);
    UECodeGen::Private::AddOwnedProperty(Struct, Property, nullptr);
}

void DefineTransform(UScriptStruct* Struct)
{
    AddAccessedProperty<FQuat>(Struct, TEXT("Rotation"), &RotationOf);
    AddAccessedProperty<FVector>(Struct, TEXT("Translation"), &TranslationOf);
    AddAccessedProperty<FVector>(Struct, TEXT("Scale3D"), &Scale3DOf);
}

// Ops handles the transform as one whole value, while Define adds the three properties that expose
// its parts.
constexpr UECodeGen::FStructParams TransformParams = {
    .PackageName = TEXT("/Script/CoreUObject"),
    .Name = TEXT("Transform"),
    .SuperStruct = nullptr,
    .StructFlags = STRUCT_NoExport,
    .Ops = &UECodeGen::TValueOps<FTransform>::Ops,
    .Define = &DefineTransform,
};

UScriptStruct* StaticTransformStruct()
{
    static UScriptStruct* Struct = nullptr;
    return UECodeGen::GetStaticStruct(Struct, TransformParams);
}
}

namespace UObjectInternal
{
void RegisterHandWrittenStructs(FCompiledInTypes& Types)
{
    // The struct is filed under the address of the key for FTransform, so the C++ type leads to
    // it. The getter is passed uncalled.
    Types.AddStruct(&UECodeGen::TTypeKey<FTransform>::Key, &StaticTransformStruct);
}
}
