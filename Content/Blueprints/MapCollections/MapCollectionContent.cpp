/*
 * Builds a list of numbered map files; a Count of 0 or less gives an empty one.
 */
#include "Blueprints/MapCollections/MapCollectionContent.h"

TArray<FVQMapInfo> VQMapCollectionContent::NumberedMaps(const TCHAR* Folder, int32 Count)
{
    TArray<FVQMapInfo> Maps;
    for (int32 Number = 1; Number <= Count; ++Number)
    {
        FVQMapInfo Map;
        // The number is padded to two digits, so 3 becomes "03".
        Map.MapFile = FString::Printf(TEXT("%s/%s%02d"), Folder, Folder, Number);
        Maps.Add(Map);
    }
    return Maps;
}
