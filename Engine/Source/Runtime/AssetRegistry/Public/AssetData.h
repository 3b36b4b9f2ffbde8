#pragma once

// One asset as the registry knows it: where it is, what class it is, and the tags saved with it. Known
// without loading the asset.

#include "CoreTypes.h"
#include "Containers/Map.h"
#include "Containers/String.h"
#include "Misc/Name.h"

class UClass;
class UObject;

struct FAssetData
{
    // "/Game/Maps/MainMenu.MainMenu"
    FName ObjectPath;
    // "/Game/Maps/MainMenu"
    FName PackageName;
    // "/Game/Maps"
    FName PackagePath;
    // "MainMenu"
    FName AssetName;
    // The short name of the asset's class: "World", "Blueprint", ...
    FName AssetClass;
    TMap<FName, FString> TagsAndValues;

    // An empty record: no tags, every name None.
    FAssetData() = default;
    // The asset AssetName inside the package (AssetName None: the package's short name).
    FAssetData(FName InPackageName, FName InAssetName, FName InAssetClass,
               const TMap<FName, FString>& InTags = TMap<FName, FString>());
    // The record of an object in memory (its package, name and class; no tags).
    explicit FAssetData(const UObject* InAsset);

    bool IsValid() const { return !ObjectPath.IsNone(); }

    // False (OutValue untouched) when the asset has no such tag; an empty value is a present tag.
    bool GetTagValue(FName Tag, FString& OutValue) const;
    bool HasTag(FName Tag) const { return TagsAndValues.Contains(Tag); }

    // The class named by AssetClass if it is in memory, else null.
    UClass* GetClass() const;
    // Finds or loads the asset by its object path; null when it cannot be loaded.
    UObject* GetAsset() const;
    bool IsAssetLoaded() const;

    // "World'/Game/Maps/MainMenu.MainMenu'"
    FString GetExportTextName() const;

    bool operator==(const FAssetData& Other) const { return ObjectPath == Other.ObjectPath; }
    bool operator!=(const FAssetData& Other) const { return !(*this == Other); }
};
