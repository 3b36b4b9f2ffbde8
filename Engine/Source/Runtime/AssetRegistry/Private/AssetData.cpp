/*
 * Builds the asset records that the registry lists and resolves them back to classes and objects.
 * One constructor derives folder, short name and object path from a package name, the other reads
 * them off an object in memory. The lookups work from the stored names: GetClass and IsAssetLoaded
 * search memory, while GetAsset may load.
 */
#include "AssetData.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
FString ShortPackageName(const FString& PackageName)
{
    // For "/Game/Maps/Editor/EditorMap" the last slash is at index 17, so Mid(18) gives
    // "EditorMap"; a name without a slash is returned whole.
    int32 LastSlash = INDEX_NONE;
    return PackageName.FindLastChar(TEXT('/'), LastSlash) ? PackageName.Mid(LastSlash + 1) : PackageName;
}

FString PackagePathOf(const FString& PackageName)
{
    int32 LastSlash = INDEX_NONE;
    return PackageName.FindLastChar(TEXT('/'), LastSlash) ? PackageName.Left(LastSlash) : FString();
}
}

FAssetData::FAssetData(FName InPackageName, FName InAssetName, FName InAssetClass, const TMap<FName, FString>& InTags)
    : PackageName(InPackageName)
    , AssetClass(InAssetClass)
    , TagsAndValues(InTags)
{
    const FString Package = InPackageName.ToString();
    AssetName = InAssetName.IsNone() ? FName(ShortPackageName(Package)) : InAssetName;
    PackagePath = FName(PackagePathOf(Package));
    // Needs AssetName resolved first: with a None argument, "/Game/Maps/Alpha" still becomes
    // "/Game/Maps/Alpha.Alpha".
    ObjectPath = FName(Package + TEXT(".") + AssetName.ToString());
}

FAssetData::FAssetData(const UObject* InAsset)
{
    if (InAsset == nullptr)
    {
        // ObjectPath stays None, so IsValid() is false for a null object.
        return;
    }
    const FString Package = InAsset->GetOutermost()->GetName();
    PackageName = FName(Package);
    PackagePath = FName(PackagePathOf(Package));
    AssetName = InAsset->GetFName();
    AssetClass = InAsset->GetClass()->GetFName();
    ObjectPath = FName(InAsset->GetPathName());
}

bool FAssetData::GetTagValue(FName Tag, FString& OutValue) const
{
    if (const FString* Value = TagsAndValues.Find(Tag))
    {
        OutValue = *Value;
        return true;
    }
    return false;
}

UClass* FAssetData::GetClass() const
{
    if (AssetClass.IsNone())
    {
        return nullptr;
    }
    // AssetClass is a short name without its package, so the search cannot be limited to one
    // package.
    return static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), ANY_PACKAGE, *AssetClass.ToString(), true));
}

UObject* FAssetData::GetAsset() const
{
    if (!IsValid())
    {
        return nullptr;
    }
    return StaticLoadObject(UObject::StaticClass(), nullptr, *ObjectPath.ToString());
}

bool FAssetData::IsAssetLoaded() const
{
    return IsValid() && StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath.ToString()) != nullptr;
}

FString FAssetData::GetExportTextName() const
{
    return AssetClass.ToString() + TEXT("'") + ObjectPath.ToString() + TEXT("'");
}
