#pragma once

// The second road: three cave maps with tighter passages and more cargo.

#include "CoreMinimal.h"
#include "Maps/VQMapCollection.h"
#include "BP_MapCollection_Caves.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/MapCollections/BP_MapCollection_Caves"))
class UBP_MapCollection_Caves_C : public UVQMapCollection
{
    GENERATED_BODY()

public:
    UBP_MapCollection_Caves_C();
};
