/*
 * Answers asset queries from two lists: a cached scan of map files and script classes, and the
 * assets announced through AssetCreated. The scan runs lazily inside const queries, which is why
 * its state is mutable, and is rebuilt when the content folder differs from the one last scanned.
 * The queries by class, path and package name build a filter and go through GetAssets, which
 * expands the class names once and then tests the records one by one.
 */
#include "AssetRegistry.h"

#include "Dom/JsonObject.h"
#include "MapAssetFiles.h"
#include "Misc/Paths.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"

DEFINE_LOG_CATEGORY(LogAssetRegistry);

namespace
{
// The asset class of a script class's asset, and the class of the classes it generates.
const TCHAR* const BlueprintAssetClass = TEXT("Blueprint");
const TCHAR* const GeneratedClassType = TEXT("BlueprintGeneratedClass");
const TCHAR* const NativeClassType = TEXT("Class");
const TCHAR* const GameRoot = TEXT("/Game/");

bool IsContentClass(const UClass* Class)
{
    // Both conditions count: a class with the flag whose package lies outside "/Game/" is treated
    // as native.
    return Class->HasAnyClassFlags(CLASS_CompiledFromBlueprint)
        && Class->GetOutermost()->GetName().StartsWith(GameRoot);
}

// "BlueprintGeneratedClass'/Game/A/BP_X.BP_X_C'" for a content class, "Class'/Script/Module.Name'" otherwise.
FString ClassExportText(const UClass* Class)
{
    return FString(IsContentClass(Class) ? GeneratedClassType : NativeClassType) + TEXT("'") + Class->GetPathName()
        + TEXT("'");
}

// Whole folder names only: "/Game/Map" is not above "/Game/Maps". A trailing "/" on the filter's path is ignored.
bool IsUnderPath(FName AssetPath, FName FilterPath, bool bRecursive)
{
    // The length test in the loop keeps a lone "/" from being trimmed to an empty string.
    FString Folder = FilterPath.ToString();
    while (Folder.Len() > 1 && Folder.EndsWith(TEXT("/")))
    {
        Folder = Folder.LeftChop(1);
    }
    const FString Path = AssetPath.ToString();
    if (Path == Folder)
    {
        return true;
    }
    // The added slash enforces whole names: "/Game/Map/" is not a prefix of "/Game/Maps/Editor",
    // but "/Game/Maps/" is.
    return bRecursive && Path.StartsWith(Folder + TEXT("/"));
}
}

const TArray<FAssetData>& FAssetRegistry::GetScannedAssets() const
{
    // Compares the folder's path, not its contents. A file added to the same folder stays unlisted
    // until SearchAllAssets.
    if (!bScanned || ScannedContentDir != FPaths::GameContentDir())
    {
        Scan();
    }
    return ScannedAssets;
}

void FAssetRegistry::Scan() const
{
    // Only the scanned list is rebuilt; CreatedAssets survives a rescan. Maps are scanned before
    // script classes because query results keep this order.
    ScannedAssets.Empty();
    ScannedContentDir = FPaths::GameContentDir();
    bScanned = true;
    ScanMaps();
    ScanScriptClasses();
}

void FAssetRegistry::ScanMaps() const
{
    TArray<FString> PackageNames;
    FMapAssetFiles::FindMapPackages(PackageNames);
    for (const FString& PackageName : PackageNames)
    {
        FString Filename;
        // The result needs no check: FindMapPackages lists a name only after this same conversion
        // succeeded for it.
        FMapAssetFiles::PackageNameToFilename(PackageName, Filename);
        TSharedPtr<FJsonObject> MapFile;
        TMap<FName, FString> Tags;
        FString Error;
        // ReadTags dereferences MapFile, so it may run only after ReadMapFile succeeded; the ||
        // guarantees that. A bad file costs its own entry and a warning, and the scan goes on.
        if (!FMapAssetFiles::ReadMapFile(Filename, MapFile, Error) || !FMapAssetFiles::ReadTags(*MapFile, Tags, Error))
        {
            UE_LOG(LogAssetRegistry, Warning, TEXT("Map '%s' is not listed (%s): %s"), *PackageName, *Filename, *Error);
            continue;
        }
        ScannedAssets.Add(FAssetData(FName(PackageName), NAME_None, FName(FMapAssetFiles::MapAssetClass), Tags));
    }
}

void FAssetRegistry::ScanScriptClasses() const
{
    for (TObjectIterator<UClass> It; It; ++It)
    {
        const UClass* Class = *It;
        if (!IsContentClass(Class))
        {
            continue;
        }
        // Both tags use the same text form, so a child's ParentClass equals its content parent's
        // GeneratedClass and the two assets can be linked by comparing strings.
        TMap<FName, FString> Tags;
        Tags.Add(FName(TEXT("GeneratedClass")), ClassExportText(Class));
        if (const UClass* Parent = Class->GetSuperClass())
        {
            Tags.Add(FName(TEXT("ParentClass")), ClassExportText(Parent));
        }
        // The asset takes the package's short name, not the class name: package "/Game/A/BP_X" is
        // listed as "/Game/A/BP_X.BP_X" although its class is "BP_X_C".
        ScannedAssets.Add(
            FAssetData(FName(Class->GetOutermost()->GetName()), NAME_None, FName(BlueprintAssetClass), Tags));
    }
}

void FAssetRegistry::SearchAllAssets(bool)
{
    // Rescans even if the folder is unchanged, which the lazy check in GetScannedAssets would not
    // do.
    Scan();
}

void FAssetRegistry::AssetCreated(UObject* NewAsset)
{
    // The null test must come first. An asset's direct outer is its package, so an object nested
    // inside another object is refused even when the package is under "/Game/".
    if (NewAsset == nullptr || NewAsset->GetOuter() != NewAsset->GetOutermost()
        || !NewAsset->GetOutermost()->GetName().StartsWith(GameRoot))
    {
        UE_LOG(LogAssetRegistry, Warning, TEXT("AssetCreated: '%s' is not an asset of a /Game/ package"),
               NewAsset != nullptr ? *NewAsset->GetPathName() : TEXT("None"));
        return;
    }
    const FAssetData Asset(NewAsset);
    // Records compare by ObjectPath alone, so announcing an object again keeps the first record
    // and its place in the list.
    if (!CreatedAssets.Contains(Asset))
    {
        CreatedAssets.Add(Asset);
    }
}

TSet<FName> FAssetRegistry::ExpandClassNames(const FARFilter& Filter)
{
    TSet<FName> Names;
    for (FName Name : Filter.ClassNames)
    {
        Names.Add(Name);
    }
    if (!Filter.bRecursiveClasses || Filter.ClassNames.IsEmpty())
    {
        return Names;
    }
    // Two passes are needed: a class can be visited before its base, so Bases and Excluded must be
    // complete before any class is tested against them.
    TArray<const UClass*> Bases;
    TArray<const UClass*> Excluded;
    TArray<const UClass*> AllClasses;
    for (TObjectIterator<UClass> It; It; ++It)
    {
        AllClasses.Add(*It);
        if (Names.Contains(It->GetFName()))
        {
            Bases.Add(*It);
        }
        if (Filter.RecursiveClassesExclusionSet.Contains(It->GetFName()))
        {
            Excluded.Add(*It);
        }
    }
    for (const UClass* Class : AllClasses)
    {
        // IsChildOf is also true for the class itself, so an exclusion covers the named class as
        // well as those derived from it.
        const bool bDerived = Bases.ContainsByPredicate([Class](const UClass* Base) { return Class->IsChildOf(Base); });
        const bool bExcluded =
            Excluded.ContainsByPredicate([Class](const UClass* Exclusion) { return Class->IsChildOf(Exclusion); });
        if (bDerived && !bExcluded)
        {
            Names.Add(Class->GetFName());
        }
    }
    // An excluded class that was also listed in ClassNames was added at the start, and the loop
    // above only adds, so it has to be taken out here.
    for (const UClass* Exclusion : Excluded)
    {
        Names.Remove(Exclusion->GetFName());
    }
    return Names;
}

bool FAssetRegistry::PassesFilter(const FAssetData& Asset, const FARFilter& Filter, const TSet<FName>& ClassNames)
{
    if (!Filter.PackageNames.IsEmpty() && !Filter.PackageNames.Contains(Asset.PackageName))
    {
        return false;
    }
    if (!Filter.ObjectPaths.IsEmpty() && !Filter.ObjectPaths.Contains(Asset.ObjectPath))
    {
        return false;
    }
    // Emptiness is tested on the filter's own list, not the expanded set. If exclusions remove
    // every name, the filter then matches nothing instead of ignoring the class.
    if (!Filter.ClassNames.IsEmpty() && !ClassNames.Contains(Asset.AssetClass))
    {
        return false;
    }
    if (!Filter.PackagePaths.IsEmpty()
        && !Filter.PackagePaths.ContainsByPredicate(
            [&Asset, &Filter](FName Path) { return IsUnderPath(Asset.PackagePath, Path, Filter.bRecursivePaths); }))
    {
        return false;
    }
    if (!Filter.TagsAndValues.IsEmpty()
        && !Filter.TagsAndValues.ContainsByPredicate(
            [&Asset](const TPair<FName, FString>& Tag)
            {
                // A missing tag does not match a pair with an empty value; the tag has to be
                // present.
                const FString* Value = Asset.TagsAndValues.Find(Tag.Key);
                return Value != nullptr && *Value == Tag.Value;
            }))
    {
        return false;
    }
    return true;
}

bool FAssetRegistry::GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData) const
{
    if (Filter.IsEmpty())
    {
        return false;
    }
    const TSet<FName> ClassNames = ExpandClassNames(Filter);
    // Stands in for the created assets when only on-disk ones are wanted, so one loop serves both
    // cases.
    const TArray<FAssetData> NoAssets;
    for (const TArray<FAssetData>* List :
         {&GetScannedAssets(), Filter.bIncludeOnlyOnDiskAssets ? &NoAssets : &CreatedAssets})
    {
        for (const FAssetData& Asset : *List)
        {
            if (PassesFilter(Asset, Filter, ClassNames))
            {
                OutAssetData.Add(Asset);
            }
        }
    }
    return true;
}

bool FAssetRegistry::GetAssetsByClass(FName ClassName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses) const
{
    FARFilter Filter;
    Filter.ClassNames.Add(ClassName);
    Filter.bRecursiveClasses = bSearchSubClasses;
    return GetAssets(Filter, OutAssetData);
}

bool FAssetRegistry::GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive) const
{
    FARFilter Filter;
    Filter.PackagePaths.Add(PackagePath);
    Filter.bRecursivePaths = bRecursive;
    return GetAssets(Filter, OutAssetData);
}

bool FAssetRegistry::GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData) const
{
    FARFilter Filter;
    Filter.PackageNames.Add(PackageName);
    return GetAssets(Filter, OutAssetData);
}

bool FAssetRegistry::GetAllAssets(TArray<FAssetData>& OutAssetData) const
{
    // Appends directly because GetAssets refuses the empty filter that "everything" would need.
    OutAssetData.Append(GetScannedAssets());
    OutAssetData.Append(CreatedAssets);
    return true;
}

FAssetData FAssetRegistry::GetAssetByObjectPath(FName ObjectPath) const
{
    // Scanned assets come first, so they win over a created asset with the same path.
    for (const TArray<FAssetData>* List : {&GetScannedAssets(), &CreatedAssets})
    {
        for (const FAssetData& Asset : *List)
        {
            if (Asset.ObjectPath == ObjectPath)
            {
                return Asset;
            }
        }
    }
    return FAssetData();
}
