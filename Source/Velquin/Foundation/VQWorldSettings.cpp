/*
 * Gives each world settings that is not a template one summary under a fixed name, whether it is
 * new or loaded. Both routes end in CreateMapSummary, which can run again without making a second
 * summary.
 */
#include "Foundation/VQWorldSettings.h"

#include "Maps/VQMapSummary.h"

namespace
{
const FName& MapSummaryName()
{
    static const FName Name(TEXT("MapSummary"));
    return Name;
}
}

void AVQWorldSettings::PostInitProperties()
{
    Super::PostInitProperties();
    // A stored MapSummary has not been read yet while this flag is set, so the decision waits for
    // PostLoad.
    if (!HasAnyFlags(RF_NeedLoad))
    {
        CreateMapSummary();
    }
}

void AVQWorldSettings::PostLoad()
{
    Super::PostLoad();
    CreateMapSummary();
}

void AVQWorldSettings::CreateMapSummary()
{
    if (IsTemplate())
    {
        return;
    }
    if (MapSummary != nullptr)
    {
        if (MapSummary->GetFName() != MapSummaryName())
        {
            MapSummary = DuplicateObject<UVQMapSummary>(MapSummary, this, MapSummaryName());
        }
        return;
    }
    MapSummary = FindObject<UVQMapSummary>(this, *MapSummaryName().ToString());
    if (MapSummary == nullptr)
    {
        MapSummary = NewObject<UVQMapSummary>(this, MapSummaryName());
    }
}
