#pragma once

// A map's summary: title, author, description and screenshot, kept by the world settings as their instanced
// sub-object "MapSummary" and searchable in the asset registry by the map-summary tags. The menus build
// fresh summaries from those tags with FVQMapInfo::LoadMapSummary.

#include "CoreMinimal.h"
#include "Maps/VQMapInfo.h"
#include "UObject/Object.h"
#include "VQMapSummary.generated.h"

class UTexture2D;

UCLASS(EditInlineNew, DefaultToInstanced)
class UVQMapSummary : public UObject
{
    GENERATED_BODY()

public:
    UVQMapSummary();

    // Keeps the screenshot's path in ScreenshotReference (empty without a screenshot) before the summary is
    // saved with its map.
    void PreSave();

    // The map described.
    UPROPERTY(BlueprintReadOnly)
    FVQMapInfo MapInfo;

    UPROPERTY(EditInstanceOnly, BlueprintReadOnly, AssetRegistrySearchable)
    FString Title;

    UPROPERTY(EditInstanceOnly, BlueprintReadOnly, AssetRegistrySearchable)
    FString Author;

    UPROPERTY(EditInstanceOnly, BlueprintReadOnly, AssetRegistrySearchable)
    FText Description;

    UPROPERTY(EditInstanceOnly, BlueprintReadOnly)
    UTexture2D* Screenshot = nullptr;

    // The full path name of Screenshot, readable from the asset registry without loading the map.
    UPROPERTY(AssetRegistrySearchable)
    FString ScreenshotReference;
};
