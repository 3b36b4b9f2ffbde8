#pragma once

// Filling a content collection's defaults.

#include "CoreMinimal.h"
#include "Maps/VQMapInfo.h"

namespace VQMapCollectionContent
{
// The normal maps "<Folder>/<Folder>01" to "<Folder>/<Folder>NN" below "/Game/Maps/", in play order.
TArray<FVQMapInfo> NumberedMaps(const TCHAR* Folder, int32 Count);
}
