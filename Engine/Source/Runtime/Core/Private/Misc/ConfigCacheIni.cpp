/*
 * Holds the loaded configuration files in one cache and gives typed access to their values.
 * Startup creates the cache and loads four layered files; the user file name that each load
 * returns is both the key in Files and the Filename that callers hand to the getters and setters.
 * Reads look up a file's text and convert it, while writes turn the value into text and pass it to
 * the FConfigFile. Changes stay in memory until Flush writes them.
 */
#include "Misc/ConfigCacheIni.h"

#include "Misc/ConfigFile.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY(LogConfig);

// Refers to the cache that ConfigSystem() owns; null before InitializeConfigSystem and again after
// ShutdownConfigSystem.
FConfigCacheIni* GConfig = nullptr;

// These four names hold the user file paths under which the files are cached, and are empty until
// the config system is initialized.
FString GEngineIni;
FString GGameIni;
FString GInputIni;
FString GGameUserSettingsIni;

namespace
{
// The folder below GameSavedDir()/Config/ that holds this platform's user layer.
constexpr const TCHAR* UserLayerPlatform = TEXT("Linux");

// The sole owner of the cache. Being a function-local static, it is constructed on first use and
// so does not depend on the order of static initialization.
TUniquePtr<FConfigCacheIni>& ConfigSystem()
{
    static TUniquePtr<FConfigCacheIni> Instance;
    return Instance;
}

// Reads the key's text as GetString does and stores its conversion in Value; false, leaving Value, when the key
// is not there.
template <typename ValueType, typename ConvertType>
bool GetConverted(const FConfigCacheIni& Config, const TCHAR* Section, const TCHAR* Key, const FString& Filename,
                  ValueType& Value, const ConvertType& Convert)
{
    FString Text;
    if (!Config.GetString(Section, Key, Text, Filename))
    {
        return false;
    }
    Value = Convert(MoveTemp(Text));
    return true;
}
}

FConfigCacheIni::FConfigCacheIni() = default;

FConfigCacheIni::~FConfigCacheIni() = default;

// A second call replaces the cache and reads the files again, which drops changes that were not
// flushed and leaves older pointers to the cache dangling.
void FConfigCacheIni::InitializeConfigSystem()
{
    ConfigSystem() = TUniquePtr<FConfigCacheIni>(new FConfigCacheIni);
    // This has to come before the loads below, because they go through GConfig.
    GConfig = ConfigSystem().Get();
    GEngineIni = GConfig->LoadLayeredFile(TEXT("Engine"));
    GGameIni = GConfig->LoadLayeredFile(TEXT("Game"));
    GInputIni = GConfig->LoadLayeredFile(TEXT("Input"));
    GGameUserSettingsIni = GConfig->LoadLayeredFile(TEXT("GameUserSettings"));
}

// Nothing is written here, so changes must be flushed beforehand or they are lost with the cache.
void FConfigCacheIni::ShutdownConfigSystem()
{
    GConfig = nullptr;
    ConfigSystem() = nullptr;
    GEngineIni.Empty();
    GGameIni.Empty();
    GInputIni.Empty();
    GGameUserSettingsIni.Empty();
}

// For "Engine" this pairs DefaultEngine.ini in the game's config folder with
// Config/Linux/Engine.ini in the saved folder. The user path is returned because it is the key the
// file is stored under.
FString FConfigCacheIni::LoadLayeredFile(const TCHAR* BaseName)
{
    // The parts are joined as plain text, so GameConfigDir() has to end with a path separator.
    const FString DefaultFilename = FPaths::GameConfigDir() + TEXT("Default") + BaseName + TEXT(".ini");
    const FString UserFilename =
        FPaths::Combine(FPaths::GameSavedDir(), TEXT("Config"), UserLayerPlatform, FString(BaseName) + TEXT(".ini"));
    TUniquePtr<FConfigFile> File(new FConfigFile(DefaultFilename, UserFilename));
    File->Load();
    Files.Add(UserFilename, MoveTemp(File));
    return UserFilename;
}

// A key with several values answers with the first: for a list of A and B, Value becomes A. When
// the key is not there, Value keeps what it held, so callers can preset a fallback.
bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const
{
    const TArray<FString>* Values = FindValues(Section, Key, Filename);
    if (Values == nullptr || Values->IsEmpty())
    {
        return false;
    }
    Value = (*Values)[0];
    return true;
}

bool FConfigCacheIni::GetText(const TCHAR* Section, const TCHAR* Key, FText& Value, const FString& Filename) const
{
    return GetConverted(*this, Section, Key, Filename, Value,
                        [](FString&& Text) { return FText::FromString(MoveTemp(Text)); });
}

// The result only tells whether the key exists. The conversion reports no failure, so text that is
// not a number still answers true.
bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const
{
    return GetConverted(*this, Section, Key, Filename, Value,
                        [](const FString& Text) { return FCString::Atoi(*Text); });
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const
{
    return GetConverted(*this, Section, Key, Filename, Value,
                        [](const FString& Text) { return FCString::Atof(*Text); });
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const
{
    return GetConverted(*this, Section, Key, Filename, Value,
                        [](const FString& Text) { return FCString::Atod(*Text); });
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const
{
    return GetConverted(*this, Section, Key, Filename, Value,
                        [](const FString& Text) { return FParse::ToBool(*Text); });
}

// Out is overwritten in any case: when the key is not there it ends up empty and the result is 0.
int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Out,
                                const FString& Filename) const
{
    const TArray<FString>* Values = FindValues(Section, Key, Filename);
    Out = Values != nullptr ? *Values : TArray<FString>();
    return Out.Num();
}

// A list yields one entry per value, so Key with A and B gives Key=A and Key=B. Result is
// untouched when the section is unknown, but a section whose keys were all removed still answers
// true with an empty Result.
bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename) const
{
    const FConfigFile* File = FindFile(Filename);
    const FConfigSection* Found = File != nullptr ? File->FindSection(FString(Section)) : nullptr;
    if (Found == nullptr)
    {
        return false;
    }
    Result.Reset();
    for (const auto& Entry : *Found)
    {
        for (const FString& Value : Entry.Value)
        {
            Result.Add(Entry.Key + TEXT("=") + Value);
        }
    }
    return true;
}

bool FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames) const
{
    const FConfigFile* File = FindFile(Filename);
    if (File == nullptr)
    {
        return false;
    }
    File->GetSectionNames(OutSectionNames);
    return true;
}

// Passing false for bAsList has the value written as a plain Key=Value line, which replaces
// whatever list the defaults hold.
void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
    SetValues(Section, Key, {FString(Value)}, false, Filename);
}

void FConfigCacheIni::SetText(const TCHAR* Section, const TCHAR* Key, const FText& Value, const FString& Filename)
{
    SetValues(Section, Key, {Value.ToString()}, false, Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
    SetValues(Section, Key, {FString::FromInt(Value)}, false, Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
    SetValues(Section, Key, {FString::SanitizeFloat(Value)}, false, Filename);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
    SetValues(Section, Key, {FString(Value ? TEXT("True") : TEXT("False"))}, false, Filename);
}

// Passing true keeps even a one-element array in list form when written; an empty array removes
// the key.
void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values,
                               const FString& Filename)
{
    SetValues(Section, Key, Values, true, Filename);
}

// Looks the file up without adding it, so removing from a file that is not cached answers false
// and loads nothing.
bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
    FConfigFile* File = FindFile(Filename);
    return File != nullptr && File->RemoveKey(FString(Section), FString(Key));
}

bool FConfigCacheIni::EmptySection(const TCHAR* Section, const FString& Filename)
{
    FConfigFile* File = FindFile(Filename);
    return File != nullptr && File->EmptySection(FString(Section));
}

// An empty Filename selects the whole cache. The result is false only when a write failed, so a
// name that matches no file also gives true.
bool FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
    bool bAllWritten = true;
    TArray<FString> Written;
    for (const auto& Entry : Files)
    {
        if (!Filename.IsEmpty() && Entry.Key != Filename)
        {
            continue;
        }
        // A file that could not be written stays out of Written, so bRemoveFromCache does not
        // discard its unsaved changes. Files without changes skip the write but still count as
        // done.
        if (Entry.Value->IsDirty() && !Entry.Value->Write())
        {
            bAllWritten = false;
            continue;
        }
        Written.Add(Entry.Key);
    }
    // Removal waits until the loop over Files has ended, because taking entries out during the
    // iteration would disturb it.
    if (bRemoveFromCache)
    {
        for (const FString& Name : Written)
        {
            Files.Remove(Name);
        }
    }
    return bAllWritten;
}

FConfigFile* FConfigCacheIni::FindFile(const FString& Filename) const
{
    const TUniquePtr<FConfigFile>* File = Files.Find(Filename);
    return File != nullptr ? File->Get() : nullptr;
}

// Lets setters address a file that startup did not load. It gets no defaults layer, and its
// existing content is read first so that a later write keeps the keys already there.
FConfigFile& FConfigCacheIni::FindOrAddFile(const FString& Filename)
{
    if (FConfigFile* Existing = FindFile(Filename))
    {
        return *Existing;
    }
    TUniquePtr<FConfigFile> File(new FConfigFile(FString(), Filename));
    File->Load();
    // Taken before the pointer moves into the map; the move hands over ownership, while the
    // FConfigFile itself stays at the same address.
    FConfigFile& Added = *File;
    Files.Add(Filename, MoveTemp(File));
    return Added;
}

// The result points into the file's own storage, so it must not be kept across a change to that
// file or its removal from the cache.
const TArray<FString>* FConfigCacheIni::FindValues(const TCHAR* Section, const TCHAR* Key,
                                                   const FString& Filename) const
{
    const FConfigFile* File = FindFile(Filename);
    return File != nullptr ? File->FindValues(FString(Section), FString(Key)) : nullptr;
}

// Adds the file when it is not cached yet. A refusal by FConfigFile::SetValues is not passed on
// and shows only in the log.
void FConfigCacheIni::SetValues(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, bool bAsList,
                                const FString& Filename)
{
    FindOrAddFile(Filename).SetValues(FString(Section), FString(Key), Values, bAsList);
}
