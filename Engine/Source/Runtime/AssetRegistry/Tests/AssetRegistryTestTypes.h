#pragma once

// Classes for the registry's class queries: a small native hierarchy and two script classes under content
// paths, the second derived from the first.

#include "UObject/Object.h"
#include "AssetRegistryTestTypes.generated.h"

UCLASS()
class UTestAssetBase : public UObject
{
    GENERATED_BODY()
};

UCLASS()
class UTestAssetChild : public UTestAssetBase
{
    GENERATED_BODY()
};

UCLASS()
class UTestAssetGrandChild : public UTestAssetChild
{
    GENERATED_BODY()
};

UCLASS(meta = (ContentPackage = "/Game/Tests/Blueprints/BP_TestScript"))
class UBP_TestScript_C : public UTestAssetBase
{
    GENERATED_BODY()
};

UCLASS(meta = (ContentPackage = "/Game/Tests/Blueprints/Sub/BP_TestScriptChild"))
class UBP_TestScriptChild_C : public UBP_TestScript_C
{
    GENERATED_BODY()
};
