#pragma once

// The asset registry: the assets of the game's content (map files, script classes) and the assets created at
// run time, listed in a fixed order (maps by file path, then script classes in registration order, then
// created assets in creation order). Queries load nothing. The content folder is FPaths::GameContentDir(): it is
// scanned on first use and again whenever that folder changes or SearchAllAssets is called.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/Name.h"
#include "AssetData.h"
#include "ARFilter.h"

class UObject;

class IAssetRegistry
{
public:
    virtual ~IAssetRegistry() = default;

    // Append the matching assets to OutAssetData; false (nothing appended) for an empty filter.
    virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData) const = 0;
    virtual bool GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData,
                                  bool bSearchSubClasses = false) const = 0;
    virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData,
                                 bool bRecursive = false) const = 0;
    virtual bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData) const = 0;
    virtual bool GetAllAssets(TArray<FAssetData>& OutAssetData) const = 0;
    // The asset of that object path (letter case ignored), or an empty record.
    virtual FAssetData GetAssetByObjectPath(FName ObjectPath) const = 0;

    // Reads the content folder again (the search is always synchronous).
    virtual void SearchAllAssets(bool bSynchronousSearch) = 0;
    virtual bool IsLoadingAssets() const = 0;

    // Lists an asset made at run time (an object directly inside a "/Game/" package).
    virtual void AssetCreated(UObject* NewAsset) = 0;
};
