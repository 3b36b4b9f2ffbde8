/*
 * Finds a map's position by scanning from the front with FVQMapInfo's own equality.
 */
#include "Maps/VQMapCollection.h"

int32 UVQMapCollection::GetIndexOfMapInfo(const FVQMapInfo& mapInfo) const
{
    return MapInfos.IndexOfByKey(mapInfo);
}
