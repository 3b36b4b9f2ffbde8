#pragma once

// A map's identity: the map file and whether it is a dynamic level (a "*.map" level file built inside a host
// map). Two map infos are equal when their map files are equal without regard to letter case and their
// dynamic-level flags are equal.

#include "CoreMinimal.h"
#include "UObject/NoExportTypes.h"
#include "VQMapInfo.generated.h"

class UVQMapSummary;

USTRUCT(BlueprintType)
struct FVQMapInfo
{
    GENERATED_BODY()

    // A normal map: its package path below "/Game/Maps/"; a dynamic level: the path of its level file.
    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    FString MapFile;

    UPROPERTY(EditDefaultsOnly, BlueprintReadWrite)
    bool IsDynamicLevel = false;

    // A new summary of this normal map, read from the map's asset-registry tags without loading the map;
    // none for a dynamic level. A map the registry does not know gives a summary titled "None".
    UVQMapSummary* LoadMapSummary(UObject* Outer) const;

    bool operator==(const FVQMapInfo& Other) const
    {
        return MapFile.Equals(Other.MapFile, ESearchCase::IgnoreCase) && IsDynamicLevel == Other.IsDynamicLevel;
    }
    bool operator!=(const FVQMapInfo& Other) const { return !(*this == Other); }
};

inline uint32 GetTypeHash(const FVQMapInfo& MapInfo)
{
    return HashCombine(GetTypeHash(MapInfo.MapFile), MapInfo.IsDynamicLevel ? 1u : 0u);
}
