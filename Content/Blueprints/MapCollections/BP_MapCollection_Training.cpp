/*
 * Fills in the defaults of the Training collection and names the caves as the suggested next one.
 */
#include "Blueprints/MapCollections/BP_MapCollection_Training.h"

#include "Blueprints/MapCollections/BP_MapCollection_Caves.h"
#include "Blueprints/MapCollections/MapCollectionContent.h"

UBP_MapCollection_Training_C::UBP_MapCollection_Training_C()
{
    MapCollectionName = FName(TEXT("Training"));
    // Lists Training/Training01 to Training/Training03, in that order.
    MapInfos = VQMapCollectionContent::NumberedMaps(TEXT("Training"), 3);
    Title = FText::FromString(TEXT("Training"));
    Description = FText::FromString(TEXT("Learn to fly, land and carry cargo."));
    CompletedText = FText::FromString(TEXT("Training complete. The caves are waiting."));
    // The link is a class, not an object, so no Caves collection has to exist yet.
    SuggestedNextMapCollectionClass = UBP_MapCollection_Caves_C::StaticClass();
}
