#pragma once

// A map file read into plain data, checked before any object is made: a file this accepts has the right
// members of the right kinds and only finite numbers, so building the level from it cannot stop half-way.
//
// The format (every member but "Class" of an actor or sub-object may be left out):
//
// {
//     "AssetRegistryTags": { "Title": "First Flight", "Author": "..." },
//     "WorldSettings": {
//         "Class": "/Script/Velquin.VQWorldSettings",
//         "DefaultGameMode": "/Game/Blueprints/InGame/GameModes/BP_PlayGameMode.BP_PlayGameMode_C",
//         "Properties": { "KillZ": "-5000.0" },
//         "SubObjects": { "MapSummary": { "Class": "/Script/Velquin.VQMapSummary",
//                                          "Properties": { "Title": "First Flight" } } }
//     },
//     "Actors": [
//         {
//             "Class": "/Game/Blueprints/InGame/Actors/BP_Platform.BP_Platform_C",
//             "Name": "StartPlatform",
//             "Location": { "X": 0, "Y": 0, "Z": 100 },
//             "Rotation": { "Pitch": 0, "Yaw": 90, "Roll": 0 },
//             "Scale": { "X": 1, "Y": 1, "Z": 1 },
//             "Properties": { "bIsStartPlatform": true, "Tags": "(\"Start\")" },
//             "Components": { "Mesh": { "RelativeLocation": "(X=0.0,Y=0.0,Z=10.0)" } }
//         }
//     ]
// }
//
// Property values are the properties' text forms (as ImportText reads them); a number or a flag stands for its
// text. Actors are built in file order. The tags are what the asset registry shows without loading the map: they
// must repeat the registry-searchable values of the world settings' sub-objects (the loader warns otherwise).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/String.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Misc/Name.h"

struct FMapPropertyValue
{
    FString Name;
    FString Text;
};

// Values for the properties of one object: an actor, one of its components, the world settings or a sub-object.
struct FMapObjectValues
{
    FString Name;
    FString ClassPath;
    TArray<FMapPropertyValue> Properties;
};

struct FMapActor
{
    FString ClassPath;
    // Empty: a generated name.
    FString Name;
    FVector Location = FVector::ZeroVector;
    FRotator Rotation = FRotator::ZeroRotator;
    FVector Scale = FVector(1.0f, 1.0f, 1.0f);
    TArray<FMapPropertyValue> Properties;
    // Named components of the actor (ClassPath unused).
    TArray<FMapObjectValues> Components;
};

struct FMapWorldSettings
{
    // Empty: the world keeps the world settings class it was made with.
    FString ClassPath;
    // Empty: the map names no game mode.
    FString DefaultGameMode;
    TArray<FMapPropertyValue> Properties;
    // Instanced sub-objects of the world settings, by name.
    TArray<FMapObjectValues> SubObjects;
};

struct FMapFile
{
    FString Filename;
    // The tags the asset registry lists for the map.
    TMap<FName, FString> Tags;
    FMapWorldSettings WorldSettings;
    TArray<FMapActor> Actors;
};

class FMapFileReader
{
public:
    // False, with OutError naming the file and what is wrong, for a missing, unreadable or malformed file.
    static bool Read(const FString& Filename, FMapFile& OutMap, FString& OutError);
};
