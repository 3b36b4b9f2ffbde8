#pragma once

// FURL: a travel address, "[Host[:Port]/]Map[#Portal][?Key=Value][?Flag]...".
// The map is a package path ("/Game/Maps/MainMenu"); options are kept in the
// order written, as "Key=Value" or "Flag" texts.

#include "CoreMinimal.h"

// How a travel address relates to the one in use.
enum ETravelType
{
    // Everything comes from the new address.
    TRAVEL_Absolute,
    // Host and port are kept; the rest comes from the new address.
    TRAVEL_Partial,
    // Host, port, map, portal and options are kept; what the new address names replaces them.
    TRAVEL_Relative,
};

struct FURL
{
    // The port a host without one is reached on.
    static constexpr int32 DefaultPort = 7777;

    FString Host;
    int32 Port = DefaultPort;
    FString Map;
    FString Portal;
    TArray<FString> Op;
    // False when the text could not be read (a malformed port).
    bool bValid = true;

    FURL() = default;
    // The address Text with nothing kept from another.
    explicit FURL(const TCHAR* Text);
    // Reads Text against Base as the travel type says (Base may be null: absolute).
    FURL(const FURL* Base, const TCHAR* Text, ETravelType Type);

    bool IsValid() const { return bValid; }
    bool HasMap() const { return !Map.IsEmpty(); }
    bool IsLocal() const { return Host.IsEmpty(); }

    // Whether an option "Test" or "Test=..." is present (case ignored).
    bool HasOption(const TCHAR* Test) const;
    // The value of the first option that starts with Match ("Game="), or Default when there is none.
    const TCHAR* GetOption(const TCHAR* Match, const TCHAR* Default) const;
    // Adds "Key=Value" or "Flag"; an option with the same key is replaced in place.
    void AddOption(const TCHAR* Option);
    // Removes every option with this key.
    void RemoveOption(const TCHAR* Key);
    // "?Key=Value?Flag": the options as one text, as game modes receive them.
    FString OptionsString() const;

    // The address as text; reading it back gives an equal address.
    FString ToString() const;

    bool operator==(const FURL& Other) const;

private:
    void Parse(const FString& Text);
};
