#pragma once

// The registry behind IAssetRegistry: map files read from their tags only, script classes from the classes in
// memory, and the assets created at run time.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Containers/String.h"
#include "Logging/LogMacros.h"
#include "IAssetRegistry.h"

DECLARE_LOG_CATEGORY_EXTERN(LogAssetRegistry, Log, All);

class FAssetRegistry : public IAssetRegistry
{
public:
    bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData) const override;
    bool GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses) const override;
    bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive) const override;
    bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData) const override;
    bool GetAllAssets(TArray<FAssetData>& OutAssetData) const override;
    FAssetData GetAssetByObjectPath(FName ObjectPath) const override;
    void SearchAllAssets(bool bSynchronousSearch) override;
    bool IsLoadingAssets() const override { return false; }
    void AssetCreated(UObject* NewAsset) override;

private:
    // Scans when the content folder changed since the last scan.
    const TArray<FAssetData>& GetScannedAssets() const;
    void Scan() const;
    void ScanMaps() const;
    void ScanScriptClasses() const;

    // The class names a filter's classes stand for (with subclasses when asked).
    static TSet<FName> ExpandClassNames(const FARFilter& Filter);
    static bool PassesFilter(const FAssetData& Asset, const FARFilter& Filter, const TSet<FName>& ClassNames);

    mutable TArray<FAssetData> ScannedAssets;
    mutable FString ScannedContentDir;
    mutable bool bScanned = false;
    TArray<FAssetData> CreatedAssets;
};
