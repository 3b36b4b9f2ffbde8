/*
 * Turns a map file into a populated level. There are two ways in: LoadPackage, reached through the
 * loader registered for "/Game/", makes a world in a package, and LoadMapIntoWorld fills a world
 * the caller already has. Both read the whole file into an FMapFile and then call BuildLevel,
 * which settles the world settings before it spawns the actors in file order. A bad file therefore
 * stops the load before any of the level is built, while an unusable class, component or
 * sub-object is logged and skipped.
 */
#include "Content/MapLoader.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "MapAssetFiles.h"
#include "MapFileReader.h"
#include "Misc/Paths.h"
#include "PropertyOverrides.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogMapLoader);

namespace
{
FString MapContext(const FMapFile& Map)
{
    return FString::Printf(TEXT("map file '%s'"), *Map.Filename);
}

FString ActorContext(const FMapFile& Map, int32 Index)
{
    const FMapActor& Actor = Map.Actors[Index];
    return Actor.Name.IsEmpty() ? FString::Printf(TEXT("%s, actor %d"), *MapContext(Map), Index)
                                : FString::Printf(TEXT("%s, actor %d \"%s\""), *MapContext(Map), Index, *Actor.Name);
}

// The class at the path (loading its package when needed), or null.
UClass* FindClass(const FString& ClassPath)
{
    // Loaded quietly, with UObject as the base, so that each caller can test for the class it
    // needs and log its own warning.
    return StaticLoadClass(UObject::StaticClass(), nullptr, *ClassPath, nullptr, LOAD_Quiet);
}

// The class to spawn a placed actor of, or null (reported).
UClass* FindActorClass(const FMapActor& Actor, const FString& Where)
{
    // The null test must come first, as the later ones dereference the class; the first problem
    // found is the one reported.
    UClass* Class = FindClass(Actor.ClassPath);
    const TCHAR* Problem = nullptr;
    if (Class == nullptr)
    {
        Problem = TEXT("is unknown");
    }
    else if (!Class->IsChildOf(AActor::StaticClass()))
    {
        Problem = TEXT("is not an actor class");
    }
    else if (Class->HasAnyClassFlags(CLASS_Abstract))
    {
        Problem = TEXT("is abstract");
    }
    else if (Class->HasAnyClassFlags(CLASS_NotPlaceable))
    {
        Problem = TEXT("cannot be placed in a map");
    }
    if (Problem != nullptr)
    {
        UE_LOG(LogMapLoader, Warning, TEXT("%s: class '%s' %s; the actor is skipped"), *Where, *Actor.ClassPath,
               Problem);
        return nullptr;
    }
    return Class;
}

UActorComponent* FindComponentByName(const AActor& Actor, const FString& Name)
{
    const FName ComponentName(Name);
    for (UActorComponent* Component : Actor.GetComponents())
    {
        if (Component != nullptr && Component->GetFName() == ComponentName)
        {
            return Component;
        }
    }
    return nullptr;
}
}

FMapLoader& FMapLoader::Get()
{
    static FMapLoader Loader;
    return Loader;
}

void FMapLoader::Register()
{
    // Removes an earlier registration first, so that calling Register twice does not list the
    // loader twice.
    Unregister();
    RegisterPackageLoader(TEXT("/Game/"), Get());
}

void FMapLoader::Unregister()
{
    UnregisterPackageLoader(Get());
}

bool FMapLoader::GetMapFilename(const FString& MapPackageName, FString& OutFilename)
{
    return FMapAssetFiles::PackageNameToFilename(MapPackageName, OutFilename);
}

// Looks at the name and the file's presence, not its content: a malformed map exists but fails to
// load.
bool FMapLoader::DoesMapExist(const FString& MapPackageName) const
{
    FString Filename;
    return GetMapFilename(MapPackageName, Filename) && FPaths::FileExists(Filename);
}

bool FMapLoader::ReadMap(const FString& MapPackageName, FMapFile& OutMap, FString& OutError)
{
    FString Filename;
    if (!GetMapFilename(MapPackageName, Filename))
    {
        OutError = FString::Printf(TEXT("'%s' is not the name of a map package (/Game/Maps/...)"), *MapPackageName);
        return false;
    }
    return FMapFileReader::Read(Filename, OutMap, OutError);
}

bool FMapLoader::LoadMapIntoWorld(UWorld& World, const FString& MapPackageName, FString& OutError)
{
    // Tested before the file is touched; building needs the level, which SetUpWorldSettings
    // dereferences without a test of its own.
    if (World.HasBegunPlay() || World.PersistentLevel == nullptr)
    {
        OutError = FString::Printf(TEXT("map '%s' cannot be loaded into world '%s': it %s"), *MapPackageName,
                                   *World.GetName(),
                                   World.HasBegunPlay() ? TEXT("has begun play") : TEXT("has no level"));
        return false;
    }
    FMapFile Map;
    if (!ReadMap(MapPackageName, Map, OutError))
    {
        return false;
    }
    BuildLevel(World, Map);
    return true;
}

UPackage* FMapLoader::LoadPackage(const FString& LongPackageName)
{
    FString Filename;
    // Registered for all of "/Game/", the loader can be asked for packages that are no maps, so
    // these get null without a log line; a map file that fails to read is logged.
    if (!GetMapFilename(LongPackageName, Filename) || !FPaths::FileExists(Filename))
    {
        return nullptr;
    }
    FMapFile Map;
    FString Error;
    if (!FMapFileReader::Read(Filename, Map, Error))
    {
        UE_LOG(LogMapLoader, Error, TEXT("Cannot load map '%s': %s"), *LongPackageName, *Error);
        return nullptr;
    }
    // Made after the file was read, so a malformed map leaves no empty package behind.
    UPackage* Package = CreatePackage(*LongPackageName);
    int32 LastSlash = INDEX_NONE;
    LongPackageName.FindLastChar(TEXT('/'), LastSlash);
    // The world is named by the last part of the package name: "/Game/Maps/Intro" has its last
    // slash at 10, and Mid(11) gives "Intro". The settings class is passed now so that
    // SetUpWorldSettings can find it already in place and spawn no replacement.
    UWorld* World = UWorld::CreateWorld(EWorldType::None, false, FName(LongPackageName.Mid(LastSlash + 1)), Package,
                                        FindWorldSettingsClass(Map));
    if (World == nullptr)
    {
        UE_LOG(LogMapLoader, Error, TEXT("Cannot load map '%s': its world cannot be made"), *LongPackageName);
        return nullptr;
    }
    BuildLevel(*World, Map);
    return Package;
}

UClass* FMapLoader::FindWorldSettingsClass(const FMapFile& Map)
{
    if (Map.WorldSettings.ClassPath.IsEmpty())
    {
        return nullptr;
    }
    UClass* Class = FindClass(Map.WorldSettings.ClassPath);
    if (Class == nullptr || !Class->IsChildOf(AWorldSettings::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
    {
        UE_LOG(LogMapLoader, Warning,
               TEXT("%s, world settings: class '%s' is unknown or not a world settings class; skipped"),
               *MapContext(Map), *Map.WorldSettings.ClassPath);
        return nullptr;
    }
    return Class;
}

void FMapLoader::BuildLevel(UWorld& World, const FMapFile& Map)
{
    if (AWorldSettings* Settings = SetUpWorldSettings(World, Map))
    {
        const FString Where = MapContext(Map) + TEXT(", world settings");
        if (!Map.WorldSettings.DefaultGameMode.IsEmpty())
        {
            // Applied before the general properties, so a "DefaultGameMode" among those is applied
            // later and wins.
            const FMapPropertyValue GameMode{TEXT("DefaultGameMode"), Map.WorldSettings.DefaultGameMode};
            FPropertyOverrides::Apply(*Settings, {GameMode}, Where);
        }
        FPropertyOverrides::Apply(*Settings, Map.WorldSettings.Properties, Where);
        BuildSubObjects(*Settings, Map);
    }
    SpawnActors(World, Map);
}

AWorldSettings* FMapLoader::SetUpWorldSettings(UWorld& World, const FMapFile& Map)
{
    AWorldSettings* Current = World.GetWorldSettings();
    UClass* Class = FindWorldSettingsClass(Map);
    if (Class == nullptr || (Current != nullptr && Current->GetClass() == Class))
    {
        return Current;
    }
    // The map's own world settings take the place of those the world was made with: first in the level.
    AWorldSettings* Replacement = World.SpawnActor<AWorldSettings>(Class);
    if (Replacement == nullptr)
    {
        UE_LOG(LogMapLoader, Warning, TEXT("%s, world settings: an actor of class '%s' cannot be made; skipped"),
               *MapContext(Map), *Map.WorldSettings.ClassPath);
        return Current;
    }
    ULevel& Level = *World.PersistentLevel;
    // The level is pointed at the replacement before the old actor is destroyed, so it does not
    // refer to destroyed settings in between.
    Level.SetWorldSettings(Replacement);
    if (Current != nullptr)
    {
        Current->Destroy();
    }
    // The spawn has already listed the actor in the level; without the removal the insert would
    // list it twice.
    Level.Actors.Remove(Replacement);
    Level.Actors.Insert(Replacement, 0);
    return Replacement;
}

// Each sub-object is matched to the object property of the same name, so "MapSummary" fills the
// property MapSummary; one that does not fit is skipped and the rest go on.
void FMapLoader::BuildSubObjects(AWorldSettings& Settings, const FMapFile& Map)
{
    for (const FMapObjectValues& SubObject : Map.WorldSettings.SubObjects)
    {
        const FString Where =
            FString::Printf(TEXT("%s, world settings sub-object \"%s\""), *MapContext(Map), *SubObject.Name);
        UObjectProperty* Property =
            Cast<UObjectProperty>(Settings.GetClass()->FindPropertyByName(FName(SubObject.Name)));
        UClass* Class = FindClass(SubObject.ClassPath);
        // A UClassProperty is also a UObjectProperty but holds a class, not an instance, so it is
        // turned away.
        if (Property == nullptr || Cast<UClassProperty>(Property) != nullptr)
        {
            UE_LOG(LogMapLoader, Warning, TEXT("%s: class %s has no object property of that name; skipped"), *Where,
                   *Settings.GetClass()->GetName());
            continue;
        }
        if (Class == nullptr || !Class->IsChildOf(Property->GetPropertyClass())
            || Class->HasAnyClassFlags(CLASS_Abstract))
        {
            UE_LOG(LogMapLoader, Warning, TEXT("%s: class '%s' is unknown or cannot be held by the property; skipped"),
                   *Where, *SubObject.ClassPath);
            continue;
        }
        void* Value = Property->ContainerPtrToValuePtr<void>(&Settings);
        UObject* Object = Property->GetObjectPropertyValue(Value);
        // The present object is reused if it has exactly the wanted class and belongs to these
        // settings. One with another outer is replaced, because applying values to it would change
        // an object that others may share.
        if (Object == nullptr || Object->GetClass() != Class || Object->GetOuter() != &Settings)
        {
            Object = NewObject<UObject>(&Settings, Class, FName(SubObject.Name));
            Property->SetObjectPropertyValue(Value, Object);
        }
        FPropertyOverrides::Apply(*Object, SubObject.Properties, Where);
        CheckTags(*Object, Map, Where);
    }
}

// Warns and changes nothing. It walks the properties, not the tags, so a searchable property
// without a tag is reported while a tag without a property is not.
void FMapLoader::CheckTags(const UObject& SubObject, const FMapFile& Map, const FString& Where)
{
    for (TFieldIterator<UProperty> It(SubObject.GetClass()); It; ++It)
    {
        if (!It->HasAnyPropertyFlags(CPF_AssetRegistrySearchable))
        {
            continue;
        }
        FString Value;
        It->ExportText_InContainer(0, Value, &SubObject, nullptr, nullptr, PPF_None);
        const FString* Tag = Map.Tags.Find(It->GetFName());
        if (Tag == nullptr || !Tag->Equals(Value, ESearchCase::CaseSensitive))
        {
            UE_LOG(LogMapLoader, Warning,
                   TEXT("%s: \"%s\" is \"%s\" but the map's tag says \"%s\"; the asset registry shows the tag"), *Where,
                   *It->GetName(), *Value, Tag != nullptr ? **Tag : TEXT("(none)"));
        }
    }
}

// Each actor goes through the same order: deferred spawn, its own properties, component values,
// then FinishSpawning. A failure skips that actor or component and the loop goes on.
void FMapLoader::SpawnActors(UWorld& World, const FMapFile& Map)
{
    for (int32 Index = 0; Index < Map.Actors.Num(); ++Index)
    {
        const FMapActor& Placed = Map.Actors[Index];
        const FString Where = ActorContext(Map, Index);
        UClass* Class = FindActorClass(Placed, Where);
        if (Class == nullptr)
        {
            continue;
        }
        const FTransform Transform(Placed.Rotation, Placed.Location, Placed.Scale);
        FActorSpawnParameters Parameters;
        Parameters.Name = Placed.Name.IsEmpty() ? NAME_None : FName(Placed.Name);
        // Placed actors may overlap; the map's transform is kept instead of being adjusted or
        // refused for a collision.
        Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
        // Holds construction back until FinishSpawning, so that it runs with the map's values, not
        // the class defaults.
        Parameters.bDeferConstruction = true;
        AActor* Actor = World.SpawnActor(Class, &Transform, Parameters);
        if (Actor == nullptr)
        {
            UE_LOG(LogMapLoader, Warning, TEXT("%s: the actor cannot be spawned; skipped"), *Where);
            continue;
        }
        // Marks the actor as part of the map rather than one spawned during play, which matters to
        // replication; set before spawning finishes.
        Actor->bNetStartup = true;
        FPropertyOverrides::Apply(*Actor, Placed.Properties, Where);
        for (const FMapObjectValues& ComponentValues : Placed.Components)
        {
            // Searched before FinishSpawning, so a component that construction would add later is
            // not found here.
            UActorComponent* Component = FindComponentByName(*Actor, ComponentValues.Name);
            if (Component == nullptr)
            {
                UE_LOG(LogMapLoader, Warning, TEXT("%s: class %s has no component \"%s\"; skipped"), *Where,
                       *Class->GetName(), *ComponentValues.Name);
                continue;
            }
            const int32 NumSet = FPropertyOverrides::Apply(
                *Component, ComponentValues.Properties,
                FString::Printf(TEXT("%s, component \"%s\""), *Where, *ComponentValues.Name));
            // The spawn registered the component with its class defaults: registering it again puts the placed
            // values (transform, size) into its world transform, bounds and physics shape.
            if (NumSet > 0 && Component->IsRegistered())
            {
                Component->UnregisterComponent();
                Component->RegisterComponentWithWorld(&World);
            }
        }
        Actor->FinishSpawning(Transform);
    }
}
