#pragma once

// The file behind a persistent manager: one JSON object, {"version":N,"<array>":[{...},...]}, in the user's
// game folder. Loading hands back the entry objects; saving replaces the whole file atomically.
//
// Nothing the player made is lost: a file that exists but cannot be used (unreadable, not JSON, no object at
// the top, no entry array) or that a newer version of the game wrote is moved aside (file name + ".corrupt"
// or ".newer", never over an earlier copy) before the first save would replace it.

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"

class FVQPersistentJsonFile
{
public:
    explicit FVQPersistentJsonFile(const TCHAR* InArrayMember);

    // The file: the user's game folder followed directly by the file name.
    static FString GetPath(const FString& Filename);

    // Reads the file, once: the objects of the entry array in file order (elements that are not objects are
    // left out). A missing or empty file gives no entries.
    TArray<TSharedPtr<FJsonObject>> Load(const FString& Filename, int32 Version);

    // Writes {"version":Version,"<array>":Entries} as condensed JSON. False when nothing was written: the
    // file could not be replaced, or a file to keep could not be moved aside (it is then left as it is and
    // the next save tries again).
    bool Save(const FString& Filename, int32 Version, const TArray<TSharedPtr<FJsonValue>>& Entries);

    // The suffix under which the file read by Load will be kept before it is replaced; empty when none.
    const FString& GetKeepAsideSuffix() const { return KeepAsideSuffix; }

private:
    const TCHAR* ArrayMember;
    FString KeepAsideSuffix;
};
