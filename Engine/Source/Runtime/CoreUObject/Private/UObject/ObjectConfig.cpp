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

// The config file of Class (Filename when given), or empty when config is not available.
FString ConfigFileFor(const UClass* Class, const TCHAR* Filename)
{
    if (GConfig == nullptr)
    {
        return FString();
    }
    return Filename != nullptr ? FString(Filename) : Class->GetConfigName();
}

// Calls Visit for each Config property of Class, the inherited ones included.
template <typename TVisit>
void ForEachConfigProperty(const UClass* Class, TVisit&& Visit)
{
    for (TFieldIterator<UProperty> It(Class); It; ++It)
    {
        if (It->HasAnyPropertyFlags(CPF_Config))
        {
            Visit(*It);
        }
    }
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
    const FString File = ConfigFileFor(Class, Filename);
    if (File.IsEmpty())
    {
        return;
    }
    ForEachConfigProperty(Class, [&](const UProperty* Property) {
        const TArray<FString> Sections = SectionsFor(Property, Class);
        if (Property->IsA(UArrayProperty::StaticClass()))
        {
            LoadArrayProperty(this, static_cast<const UArrayProperty*>(Property), Sections, File);
            return;
        }
        for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
        {
            const FString Key = KeyFor(Property, Index);
            FString Value;
            const FString* Section = Sections.FindByPredicate(
                [&](const FString& Candidate) { return GConfig->GetString(*Candidate, *Key, Value, File); });
            if (Section != nullptr && Property->ImportText_InContainer(*Value, this, Index, PPF_None, this) == nullptr)
            {
                UE_LOG(LogUObject, Warning, TEXT("[%s] %s: cannot read '%s'"), **Section, *Key, *Value);
            }
        }
    });
}

void UObject::SaveConfig(const TCHAR* Filename)
{
    const UClass* Class = GetClass();
    const FString File = ConfigFileFor(Class, Filename);
    if (File.IsEmpty())
    {
        return;
    }
    ForEachConfigProperty(Class, [&](const UProperty* Property) {
        const FString Section = SectionFor(Property, Class);
        if (Property->IsA(UArrayProperty::StaticClass()))
        {
            const UArrayProperty* ArrayProperty = static_cast<const UArrayProperty*>(Property);
            void* Array = ArrayProperty->ContainerPtrToValuePtr(this);
            const FScriptArrayOps* Ops = ArrayProperty->GetArrayOps();
            TArray<FString> Values;
            for (int32 Index = 0; Index < Ops->Num(Array); ++Index)
            {
                FString Value;
                ArrayProperty->Inner->ExportTextItem(Value, Ops->GetElement(Array, Index), nullptr, this, PPF_None);
                Values.Add(Value);
            }
            GConfig->SetArray(*Section, *Property->GetName(), Values, File);
            return;
        }
        for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
        {
            FString Value;
            Property->ExportText_InContainer(Index, Value, this, nullptr, this, PPF_None);
            GConfig->SetString(*Section, *KeyFor(Property, Index), *Value, File);
        }
    });
    GConfig->Flush(false, File);
}
