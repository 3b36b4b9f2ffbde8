/*
 * Converts between map package names and files on disk, and reads a map file's JSON and registry
 * tags. PackageNameToFilename sets the naming rule, and FindMapPackages reuses it so that the
 * names it lists can be turned back into their files. Reading takes two steps: ReadMapFile parses
 * the root object, then ReadTags extracts the tags from it. Failures are reported through a false
 * result and an error text.
 */
#include "MapAssetFiles.h"

#include "Dom/JsonObject.h"
#include "HAL/FileManager.h"
#include "Misc/Char.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

const TCHAR* const FMapAssetFiles::TagsField = TEXT("AssetRegistryTags");
const TCHAR* const FMapAssetFiles::MapAssetClass = TEXT("World");

namespace
{
const TCHAR* const MapsRoot = TEXT("/Game/Maps/");
const TCHAR* const MapExtension = TEXT(".json");

bool IsSafePathPart(const FString& Part)
{
    if (Part.IsEmpty())
    {
        return false;
    }
    // A dot is not accepted, which rules out "." and ".." as parts, so a package name cannot climb
    // out of the maps folder.
    for (TCHAR Char : Part)
    {
        if (!FChar::IsAlnum(Char) && Char != TEXT('_') && Char != TEXT('-'))
        {
            return false;
        }
    }
    return true;
}

FString MapsDir()
{
    return FPaths::GameContentDir() + TEXT("Maps/");
}
}

bool FMapAssetFiles::PackageNameToFilename(const FString& PackageName, FString& OutFilename)
{
    if (!PackageName.StartsWith(MapsRoot))
    {
        return false;
    }
    const FString Relative = PackageName.RightChop(FCString::Strlen(MapsRoot));
    TArray<FString> Parts;
    // The false keeps empty parts, so "/Game/Maps//Double" yields "" and "Double" and is refused.
    Relative.ParseIntoArray(Parts, TEXT("/"), false);
    if (Parts.IsEmpty())
    {
        return false;
    }
    for (const FString& Part : Parts)
    {
        if (!IsSafePathPart(Part))
        {
            return false;
        }
    }
    OutFilename = MapsDir() + Relative + MapExtension;
    return true;
}

void FMapAssetFiles::FindMapPackages(TArray<FString>& OutPackageNames)
{
    const FString Dir = MapsDir();
    TArray<FString> Files;
    IFileManager::Get().FindFilesRecursive(Files, *Dir, TEXT("*.json"), true, false);
    for (const FString& File : Files)
    {
        FString Relative = File;
        // Leaves the path below the maps folder, such as "Editor/EditorMap.json"; dropping the
        // five characters of ".json" then gives "/Game/Maps/Editor/EditorMap".
        if (!Relative.RemoveFromStart(Dir, ESearchCase::CaseSensitive))
        {
            continue;
        }
        const FString PackageName = FString(MapsRoot) + Relative.LeftChop(FCString::Strlen(MapExtension));
        // Mapping the name back must give this very file, since ScanMaps later opens the map from
        // its package name alone.
        FString Check;
        // Files whose names could not be asked for (spaces, dots) are not maps.
        if (PackageNameToFilename(PackageName, Check) && Check == File)
        {
            OutPackageNames.Add(PackageName);
        }
    }
}

bool FMapAssetFiles::ReadTags(const FJsonObject& MapFile, TMap<FName, FString>& OutTags, FString& OutError)
{
    const TSharedPtr<FJsonValue> Field = MapFile.TryGetField(TagsField);
    if (!Field.IsValid())
    {
        // A map without the member is valid; OutTags is left as the caller passed it.
        return true;
    }
    const TSharedPtr<FJsonObject>* Tags = nullptr;
    if (!Field->TryGetObject(Tags))
    {
        OutError = FString::Printf(TEXT("\"%s\" is not an object"), TagsField);
        return false;
    }
    // Tags are gathered in a local map so that a bad value halfway through leaves OutTags
    // unchanged.
    TMap<FName, FString> Read;
    for (const auto& Tag : (*Tags)->Values)
    {
        if (!Tag.Value.IsValid() || Tag.Value->Type != EJson::String)
        {
            OutError = FString::Printf(TEXT("tag \"%s\" in \"%s\" is not a string"), *Tag.Key, TagsField);
            return false;
        }
        Read.Add(FName(Tag.Key), Tag.Value->AsString());
    }
    OutTags = MoveTemp(Read);
    return true;
}

bool FMapAssetFiles::ReadMapFile(const FString& Filename, TSharedPtr<FJsonObject>& OutMapFile, FString& OutError)
{
    FString Text;
    if (!FFileHelper::LoadFileToString(Text, *Filename))
    {
        OutError = FString::Printf(TEXT("map file '%s' is missing or cannot be read"), *Filename);
        return false;
    }
    const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Text);
    TSharedPtr<FJsonObject> Root;
    // A successful parse can still leave no object, so Root is checked too before it is handed
    // out.
    if (!FJsonSerializer::Deserialize(Reader, Root) || !Root.IsValid())
    {
        OutError = FString::Printf(TEXT("map file '%s' is not a JSON object: %s"), *Filename,
                                   *Reader->GetErrorMessage());
        return false;
    }
    OutMapFile = Root;
    return true;
}
