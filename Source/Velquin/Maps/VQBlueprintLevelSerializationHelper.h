#pragma once

// The level file ("*.map"): the placeable items of a level as one line of condensed JSON,
// {"version":1,"actors":[{"pathname":...,"location":"X=.. Y=.. Z=..","rotation":"P=.. Y=.. R=..",
// "properties":[{"name":...,"value":...}]}]}.
//
// A level file comes from outside the game, so reading one spawns only placeable-item classes, sets only the
// in-game properties that the spawned item lists, refuses numbers beyond the world's range and files or lists
// of unreasonable size, and says what it left out. A file that cannot be read as a level spawns nothing.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintLevelSerializationHelper.generated.h"

class AActor;
class UWorld;

// What reading a level file did.
struct FVQLevelLoadReport
{
    // False when the text was not a level at all (nothing was spawned); Error then says why.
    bool bRead = false;
    FString Error;
    // The actors spawned, in file order (valid while they live).
    TArray<AActor*> SpawnedActors;
    // One line for each entry or property that was left out, with the reason.
    TArray<FString> Skipped;
};

UCLASS()
class UVQBlueprintLevelSerializationHelper : public UObject
{
    GENERATED_BODY()

public:
    // Limits of what a level file may hold.
    static constexpr int32 MaxLevelTextLength = 8 * 1024 * 1024;
    static constexpr int32 MaxActors = 10000;
    static constexpr int32 MaxPropertiesPerActor = 256;
    static constexpr int32 MaxTextLength = 1024;
    // Locations and rotations further from zero than this are refused (the engine's half world size).
    static constexpr double MaxCoordinate = 1048576.0;

    // The text of a level file for every placeable item of the world, in actor-iterator order; empty when the
    // JSON writer fails.
    static FString SerializeLevel(UWorld* World);

    // Spawns the items that the text describes, adding to what the world holds.
    static FVQLevelLoadReport DeserializeLevel(UWorld* World, const FString& LevelText);

    // Reads a level file (its name as a URL or a file dialog gives it) into the world. Only "*.map" files of a
    // reasonable size are read; anything else spawns nothing and the report says why.
    static FVQLevelLoadReport DeserializeLevelFile(UWorld* World, const FString& Filename);

    // Writes the world's level to a "*.map" file, replacing it atomically; false (OutError says why, the old
    // file stays) when the name is no level file, the level cannot be written or the file cannot be replaced.
    static bool SerializeLevelToFile(UWorld* World, const FString& Filename, FString& OutError);
};
