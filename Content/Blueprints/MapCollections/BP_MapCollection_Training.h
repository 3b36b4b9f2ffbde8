#pragma once

// The first road: three training maps that teach flying, landing and carrying cargo; the caves come next.

#include "CoreMinimal.h"
#include "Maps/VQMapCollection.h"
#include "BP_MapCollection_Training.generated.h"

UCLASS(meta = (ContentPackage = "/Game/Blueprints/MapCollections/BP_MapCollection_Training"))
class UBP_MapCollection_Training_C : public UVQMapCollection
{
    GENERATED_BODY()

public:
    UBP_MapCollection_Training_C();
};
