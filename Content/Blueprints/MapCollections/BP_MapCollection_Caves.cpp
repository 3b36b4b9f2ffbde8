/*
 * Fills in the defaults of the Caves collection: its name, maps and texts.
 */
#include "Blueprints/MapCollections/BP_MapCollection_Caves.h"

#include "Blueprints/MapCollections/MapCollectionContent.h"

UBP_MapCollection_Caves_C::UBP_MapCollection_Caves_C()
{
    MapCollectionName = FName(TEXT("Caves"));
    // Lists Caves/Caves01 to Caves/Caves03; the map files have to keep these names.
    MapInfos = VQMapCollectionContent::NumberedMaps(TEXT("Caves"), 3);
    Title = FText::FromString(TEXT("Caves"));
    Description = FText::FromString(TEXT("Narrow passages deep below the surface."));
    CompletedText = FText::FromString(TEXT("You found your way out of the caves."));
}
