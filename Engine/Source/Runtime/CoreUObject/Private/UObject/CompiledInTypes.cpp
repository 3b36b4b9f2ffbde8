#include "CompiledInTypes.h"

#include "UObject/Class.h"
#include "UObject/UObjectCodeGen.h"
#include "UObjectInternal.h"

FCompiledInTypes& FCompiledInTypes::Get()
{
    static FCompiledInTypes* Types = nullptr;
    if (Types == nullptr)
    {
        Types = new FCompiledInTypes();
        UObjectInternal::RegisterHandWrittenStructs(*Types);
    }
    return *Types;
}

void FCompiledInTypes::AddClass(const void* TypeKey, UClass* (*StaticClassFn)())
{
    Classes.InOrder.Add(StaticClassFn);
    Classes.ByKey.Add(TypeKey, StaticClassFn);
}

void FCompiledInTypes::AddStruct(const void* TypeKey, UScriptStruct* (*StaticStructFn)())
{
    Structs.InOrder.Add(StaticStructFn);
    Structs.ByKey.Add(TypeKey, StaticStructFn);
}

void FCompiledInTypes::AddEnum(const void* TypeKey, UEnum* (*StaticEnumFn)())
{
    Enums.InOrder.Add(StaticEnumFn);
    Enums.ByKey.Add(TypeKey, StaticEnumFn);
}

UClass* FCompiledInTypes::FindClass(const void* TypeKey) const
{
    UClass* (*const* Fn)() = Classes.ByKey.Find(TypeKey);
    return Fn != nullptr ? (*Fn)() : nullptr;
}

UScriptStruct* FCompiledInTypes::FindStruct(const void* TypeKey) const
{
    UScriptStruct* (*const* Fn)() = Structs.ByKey.Find(TypeKey);
    return Fn != nullptr ? (*Fn)() : nullptr;
}

UEnum* FCompiledInTypes::FindEnum(const void* TypeKey) const
{
    UEnum* (*const* Fn)() = Enums.ByKey.Find(TypeKey);
    return Fn != nullptr ? (*Fn)() : nullptr;
}

void FCompiledInTypes::BuildAll()
{
    // A type being built may look types up by name; the outer call finishes the list.
    if (bBuilding)
    {
        return;
    }
    bBuilding = true;
    for (; Enums.NumBuilt < Enums.InOrder.Num(); ++Enums.NumBuilt)
    {
        Enums.InOrder[Enums.NumBuilt]();
    }
    for (; Structs.NumBuilt < Structs.InOrder.Num(); ++Structs.NumBuilt)
    {
        Structs.InOrder[Structs.NumBuilt]();
    }
    for (; Classes.NumBuilt < Classes.InOrder.Num(); ++Classes.NumBuilt)
    {
        Classes.InOrder[Classes.NumBuilt]();
    }
    bBuilding = false;
}

namespace UObjectInternal
{
void EnsureCompiledInTypesBuilt()
{
    FCompiledInTypes::Get().BuildAll();
}
}

namespace UECodeGen
{
void RegisterCompiledInClass(const void* TypeKey, UClass* (*StaticClassFn)())
{
    FCompiledInTypes::Get().AddClass(TypeKey, StaticClassFn);
}

void RegisterCompiledInStruct(const void* TypeKey, UScriptStruct* (*StaticStructFn)())
{
    FCompiledInTypes::Get().AddStruct(TypeKey, StaticStructFn);
}

void RegisterCompiledInEnum(const void* TypeKey, UEnum* (*StaticEnumFn)())
{
    FCompiledInTypes::Get().AddEnum(TypeKey, StaticEnumFn);
}

UClass* FindClassByTypeKey(const void* Key)
{
    return FCompiledInTypes::Get().FindClass(Key);
}

UScriptStruct* FindStructByTypeKey(const void* Key)
{
    return FCompiledInTypes::Get().FindStruct(Key);
}

UEnum* FindEnumByTypeKey(const void* Key)
{
    return FCompiledInTypes::Get().FindEnum(Key);
}
}
