#pragma once

// Map collections whose data a test sets, for the progress file and the collection queries, and placeable
// items for the level files.

#include "CoreMinimal.h"
#include "Maps/VQMapCollection.h"
#include "VQTestItems.h"
#include "VQMapsTestItems.generated.h"

UCLASS()
class UVQMapsTestCollection : public UVQMapCollection
{
    GENERATED_BODY()

public:
    void SetData(FName Name, int32 FirstAccessibleIndex, const TArray<FVQMapInfo>& Infos = {})
    {
        MapCollectionName = Name;
        IndexOfFirstMapThatIsInitiallyAccessible = FirstAccessibleIndex;
        MapInfos = Infos;
    }
};

// An item that lists a flag, an integer, a float and a text as in-game properties, and one name it lacks.
UCLASS()
class AVQMapsTestLevelItem : public AVQTestPropertyItem
{
    GENERATED_BODY()

public:
    TArray<UVQInGameProperty*> GetInGameProperties_Implementation() const override;
};

// Map boundaries are saved with a level but never spawned from one.
UCLASS()
class AVQMapsTestMapBoundaries : public AVQTestPropertyItem
{
    GENERATED_BODY()
};
