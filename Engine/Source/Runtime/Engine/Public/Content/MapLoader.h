#pragma once

// Loads map assets ("/Game/Maps/MainMenu" is the file Content/Maps/MainMenu.json; see FMapAssetFiles and the
// format in Private/Content/MapFileReader.h): the world settings (class, game mode, property values,
// sub-objects) and the placed actors, in file order. A missing or malformed file is an error naming the file
// and what is wrong, found before anything is made; an unknown class or property is reported and skipped.
//
// The engine's LoadMap uses it as its map source; registered as the package loader of "/Game/", it also makes
// LoadPackage / LoadObject of a map build the map's world in its package.

#include "CoreMinimal.h"
#include "Engine/MapSource.h"
#include "UObject/UObjectGlobals.h"

class AWorldSettings;
class UWorld;
struct FMapFile;

DECLARE_LOG_CATEGORY_EXTERN(LogMapLoader, Log, All);

class FMapLoader : public IMapSource, public IPackageLoader
{
public:
    static FMapLoader& Get();
    // Makes the loader serve "/Game/" packages (again after UObjectTesting::ResetForTesting).
    static void Register();
    static void Unregister();

    // The file of a map package; false for a name that is not a safe "/Game/Maps/..." name.
    static bool GetMapFilename(const FString& MapPackageName, FString& OutFilename);

    // IMapSource
    bool DoesMapExist(const FString& MapPackageName) const override;
    // World must not have begun play. A map file that names a world settings class replaces the world's world
    // settings actor with one of that class.
    bool LoadMapIntoWorld(UWorld& World, const FString& MapPackageName, FString& OutError) override;

    // IPackageLoader: the map's package with its world ("/Game/Maps/MainMenu.MainMenu"); null for a name that is
    // not a map, and null (error logged) for a map that cannot be read.
    UPackage* LoadPackage(const FString& LongPackageName) override;

private:
    // Reads the file of the package; false and OutError when it cannot.
    static bool ReadMap(const FString& MapPackageName, FMapFile& OutMap, FString& OutError);
    // The world settings class the map names: null when it names none; reported and null when it is unknown.
    static UClass* FindWorldSettingsClass(const FMapFile& Map);
    static void BuildLevel(UWorld& World, const FMapFile& Map);
    static AWorldSettings* SetUpWorldSettings(UWorld& World, const FMapFile& Map);
    static void BuildSubObjects(AWorldSettings& Settings, const FMapFile& Map);
    // Reports the registry-searchable values of a sub-object that the map's tags do not repeat.
    static void CheckTags(const UObject& SubObject, const FMapFile& Map, const FString& Where);
    static void SpawnActors(UWorld& World, const FMapFile& Map);
};
