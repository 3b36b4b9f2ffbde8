#pragma once

// Which assets a registry query answers. Each list that is not empty must be matched (any of its entries);
// empty lists do not filter. A filter whose lists are all empty matches nothing.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Containers/String.h"
#include "Misc/Name.h"
#include "Templates/Tuple.h"

struct FARFilter
{
    TArray<FName> PackageNames;
    // "/Game/Maps"; with bRecursivePaths also every folder below it.
    TArray<FName> PackagePaths;
    TArray<FName> ObjectPaths;
    // Short class names ("World"); with bRecursiveClasses also the classes in memory derived from them,
    // except those in RecursiveClassesExclusionSet and the classes derived from those.
    TArray<FName> ClassNames;
    TSet<FName> RecursiveClassesExclusionSet;
    // Tag and value pairs: an asset matches when it has one of the tags with that value.
    TArray<TPair<FName, FString>> TagsAndValues;
    bool bRecursivePaths = false;
    bool bRecursiveClasses = false;
    // Leaves out the assets created at run time (IAssetRegistry::AssetCreated): only map files and script classes.
    bool bIncludeOnlyOnDiskAssets = false;

    bool IsEmpty() const
    {
        return PackageNames.IsEmpty() && PackagePaths.IsEmpty() && ObjectPaths.IsEmpty() && ClassNames.IsEmpty()
            && TagsAndValues.IsEmpty();
    }
};
