#include "UObject/Class.h"

#include "Misc/AssertionMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "PropertyText.h"
#include "UObject/UnrealType.h"
#include "UObjectInternal.h"

// ---- UStruct ----

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
    for (const UStruct* Struct = this; Struct != nullptr; Struct = Struct->GetSuperStruct())
    {
        if (Struct == SomeBase)
        {
            return true;
        }
    }
    return false;
}

UProperty* UStruct::FindPropertyByName(FName InName) const
{
    for (const UStruct* Struct = this; Struct != nullptr; Struct = Struct->GetSuperStruct())
    {
        for (UProperty* Property : Struct->Properties)
        {
            if (Property->GetFName() == InName)
            {
                return Property;
            }
        }
    }
    return nullptr;
}

void UStruct::AddProperty(UProperty* Property)
{
    Properties.Add(Property);
}

void UStruct::CopyProperties(void* Dest, const void* Src, EPropertyFlags RequiredFlags, EPropertyFlags SkipFlags) const
{
    for (TFieldIterator<UProperty> It(this); It; ++It)
    {
        if (It->HasAllPropertyFlags(RequiredFlags) && !It->HasAnyPropertyFlags(SkipFlags))
        {
            It->CopyCompleteValue_InContainer(Dest, Src);
        }
    }
}

bool UStruct::IdenticalProperties(const void* A, const void* B) const
{
    for (TFieldIterator<UProperty> It(this); It; ++It)
    {
        for (int32 Index = 0; Index < It->ArrayDim; ++Index)
        {
            if (!It->Identical_InContainer(A, B, Index))
            {
                return false;
            }
        }
    }
    return true;
}

void UStruct::CollectReferences(void* Container, FReferenceCollector& Collector, const UObject* Referencer) const
{
    for (TFieldIterator<UProperty> It(this); It; ++It)
    {
        if (It->ContainsObjectReference())
        {
            It->CollectReferences_InContainer(Container, Collector, Referencer);
        }
    }
}

bool UStruct::ContainsObjectReference() const
{
    for (TFieldIterator<UProperty> It(this); It; ++It)
    {
        if (It->ContainsObjectReference())
        {
            return true;
        }
    }
    return false;
}

// ---- UScriptStruct ----

void UScriptStruct::SetOps(const FValueOps* InOps)
{
    Ops = InOps;
    PropertiesSize = InOps->Size;
    MinAlignment = InOps->Alignment;
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Ops->Construct(static_cast<uint8*>(Dest) + Index * PropertiesSize);
    }
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Ops->Destruct(static_cast<uint8*>(Dest) + Index * PropertiesSize);
    }
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
    for (int32 Index = 0; Index < ArrayDim; ++Index)
    {
        Ops->Copy(static_cast<uint8*>(Dest) + Index * PropertiesSize,
                  static_cast<const uint8*>(Src) + Index * PropertiesSize);
    }
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32) const
{
    return Ops->Identical != nullptr ? Ops->Identical(A, B) : IdenticalProperties(A, B);
}

void UScriptStruct::ExportText(FString& ValueStr, const void* Value, UObject* OwnerObject, int32 PortFlags) const
{
    if (Ops->ExportTextItem != nullptr)
    {
        Ops->ExportTextItem(ValueStr, Value);
        return;
    }
    ValueStr += TEXT("(");
    bool bFirst = true;
    for (TFieldIterator<UProperty> It(this); It; ++It)
    {
        for (int32 Index = 0; Index < It->ArrayDim; ++Index)
        {
            if (!bFirst)
            {
                ValueStr += TEXT(",");
            }
            bFirst = false;
            ValueStr += It->GetName();
            if (It->ArrayDim > 1)
            {
                ValueStr += FString::Printf(TEXT("[%d]"), Index);
            }
            ValueStr += TEXT("=");
            It->ExportText_InContainer(Index, ValueStr, Value, nullptr, OwnerObject, PortFlags | PPF_Delimited);
        }
    }
    ValueStr += TEXT(")");
}

const TCHAR* UScriptStruct::ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags) const
{
    if (Ops->ImportTextItem != nullptr)
    {
        return Ops->ImportTextItem(Buffer, Value) ? Buffer : nullptr;
    }
    return PropertyText::ImportList(Buffer, [&](const TCHAR* Item) -> const TCHAR* {
        FString Name;
        Item = PropertyText::ReadIdentifier(Item, Name);
        const UProperty* Property = FindPropertyByName(FName(Name));
        if (Property == nullptr)
        {
            return nullptr;
        }
        int32 ArrayIndex = 0;
        if (*Item == TEXT('['))
        {
            FString IndexText;
            Item = PropertyText::ReadIdentifier(Item + 1, IndexText);
            ArrayIndex = FCString::Atoi(*IndexText);
            if (*Item != TEXT(']') || !IndexText.IsNumeric() || ArrayIndex < 0 || ArrayIndex >= Property->ArrayDim)
            {
                return nullptr;
            }
            ++Item;
        }
        Item = PropertyText::SkipWhitespace(Item);
        if (*Item != TEXT('='))
        {
            return nullptr;
        }
        Item = PropertyText::SkipWhitespace(Item + 1);
        return Property->ImportText_InContainer(Item, Value, ArrayIndex, PortFlags | PPF_Delimited, OwnerObject);
    });
}

// ---- UClass ----

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
    if (ClassDefaultObject == nullptr && bCreateIfNeeded)
    {
        UObjectInternal::CreateClassDefaultObject(this);
    }
    return ClassDefaultObject;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
    if (SomeInterface == nullptr || !SomeInterface->HasAnyClassFlags(CLASS_Interface))
    {
        return false;
    }
    for (const UClass* Class = this; Class != nullptr; Class = Class->GetSuperClass())
    {
        for (const FImplementedInterface& Interface : Class->Interfaces)
        {
            if (Interface.Class->IsChildOf(SomeInterface))
            {
                return true;
            }
        }
    }
    return false;
}

void UClass::AddInterface(const FImplementedInterface& Interface)
{
    Interfaces.Add(Interface);
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
    for (const UClass* Class = this; Class != nullptr; Class = Class->GetSuperClass())
    {
        if (UFunction* const* Found = Class->FuncMap.Find(InName))
        {
            return *Found;
        }
        if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
        {
            return nullptr;
        }
        for (const FImplementedInterface& Interface : Class->Interfaces)
        {
            if (UFunction* Found = Interface.Class->FindFunctionByName(InName))
            {
                return Found;
            }
        }
    }
    return nullptr;
}

void UClass::AddFunction(UFunction* Function)
{
    Functions.Add(Function);
    FuncMap.Add(Function->GetFName(), Function);
}

FString UClass::GetConfigName() const
{
    if (ClassConfigName.IsNone())
    {
        return FString();
    }
    if (ClassConfigName == TEXT("Engine"))
    {
        return GEngineIni;
    }
    if (ClassConfigName == TEXT("Game"))
    {
        return GGameIni;
    }
    if (ClassConfigName == TEXT("Input"))
    {
        return GInputIni;
    }
    if (ClassConfigName == TEXT("GameUserSettings"))
    {
        return GGameUserSettingsIni;
    }
    return GConfig != nullptr ? GConfig->LoadLayeredFile(*ClassConfigName.ToString()) : FString();
}

const TArray<UProperty*>& UClass::GetReplicatedProperties() const
{
    if (!bReplicatedPropertiesBuilt)
    {
        bReplicatedPropertiesBuilt = true;
        int32 NextRepIndex = 0;
        if (const UClass* SuperClass = GetSuperClass())
        {
            ReplicatedProperties = SuperClass->GetReplicatedProperties();
            for (const UProperty* Property : ReplicatedProperties)
            {
                NextRepIndex += Property->ArrayDim;
            }
        }
        for (UProperty* Property : Properties)
        {
            if (Property->HasAnyPropertyFlags(CPF_Net))
            {
                Property->RepIndex = static_cast<uint16>(NextRepIndex);
                NextRepIndex += Property->ArrayDim;
                ReplicatedProperties.Add(Property);
            }
        }
    }
    return ReplicatedProperties;
}

// ---- UFunction ----

UClass* UFunction::GetOwnerClass() const
{
    return static_cast<UClass*>(GetTypedOuter(UClass::StaticClass()));
}

UProperty* UFunction::GetReturnProperty() const
{
    for (UProperty* Property : Properties)
    {
        if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            return Property;
        }
    }
    return nullptr;
}

void UFunction::SetParmsOps(const FValueOps* InOps)
{
    check(InOps->Size <= 0xffff);
    ParmsOps = InOps;
    ParmsSize = static_cast<uint16>(InOps->Size);
    PropertiesSize = InOps->Size;
    MinAlignment = InOps->Alignment;
}

void UFunction::Invoke(UObject* Object, void* Parms) const
{
    check(Func != nullptr);
    Func(Object, Parms);
}

void UFunction::InitializeParms(void* Parms) const
{
    ParmsOps->Construct(Parms);
}

void UFunction::DestroyParms(void* Parms) const
{
    ParmsOps->Destruct(Parms);
}

namespace
{
bool HaveSameValueType(const UProperty* A, const UProperty* B)
{
    if (A->GetClass() != B->GetClass() || A->ElementSize != B->ElementSize || A->ArrayDim != B->ArrayDim)
    {
        return false;
    }
    if (A->IsA(UStructProperty::StaticClass()))
    {
        return static_cast<const UStructProperty*>(A)->Struct == static_cast<const UStructProperty*>(B)->Struct;
    }
    if (A->IsA(UObjectPropertyBase::StaticClass()))
    {
        return static_cast<const UObjectPropertyBase*>(A)->GetPropertyClass()
            == static_cast<const UObjectPropertyBase*>(B)->GetPropertyClass();
    }
    if (A->IsA(UEnumProperty::StaticClass()))
    {
        return static_cast<const UEnumProperty*>(A)->GetEnum() == static_cast<const UEnumProperty*>(B)->GetEnum();
    }
    if (A->IsA(UArrayProperty::StaticClass()))
    {
        return HaveSameValueType(static_cast<const UArrayProperty*>(A)->Inner,
                                 static_cast<const UArrayProperty*>(B)->Inner);
    }
    if (A->IsA(USetProperty::StaticClass()))
    {
        return HaveSameValueType(static_cast<const USetProperty*>(A)->ElementProp,
                                 static_cast<const USetProperty*>(B)->ElementProp);
    }
    if (A->IsA(UMapProperty::StaticClass()))
    {
        const UMapProperty* MapA = static_cast<const UMapProperty*>(A);
        const UMapProperty* MapB = static_cast<const UMapProperty*>(B);
        return HaveSameValueType(MapA->KeyProp, MapB->KeyProp) && HaveSameValueType(MapA->ValueProp, MapB->ValueProp);
    }
    return true;
}
}

// Parameter blocks whose members have the same types in the same order have the same layout.
bool UFunction::IsSignatureCompatibleWith(const UFunction* Other) const
{
    constexpr EPropertyFlags ParmFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm;
    if (Other == nullptr || ParmsSize != Other->ParmsSize || Properties.Num() != Other->Properties.Num())
    {
        return false;
    }
    for (int32 Index = 0; Index < Properties.Num(); ++Index)
    {
        const UProperty* Mine = Properties[Index];
        const UProperty* Theirs = Other->Properties[Index];
        if ((Mine->PropertyFlags & ParmFlags) != (Theirs->PropertyFlags & ParmFlags)
            || !HaveSameValueType(Mine, Theirs))
        {
            return false;
        }
    }
    return true;
}

void UFunction::SetParameterDefault(FName ParameterName, const FString& DefaultText)
{
    ParameterDefaults.Add(ParameterName, DefaultText);
}

// ---- UEnum ----

namespace
{
FString ShortEnumeratorName(FName Name)
{
    FString Text = Name.ToString();
    FString Short;
    return Text.Split(TEXT("::"), nullptr, &Short) ? Short : Text;
}
}

void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm,
                     const TArray<FString>& InDisplayNames)
{
    Names = InNames;
    DisplayNames = InDisplayNames;
    DisplayNames.SetNum(Names.Num());
    CppForm = InCppForm;
    if (Names.Num() == 0 || !Names.Last().Key.ToString().EndsWith(TEXT("_MAX")))
    {
        int64 MaxValue = -1;
        for (const TPair<FName, int64>& Entry : Names)
        {
            MaxValue = Entry.Value > MaxValue ? Entry.Value : MaxValue;
        }
        const FString EnumName = GetName();
        const FString MaxName = CppForm == ECppForm::Regular ? EnumName + TEXT("_MAX")
                                                             : EnumName + TEXT("::") + EnumName + TEXT("_MAX");
        Names.Add(TPair<FName, int64>(FName(MaxName), MaxValue + 1));
        DisplayNames.Add(FString());
    }
}

FName UEnum::GetNameByIndex(int32 Index) const
{
    return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
    return Names.IsValidIndex(Index) ? Names[Index].Value : static_cast<int64>(INDEX_NONE);
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
    for (int32 Index = 0; Index < Names.Num(); ++Index)
    {
        if (Names[Index].Value == Value)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName InName) const
{
    const FString Wanted = InName.ToString();
    for (int32 Index = 0; Index < Names.Num(); ++Index)
    {
        if (Names[Index].Key == InName || ShortEnumeratorName(Names[Index].Key) == Wanted)
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
    return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
    return GetNameStringByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
    return Names.IsValidIndex(Index) ? ShortEnumeratorName(Names[Index].Key) : FString();
}

int64 UEnum::GetValueByName(FName InName) const
{
    return GetValueByIndex(GetIndexByName(InName));
}

int64 UEnum::GetValueByNameString(const FString& InName) const
{
    return GetValueByName(FName(InName));
}

int64 UEnum::GetMaxEnumValue() const
{
    int64 MaxValue = 0;
    for (const TPair<FName, int64>& Entry : Names)
    {
        MaxValue = Entry.Value > MaxValue ? Entry.Value : MaxValue;
    }
    return MaxValue;
}

bool UEnum::IsValidEnumValue(int64 Value) const
{
    return GetIndexByValue(Value) != INDEX_NONE;
}

FText UEnum::GetDisplayNameTextByValue(int64 Value) const
{
    return GetDisplayNameTextByIndex(GetIndexByValue(Value));
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
    if (!Names.IsValidIndex(Index))
    {
        return FText::GetEmpty();
    }
    return FText::FromString(DisplayNames[Index].IsEmpty() ? GetNameStringByIndex(Index) : DisplayNames[Index]);
}
