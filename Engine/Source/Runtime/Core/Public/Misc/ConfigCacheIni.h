#pragma once

// The game's configuration: ini files read from the game folder's Config/
// (Default<Name>.ini) with the user's layer on top, read from and written to
// GameSavedDir() + "Config/Linux/<Name>.ini". A file is named by the path of
// its user layer; GEngineIni, GGameIni, GInputIni and GGameUserSettingsIni hold
// those names for the four standard files.
//
// Section names ("/Script/Velquin.VQGameInstance") and keys are looked up
// without regard to letter case; values keep their spelling. For the line
// syntax (array keys +Key=, -Key=, .Key=, !Key=, quotes, comments) see
// Private/Misc/ConfigFile.h. A malformed line is reported (LogConfig warning
// "file:line: ...") and skipped.
//
// Getters answer whether the key was found and leave the output untouched
// when it was not. Setters change the cache and the user layer; Flush writes
// the user layer (only keys whose values differ from the defaults layer),
// replacing the file atomically.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/String.h"
#include "Internationalization/Text.h"
#include "Logging/LogMacros.h"
#include "Templates/UniquePtr.h"

// Reports of the configuration files: malformed lines, refused values, failed writes.
DECLARE_LOG_CATEGORY_EXTERN(LogConfig, Log, All);

class FConfigFile;

class FConfigCacheIni
{
public:
    FConfigCacheIni();
    ~FConfigCacheIni();
    FConfigCacheIni(const FConfigCacheIni&) = delete;
    FConfigCacheIni& operator=(const FConfigCacheIni&) = delete;

    // Makes a new GConfig (deleting any earlier one, unflushed) and loads Engine,
    // Game, Input and GameUserSettings from the folders FPaths names now.
    static void InitializeConfigSystem();
    // Deletes GConfig without flushing and empties the file-name globals.
    static void ShutdownConfigSystem();

    // Loads (again) GameConfigDir()/Default<BaseName>.ini under the user layer
    // GameSavedDir()/Config/Linux/<BaseName>.ini; answers the file's name.
    FString LoadLayeredFile(const TCHAR* BaseName);

    bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const;
    bool GetText(const TCHAR* Section, const TCHAR* Key, FText& Value, const FString& Filename) const;
    // FCString::Atoi / Atof / Atod of the value.
    bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const;
    bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const;
    bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const;
    // FParse::ToBool of the value: "True", "true", "yes", "on" and non-zero numbers are true.
    bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const;
    // Replaces Out with every value of the key (emptied when there is none); answers their number.
    int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Out, const FString& Filename) const;
    // Replaces Result with the section's "Key=Value" pairs, one for each value; false when there is no such section.
    bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename) const;
    // Replaces OutSectionNames; false when the file is not loaded.
    bool GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames) const;

    // A file that is not loaded is made (without defaults layer) and written to
    // Filename. A section, key or value that an ini line cannot hold (line
    // breaks; "=" in a key) is reported and not set.
    void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
    void SetText(const TCHAR* Section, const TCHAR* Key, const FText& Value, const FString& Filename);
    void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
    // Written with FString::SanitizeFloat.
    void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
    // Written as "True" or "False".
    void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
    void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename);
    bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
    bool EmptySection(const TCHAR* Section, const FString& Filename);

    // Writes the changed user layers (every file, or only Filename when given);
    // bRemoveFromCache then forgets the written files. False when a write failed.
    bool Flush(bool bRemoveFromCache = false, const FString& Filename = FString());

private:
    FConfigFile* FindFile(const FString& Filename) const;
    FConfigFile& FindOrAddFile(const FString& Filename);
    const TArray<FString>* FindValues(const TCHAR* Section, const TCHAR* Key, const FString& Filename) const;
    void SetValues(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, bool bAsList,
                   const FString& Filename);

    TMap<FString, TUniquePtr<FConfigFile>> Files;
};

// The configuration of the running game; null before InitializeConfigSystem.
extern FConfigCacheIni* GConfig;

extern FString GEngineIni;
extern FString GGameIni;
extern FString GInputIni;
extern FString GGameUserSettingsIni;
