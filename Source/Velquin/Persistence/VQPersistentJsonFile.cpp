/*
 * Reads and writes a versioned JSON file that holds one array of entry objects. Load also decides
 * whether the file on disk must be kept and leaves the answer in KeepAsideSuffix; Save acts on
 * that suffix before it replaces the file. Load therefore has to run before Save on the same
 * instance, or an unusable file would be overwritten without a copy.
 */
#include "Persistence/VQPersistentJsonFile.h"

#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

namespace
{
const TCHAR* const VersionMember = TEXT("version");
const TCHAR* const CorruptSuffix = TEXT(".corrupt");
const TCHAR* const NewerSuffix = TEXT(".newer");
}

FVQPersistentJsonFile::FVQPersistentJsonFile(const TCHAR* InArrayMember)
    : ArrayMember(InArrayMember)
{
}

FString FVQPersistentJsonFile::GetPath(const FString& Filename)
{
    return FPaths::GameUserDir() + Filename;
}

TArray<TSharedPtr<FJsonObject>> FVQPersistentJsonFile::Load(const FString& Filename, int32 Version)
{
    TArray<TSharedPtr<FJsonObject>> Entries;
    KeepAsideSuffix.Empty();
    const FString Path = GetPath(Filename);
    FString Text;
    if (!FFileHelper::LoadFileToString(Text, *Path))
    {
        // A failed read has two meanings: a missing file is a normal first start, while one that
        // exists but cannot be read is marked to be kept.
        if (FPaths::FileExists(Path))
        {
            KeepAsideSuffix = CorruptSuffix;
        }
        return Entries;
    }
    // An empty file holds nothing to keep, so no suffix is set and the next save simply replaces
    // it.
    if (Text.IsEmpty())
    {
        return Entries;
    }
    TSharedPtr<FJsonObject> Root;
    const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
    if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Root) || !Root.IsValid()
        || !Root->TryGetArrayField(ArrayMember, Elements))
    {
        KeepAsideSuffix = CorruptSuffix;
        return Entries;
    }
    double FileVersion = 0.0;
    // A file without a version number is accepted. With Version 1, a file of version 2 is marked
    // as newer, yet its entries are still handed back below.
    if (Root->TryGetNumberField(VersionMember, FileVersion) && FileVersion > Version)
    {
        KeepAsideSuffix = NewerSuffix;
    }
    for (const TSharedPtr<FJsonValue>& Element : *Elements)
    {
        const TSharedPtr<FJsonObject>* Entry = nullptr;
        if (Element.IsValid() && Element->TryGetObject(Entry))
        {
            Entries.Add(*Entry);
        }
    }
    return Entries;
}

bool FVQPersistentJsonFile::Save(const FString& Filename, int32 Version, const TArray<TSharedPtr<FJsonValue>>& Entries)
{
    const TSharedRef<FJsonObject> Root = MakeShared<FJsonObject>();
    Root->SetNumberField(VersionMember, Version);
    Root->SetArrayField(ArrayMember, Entries);
    FString Text;
    // The text is complete before the disk is touched, so a failure here leaves the old file in
    // place.
    if (!FJsonSerializer::Serialize(Root, TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text)))
    {
        return false;
    }
    const FString Path = GetPath(Filename);
    if (!KeepAsideSuffix.IsEmpty())
    {
        if (FPaths::FileExists(Path) && !FFileHelper::MoveFileAside(*Path, *KeepAsideSuffix))
        {
            return false;
        }
        // Cleared only once the old file is out of the way: a failed move is tried again by the
        // next save, and a successful one is not repeated on the file this class has written
        // itself.
        KeepAsideSuffix.Empty();
    }
    return FFileHelper::SaveStringToFile(Text, *Path);
}
