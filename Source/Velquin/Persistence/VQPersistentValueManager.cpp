/*
 * Holds named texts in memory and mirrors them to a JSON file. Flags are a view of those texts:
 * SetBoolValue writes one of two fixed texts and GetBoolValue compares with one of them. Both load
 * first, because a save writes the whole map and would otherwise drop the values not yet read.
 */
#include "Persistence/VQPersistentValueManager.h"

namespace
{
const TCHAR* const KeyMember = TEXT("key");
const TCHAR* const ValueMember = TEXT("value");
const TCHAR* const TrueText = TEXT("true");
const TCHAR* const FalseText = TEXT("false");
}

UVQPersistentValueManager::UVQPersistentValueManager()
    : Filename(TEXT("values.json"))
    , File(TEXT("values"))
{
}

bool UVQPersistentValueManager::GetBoolValue(const FName& key)
{
    AssureLoaded();
    const FString* Stored = KeyToValue.Find(key);
    // FString's own == ignores letter case, so the explicit case-sensitive comparison is what
    // makes a stored "True" read as false.
    return Stored != nullptr && Stored->Equals(TrueText, ESearchCase::CaseSensitive);
}

void UVQPersistentValueManager::SetBoolValue(const FName& key, bool value)
{
    AssureLoaded();
    KeyToValue.FindOrAdd(key) = value ? TrueText : FalseText;
    Save();
}

void UVQPersistentValueManager::AssureLoaded()
{
    if (HasFileBeenLoaded)
    {
        return;
    }
    for (const TSharedPtr<FJsonObject>& Entry : File.Load(Filename, JSONVersionNumber))
    {
        FString Key;
        FString Value;
        if (Entry->TryGetStringField(KeyMember, Key) && Entry->TryGetStringField(ValueMember, Value))
        {
            // FName ignores letter case: entries "Sound" and "sound" land on one key, and the
            // later value wins.
            KeyToValue.Add(FName(*Key), Value);
        }
    }
    HasFileBeenLoaded = true;
}

void UVQPersistentValueManager::Save()
{
    TArray<TSharedPtr<FJsonValue>> Entries;
    for (const TPair<FName, FString>& Pair : KeyToValue)
    {
        const TSharedRef<FJsonObject> Entry = MakeShared<FJsonObject>();
        Entry->SetStringField(KeyMember, Pair.Key.ToString());
        Entry->SetStringField(ValueMember, Pair.Value);
        Entries.Add(MakeShared<FJsonValueObject>(Entry));
    }
    File.Save(Filename, JSONVersionNumber, Entries);
}
