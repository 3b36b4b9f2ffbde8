#pragma once

// Where map assets live on disk and what the registry reads of a map file without loading the map.
//
// A map "/Game/Maps/Editor/EditorMap" is the file "<GameContentDir>/Maps/Editor/EditorMap.json". Its top-level
// object may hold "AssetRegistryTags": an object of string values, the tags saved with the map (its summary's
// searchable values: "Title", "Author", ...). The rest of the file is the level (see the engine's map loader).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/String.h"
#include "Misc/Name.h"
#include "Templates/SharedPointer.h"

class FJsonObject;

struct FMapAssetFiles
{
    // The member of the map file that holds its registry tags.
    static const TCHAR* const TagsField;
    // The class of every map asset.
    static const TCHAR* const MapAssetClass;

    // The file of a map package; false for a name that is not a safe "/Game/Maps/..." package name (only
    // letters, digits, '_' and '-' in each part; no empty part, "." or "..").
    static bool PackageNameToFilename(const FString& PackageName, FString& OutFilename);
    // The package names of every map file below <GameContentDir>/Maps, sorted by file path.
    static void FindMapPackages(TArray<FString>& OutPackageNames);

    // The map file's tags (none when it has no tags member); false and OutError when the member is not an
    // object of strings.
    static bool ReadTags(const FJsonObject& MapFile, TMap<FName, FString>& OutTags, FString& OutError);
    // Reads the file as a JSON object; false and OutError (naming what is wrong) when it is missing or not a
    // JSON object.
    static bool ReadMapFile(const FString& Filename, TSharedPtr<FJsonObject>& OutMapFile, FString& OutError);
};
