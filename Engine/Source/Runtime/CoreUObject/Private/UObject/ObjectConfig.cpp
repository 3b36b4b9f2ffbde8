// Config properties: read from and written to the class's section of its config file.

#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"
#include "UObjectInternal.h"

namespace
{
// The section of a Config property when saving: the class's path name ("/Script/Module.Class"); for
// GlobalConfig the declaring class's.
FString SectionFor(const UProperty* Property, const UClass* Class)
{
    const UClass* SectionClass = Property->HasAnyPropertyFlags(CPF_GlobalConfig) ? Property->GetOwnerClass() : Class;
    return SectionClass->GetPathName();
}

// The sections a Config property is read from, nearest first: the class's own, then each super class's up to
// the declaring class (a subclass inherits its parents' config values; its own section overrides them). A
// GlobalConfig property reads the declaring class's section only.
TArray<FString> SectionsFor(const UProperty* Property, const UClass* Class)
{
    const UClass* Owner = Property->GetOwnerClass();
    TArray<FString> Sections;
    for (const UClass* SectionClass = Property->HasAnyPropertyFlags(CPF_GlobalConfig) ? Owner : Class;
         SectionClass != nullptr; SectionClass = SectionClass->GetSuperClass())
    {
        Sections.Add(SectionClass->GetPathName());
        if (SectionClass == Owner)
        {
            break;
        }
    }
    return Sections;
}

FString KeyFor(const UProperty* Property, int32 Index)
{
    return Property->ArrayDim > 1 ? FString::Printf(TEXT("%s[%d]"), *Property->GetName(), Index) : Property->GetName();
}

void LoadArrayProperty(UObject* Object, const UArrayProperty* Property, const TArray<FString>& Sections,
                       const FString& File)
{
    TArray<FString> Values;
    const FString* Section = Sections.FindByPredicate(
        [&](const FString& Candidate) { return GConfig->GetArray(*Candidate, *Property->GetName(), Values, File) > 0; });
    if (Section == nullptr)
    {
        return;
    }
    void* Array = Property->ContainerPtrToValuePtr(Object);
    const FScriptArrayOps* Ops = Property->GetArrayOps();
    Ops->Resize(Array, 0);
    for (const FString& Value : Values)
    {
        const int32 Index = Ops->Num(Array);
        Ops->Resize(Array, Index + 1);
        if (Property->Inner->ImportText(*Value, Ops->GetElement(Array, Index), PPF_None, Object) == nullptr)
        {
            UE_LOG(LogUObject, Warning, TEXT("[%s] %s: cannot read '%s'"), **Section, *Property->GetName(), *Value);
            Ops->Resize(Array, Index);
        }
    }
}
}

void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* Filename)
{
    const UClass* Class = ConfigClass != nullptr ? ConfigClass : GetClass();
    const FString File = Filename != nullptr ? FString(Filename) : Class->GetConfigName();
    if (GConfig == nullptr || File.IsEmpty())
    {
        return;
    }
    for (TFieldIterator<UProperty> It(Class); It; ++It)
    {
        if (!It->HasAnyPropertyFlags(CPF_Config))
        {
            continue;
        }
        const TArray<FString> Sections = SectionsFor(*It, Class);
        if (It->IsA(UArrayProperty::StaticClass()))
        {
            LoadArrayProperty(this, static_cast<UArrayProperty*>(*It), Sections, File);
            continue;
        }
        for (int32 Index = 0; Index < It->ArrayDim; ++Index)
        {
            const FString Key = KeyFor(*It, Index);
            FString Value;
            const FString* Section = Sections.FindByPredicate(
                [&](const FString& Candidate) { return GConfig->GetString(*Candidate, *Key, Value, File); });
            if (Section != nullptr && It->ImportText_InContainer(*Value, this, Index, PPF_None, this) == nullptr)
            {
                UE_LOG(LogUObject, Warning, TEXT("[%s] %s: cannot read '%s'"), **Section, *Key, *Value);
            }
        }
    }
}

void UObject::SaveConfig(const TCHAR* Filename)
{
    const UClass* Class = GetClass();
    const FString File = Filename != nullptr ? FString(Filename) : Class->GetConfigName();
    if (GConfig == nullptr || File.IsEmpty())
    {
        return;
    }
    for (TFieldIterator<UProperty> It(Class); It; ++It)
    {
        if (!It->HasAnyPropertyFlags(CPF_Config))
        {
            continue;
        }
        const FString Section = SectionFor(*It, Class);
        if (It->IsA(UArrayProperty::StaticClass()))
        {
            const UArrayProperty* ArrayProperty = static_cast<UArrayProperty*>(*It);
            void* Array = ArrayProperty->ContainerPtrToValuePtr(this);
            const FScriptArrayOps* Ops = ArrayProperty->GetArrayOps();
            TArray<FString> Values;
            for (int32 Index = 0; Index < Ops->Num(Array); ++Index)
            {
                FString Value;
                ArrayProperty->Inner->ExportTextItem(Value, Ops->GetElement(Array, Index), nullptr, this, PPF_None);
                Values.Add(Value);
            }
            GConfig->SetArray(*Section, *It->GetName(), Values, File);
            continue;
        }
        for (int32 Index = 0; Index < It->ArrayDim; ++Index)
        {
            FString Value;
            It->ExportText_InContainer(Index, Value, this, nullptr, this, PPF_None);
            GConfig->SetString(*Section, *KeyFor(*It, Index), *Value, File);
        }
    }
    GConfig->Flush(false, File);
}
