#pragma once

// One configuration file as the game sees it: a defaults layer
// (Config/Default<Name>.ini) with the user's layer applied on top.
//
// Line syntax, in either layer:
//   [Section Name]      starts a section (the name may hold "/", "." and blanks)
//   Key=Value           sets the key to this one value
//   +Key=Value          adds the value unless an equal one is there
//   .Key=Value          adds the value even if an equal one is there
//   -Key=Value          removes every equal value
//   !Key=...            removes every value
//   ; ... or # ...      comment
// Blanks around names and values are dropped; a value in double quotes loses
// the quotes (and keeps its blanks). Section names, keys and the values that
// +/- compare ignore letter case; values keep their spelling. A line that fits
// none of these is reported with its file and line and skipped.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/String.h"

// The keys of a section in first-seen order, each with its values in order.
using FConfigSection = TMap<FString, TArray<FString>>;

class FConfigFile
{
public:
    // DefaultFilename may be "" (no defaults layer); UserFilename is where the
    // user layer is read from and written to.
    FConfigFile(const FString& DefaultFilename, const FString& UserFilename);

    // (Re)reads both layers; changes not yet written are dropped.
    void Load();

    bool IsDirty() const { return bDirty; }

    const FConfigSection* FindSection(const FString& Section) const;
    // Null when the key has no value.
    const TArray<FString>* FindValues(const FString& Section, const FString& Key) const;
    void GetSectionNames(TArray<FString>& OutNames) const;

    // The change goes to the user layer, to be written as Key=Value or (bAsList)
    // as a list; an empty Values removes the key. A section, key or value that
    // the file could not hold (a line break, a key with "=" or one that starts
    // like an operation or a comment) is reported and nothing changes.
    bool SetValues(const FString& Section, const FString& Key, const TArray<FString>& Values, bool bAsList);
    // False when the key has no value.
    bool RemoveKey(const FString& Section, const FString& Key);
    // Removes every key of the section; false when there is no such section.
    bool EmptySection(const FString& Section);

    // Writes the user layer (the keys set in it whose values differ from the
    // defaults layer) atomically; false when the file could not be written.
    bool Write();

private:
    struct FUserKey
    {
        TArray<FString> Values;
        // Written as a list (clear, then add each) instead of Key=Value.
        bool bAsList = false;
    };
    using FUserSection = TMap<FString, FUserKey>;

    // Applies a file's lines to Target; answers the keys each section touched
    // (true for list operations) so that the user layer can record them.
    static TMap<FString, TMap<FString, bool>> ApplyFile(const FString& Filename, TMap<FString, FConfigSection>& Target);
    void RecordUserKey(const FString& Section, const FString& Key, bool bAsList);

    FString DefaultFilename;
    FString UserFilename;
    TMap<FString, FConfigSection> DefaultSections;
    TMap<FString, FConfigSection> Sections;
    TMap<FString, FUserSection> UserLayer;
    bool bDirty = false;
};
