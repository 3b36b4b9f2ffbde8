/*
 * Holds the index of each collection in memory, keyed by name, and mirrors the map to a JSON file.
 * The public methods reject a null collection, then call AssureLoaded, and only then touch the
 * map; saving before loading would replace the file with an incomplete map. UpdateHighestMapIndex
 * only decides whether the index rises and leaves the storing to SetHighestMapIndex.
 */
#include "Persistence/VQPersistentProgressManager.h"

#include "Maps/VQMapCollection.h"

namespace
{
const TCHAR* const CollectionNameMember = TEXT("mapcollectionname");
const TCHAR* const HighestMapIndexMember = TEXT("highestmapindex");
}

UVQPersistentProgressManager::UVQPersistentProgressManager()
    : Filename(TEXT("progress.json"))
    , File(TEXT("highestmapindices"))
{
}

int32 UVQPersistentProgressManager::GetHighestMapIndex(UVQMapCollection* mapCollection)
{
    if (mapCollection == nullptr)
    {
        return 0;
    }
    AssureLoaded();
    const int32* Stored = MapCollectionNameToHighestMapIndex.Find(mapCollection->GetMapCollectionName());
    // With 3 stored and 5 as the first accessible index the result is 5. The raised value is only
    // returned, not written back to the map.
    return FMath::Max(Stored != nullptr ? *Stored : 0, mapCollection->GetIndexOfFirstMapThatIsInitiallyAccessible());
}

void UVQPersistentProgressManager::UpdateHighestMapIndex(UVQMapCollection* mapCollection, int32 highestMapIndex)
{
    if (mapCollection == nullptr)
    {
        return;
    }
    AssureLoaded();
    const int32* Stored = MapCollectionNameToHighestMapIndex.Find(mapCollection->GetMapCollectionName());
    if (Stored == nullptr || highestMapIndex > *Stored)
    {
        SetHighestMapIndex(mapCollection, highestMapIndex);
        // SetHighestMapIndex has already saved, so returning here avoids writing the file twice.
        return;
    }
    Save();
}

void UVQPersistentProgressManager::SetHighestMapIndex(UVQMapCollection* mapCollection, int32 highestMapIndex)
{
    if (mapCollection == nullptr)
    {
        return;
    }
    AssureLoaded();
    MapCollectionNameToHighestMapIndex.FindOrAdd(mapCollection->GetMapCollectionName()) = highestMapIndex;
    Save();
}

void UVQPersistentProgressManager::AssureLoaded()
{
    if (HasFileBeenLoaded)
    {
        return;
    }
    for (const TSharedPtr<FJsonObject>& Entry : File.Load(Filename, JSONVersionNumber))
    {
        FString CollectionName;
        int32 HighestMapIndex = 0;
        // An entry that lacks either member is skipped. FName ignores letter case, so entries
        // whose names differ only in case share one key and the later one wins.
        if (Entry->TryGetStringField(CollectionNameMember, CollectionName)
            && Entry->TryGetNumberField(HighestMapIndexMember, HighestMapIndex))
        {
            MapCollectionNameToHighestMapIndex.Add(FName(*CollectionName), HighestMapIndex);
        }
    }
    // Set even when the file was missing or unusable, so the disk is read once and a second load
    // cannot put old values over newer ones in memory.
    HasFileBeenLoaded = true;
}

void UVQPersistentProgressManager::Save()
{
    TArray<TSharedPtr<FJsonValue>> Entries;
    for (const TPair<FName, int32>& Pair : MapCollectionNameToHighestMapIndex)
    {
        const TSharedRef<FJsonObject> Entry = MakeShared<FJsonObject>();
        Entry->SetStringField(CollectionNameMember, Pair.Key.ToString());
        Entry->SetNumberField(HighestMapIndexMember, Pair.Value);
        Entries.Add(MakeShared<FJsonValueObject>(Entry));
    }
    File.Save(Filename, JSONVersionNumber, Entries);
}
