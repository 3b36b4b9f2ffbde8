/*
 * Holds the scores in a map keyed by map info and mirrors it to a JSON file. Query and update both
 * go through AssureLoaded first, so the stored scores are present before a lookup compares with
 * them or a save rewrites the file. The file object deals with parsing and with keeping unusable
 * files; the code here turns its entries into pairs and back.
 */
#include "Persistence/VQPersistentScoreManager.h"

namespace
{
const TCHAR* const MapFileMember = TEXT("mapfile");
const TCHAR* const IsDynamicLevelMember = TEXT("isdynamiclevel");
const TCHAR* const HighestScoreMember = TEXT("highestscore");
}

UVQPersistentScoreManager::UVQPersistentScoreManager()
    : Filename(TEXT("highscores.json"))
    , File(TEXT("highscores"))
{
}

int32 UVQPersistentScoreManager::GetHighestScore(const FVQMapInfo& mapInfo)
{
    AssureLoaded();
    const int32* Stored = MapInfoToHighestScore.Find(mapInfo);
    return Stored != nullptr ? *Stored : 0;
}

void UVQPersistentScoreManager::UpdateHighestScore(const FVQMapInfo& mapInfo, int32 score)
{
    AssureLoaded();
    // Stored points into the map, so a raise is written in place: with 300 stored, 450 replaces it
    // and 200 changes nothing.
    int32* Stored = MapInfoToHighestScore.Find(mapInfo);
    // A first score is stored even when it is 0 or negative, which a comparison with the 0 that
    // GetHighestScore reports for an unknown map would refuse.
    if (Stored == nullptr)
    {
        MapInfoToHighestScore.Add(mapInfo, score);
    }
    else if (*Stored < score)
    {
        *Stored = score;
    }
    Save();
}

void UVQPersistentScoreManager::AssureLoaded()
{
    if (HasFileBeenLoaded)
    {
        return;
    }
    for (const TSharedPtr<FJsonObject>& Entry : File.Load(Filename, JSONVersionNumber))
    {
        FVQMapInfo MapInfo;
        int32 HighestScore = 0;
        // All three members must be there; a partly filled MapInfo is dropped with its entry.
        if (Entry->TryGetStringField(MapFileMember, MapInfo.MapFile)
            && Entry->TryGetBoolField(IsDynamicLevelMember, MapInfo.IsDynamicLevel)
            && Entry->TryGetNumberField(HighestScoreMember, HighestScore))
        {
            // A later duplicate of the file replaces the key text and the score in the earlier entry's place.
            MapInfoToHighestScore.Add(MapInfo, HighestScore);
        }
    }
    // Set even when no entry came back, so a missing file is not looked for again on each query.
    HasFileBeenLoaded = true;
}

void UVQPersistentScoreManager::Save()
{
    TArray<TSharedPtr<FJsonValue>> Entries;
    for (const TPair<FVQMapInfo, int32>& Pair : MapInfoToHighestScore)
    {
        const TSharedRef<FJsonObject> Entry = MakeShared<FJsonObject>();
        Entry->SetStringField(MapFileMember, Pair.Key.MapFile);
        Entry->SetBoolField(IsDynamicLevelMember, Pair.Key.IsDynamicLevel);
        Entry->SetNumberField(HighestScoreMember, Pair.Value);
        Entries.Add(MakeShared<FJsonValueObject>(Entry));
    }
    File.Save(Filename, JSONVersionNumber, Entries);
}
