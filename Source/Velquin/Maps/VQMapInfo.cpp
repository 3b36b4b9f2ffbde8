/*
 * Builds a menu summary for a map out of its asset data. The map file is turned into an object
 * path, the path selects one asset among all worlds, and that asset's tags fill a new summary
 * object. The screenshot texture is the one asset that is loaded on the way.
 */
#include "Maps/VQMapInfo.h"

#include "AssetData.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQNames.h"
#include "Maps/VQMapSummary.h"

namespace
{
// "/Game/Maps/" + the path below the maps folder + "." + the map's short name.
FName MapObjectPath(const FString& MapFile)
{
    int32 Index = INDEX_NONE;
    const FString Path = MapFile.FindLastChar(TEXT('.'), Index) ? MapFile.RightChop(Index + 1) : MapFile;
    const FString ShortName = Path.FindLastChar(TEXT('/'), Index) ? Path.RightChop(Index + 1) : Path;
    // "Space/Arena" has the short name "Arena" and gives "/Game/Maps/Space/Arena.Arena".
    return FName(*(FString(TEXT("/Game/Maps/")) + Path + TEXT(".") + ShortName));
}

// FName comparison ignores letter case, so the path need not match the asset's spelling. An
// unknown path gives an empty FAssetData, whose name reads "None".
FAssetData FindMapAsset(const FName ObjectPath)
{
    TArray<FAssetData> Maps;
    UVQBlueprintCommonHelper::GetAllAssetsOfClass(UWorld::StaticClass(), Maps);
    for (const FAssetData& Map : Maps)
    {
        if (Map.ObjectPath == ObjectPath)
        {
            return Map;
        }
    }
    return FAssetData();
}
}

UVQMapSummary* FVQMapInfo::LoadMapSummary(UObject* Outer) const
{
    if (IsDynamicLevel)
    {
        return nullptr;
    }
    const FAssetData Asset = FindMapAsset(MapObjectPath(MapFile));
    UVQMapSummary* Summary = NewObject<UVQMapSummary>(Outer);
    Summary->MapInfo = *this;

    FString Tag;
    // Tag is reused for each lookup, so it is read only after a lookup has succeeded. Each text is
    // assigned even when its tag is absent, so the constructor's "Unknown" does not remain.
    Summary->Title = Asset.GetTagValue(VQMapSummaryTag::Title, Tag) && !Tag.IsEmpty() ? Tag : Asset.AssetName.ToString();
    Summary->Author = Asset.GetTagValue(VQMapSummaryTag::Author, Tag) ? Tag : FString();
    Summary->Description = Asset.GetTagValue(VQMapSummaryTag::Description, Tag) ? FText::FromString(Tag) : FText();
    Summary->ScreenshotReference = Asset.GetTagValue(VQMapSummaryTag::ScreenshotReference, Tag) ? Tag : FString();
    if (!Summary->ScreenshotReference.IsEmpty())
    {
        Summary->Screenshot = LoadObject<UTexture2D>(nullptr, *Summary->ScreenshotReference);
    }
    return Summary;
}
