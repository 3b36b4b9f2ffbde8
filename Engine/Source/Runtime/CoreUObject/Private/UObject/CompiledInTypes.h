#pragma once

// The compiled-in classes, structs and enums recorded by the glue's registration objects, by C++ type.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"

class UClass;
class UEnum;
class UScriptStruct;

class FCompiledInTypes
{
public:
    static FCompiledInTypes& Get();

    void AddClass(const void* TypeKey, UClass* (*StaticClassFn)());
    void AddStruct(const void* TypeKey, UScriptStruct* (*StaticStructFn)());
    void AddEnum(const void* TypeKey, UEnum* (*StaticEnumFn)());

    UClass* FindClass(const void* TypeKey) const;
    UScriptStruct* FindStruct(const void* TypeKey) const;
    UEnum* FindEnum(const void* TypeKey) const;

    // Builds every recorded type not built yet, in recording order.
    void BuildAll();

private:
    FCompiledInTypes() = default;

    template <class TFunction>
    struct TRecord
    {
        TArray<TFunction> InOrder;
        TMap<const void*, TFunction> ByKey;
        int32 NumBuilt = 0;
    };

    TRecord<UClass* (*)()> Classes;
    TRecord<UScriptStruct* (*)()> Structs;
    TRecord<UEnum* (*)()> Enums;
    bool bBuilding = false;
};
