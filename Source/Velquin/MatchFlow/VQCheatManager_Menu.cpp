/*
 * Finds a map collection by name among the Blueprint classes and passes its default object to the
 * progress manager. The manager is resolved first, so the search and its class loading are skipped
 * when there is nowhere to store the result.
 */
#include "MatchFlow/VQCheatManager_Menu.h"

#include "AssetData.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQGameInstance.h"
#include "Maps/VQMapCollection.h"
#include "Persistence/VQPersistentProgressManager.h"

void UVQCheatManager_Menu::SetProgress(FName mapCollectionName, int32 mapIndex)
{
    const UWorld* World = GetWorld();
    UVQGameInstance* GameInstance = World != nullptr ? Cast<UVQGameInstance>(World->GetGameInstance()) : nullptr;
    UVQPersistentProgressManager* Progress =
        GameInstance != nullptr ? GameInstance->GetPersistentProgressManager() : nullptr;
    if (Progress == nullptr)
    {
        return;
    }

    static const FName GeneratedClassTag(TEXT("GeneratedClass"));
    TArray<FAssetData> Assets;
    UVQBlueprintCommonHelper::GetAllBlueprintClassesDerivedFrom(UVQMapCollection::StaticClass(), Assets);
    for (const FAssetData& Asset : Assets)
    {
        FString GeneratedClassPath;
        if (!Asset.GetTagValue(GeneratedClassTag, GeneratedClassPath))
        {
            continue;
        }
        // The name is a class default, so each candidate class is loaded, blocking, until one
        // matches. LOAD_NoWarn keeps failed loads quiet.
        UClass* Class =
            StaticLoadClass(UVQMapCollection::StaticClass(), nullptr, *GeneratedClassPath, nullptr, LOAD_NoWarn);
        // Abstract bases are skipped, so a name set on one cannot match.
        if (Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract))
        {
            continue;
        }
        UVQMapCollection* Collection = Class->GetDefaultObject<UVQMapCollection>();
        if (Collection->GetMapCollectionName() == mapCollectionName)
        {
            Progress->SetHighestMapIndex(Collection, mapIndex);
            // When two collections share a name, the first one listed gets the progress.
            return;
        }
    }
}
