/*
 * Builds a travel URL of host, port, map, portal and options from text, and turns it back into
 * text. The constructors copy what the travel type inherits from a base URL, then Parse overwrites
 * the parts the text names, so an absent part keeps its inherited or default value. Options are
 * kept as whole strings in Op, and AddOption holds them to one entry per key.
 */
#include "Engine/URL.h"

namespace
{
// The key of an option: the text before its '='.
FString OptionKey(const FString& Option)
{
    FString Key;
    // An option without '=' is its own key: "Name=Bob" gives "Name", "listen" gives "listen".
    return Option.Split(TEXT("="), &Key, nullptr) ? Key : Option;
}

bool IsDigits(const FString& Text)
{
    if (Text.IsEmpty())
    {
        return false;
    }
    for (TCHAR Char : Text)
    {
        if (Char < TEXT('0') || Char > TEXT('9'))
        {
            return false;
        }
    }
    return true;
}

// "127.0.0.1": digits and dots only, with at least one dot.
bool IsDottedAddress(const FString& Text)
{
    // Text of dots alone fails too, since nothing is left once they are removed and IsDigits
    // refuses empty text.
    return Text.Contains(TEXT(".")) && IsDigits(Text.Replace(TEXT("."), TEXT("")));
}
}

FURL::FURL(const TCHAR* Text)
    : FURL(nullptr, Text, TRAVEL_Absolute)
{
}

FURL::FURL(const FURL* Base, const TCHAR* Text, ETravelType Type)
{
    if (Base != nullptr && Type != TRAVEL_Absolute)
    {
        // Any type but absolute keeps the server; a relative one also keeps map, portal and
        // options, which Parse then merges with the new text.
        Host = Base->Host;
        Port = Base->Port;
        if (Type == TRAVEL_Relative)
        {
            Map = Base->Map;
            Portal = Base->Portal;
            Op = Base->Op;
        }
    }
    Parse(FString(Text != nullptr ? Text : TEXT("")).TrimStartAndEnd());
}

void FURL::Parse(const FString& Text)
{
    // Options: everything after the first '?'.
    FString Address = Text;
    FString OptionText;
    Text.Split(TEXT("?"), &Address, &OptionText);
    if (!OptionText.IsEmpty() || Text.Contains(TEXT("?")))
    {
        TArray<FString> Options;
        OptionText.ParseIntoArray(Options, TEXT("?"), true);
        for (const FString& Option : Options)
        {
            // AddOption replaces an option with the same key, so new text overrides inherited
            // options and the last duplicate wins.
            AddOption(*Option);
        }
    }

    // Portal: after '#' in the address part.
    FString NewPortal;
    if (Address.Split(TEXT("#"), &Address, &NewPortal))
    {
        // A bare '#' clears an inherited portal, while text without '#' leaves it alone.
        Portal = NewPortal;
    }

    // Host: "host:port" or a dotted address, ending at the first '/'.
    if (!Address.IsEmpty() && !Address.StartsWith(TEXT("/")))
    {
        FString HostPart = Address;
        FString MapPart;
        Address.Split(TEXT("/"), &HostPart, &MapPart);
        FString PortText;
        if (HostPart.Split(TEXT(":"), &HostPart, &PortText))
        {
            // At most five digits reach Atoi, so the number cannot overflow; anything else becomes
            // 0, which the range check rejects.
            const int32 NewPort = IsDigits(PortText) && PortText.Len() <= 5 ? FCString::Atoi(*PortText) : 0;
            bValid = !HostPart.IsEmpty() && NewPort > 0 && NewPort <= 65535;
            Host = HostPart;
            Port = bValid ? NewPort : DefaultPort;
            Address = MapPart.IsEmpty() ? FString() : TEXT("/") + MapPart;
        }
        else if (IsDottedAddress(HostPart))
        {
            Host = HostPart;
            Port = DefaultPort;
            Address = MapPart.IsEmpty() ? FString() : TEXT("/") + MapPart;
        }
    }

    if (!Address.IsEmpty())
    {
        Map = Address;
    }
}

bool FURL::HasOption(const TCHAR* Test) const
{
    const FString Wanted(Test);
    for (const FString& Option : Op)
    {
        if (OptionKey(Option) == Wanted)
        {
            return true;
        }
    }
    return false;
}

const TCHAR* FURL::GetOption(const TCHAR* Match, const TCHAR* Default) const
{
    const int32 MatchLen = FCString::Strlen(Match);
    for (const FString& Option : Op)
    {
        // Match is a prefix, not a key: for "Name=Bob", "Name=" yields "Bob" and "Name" yields
        // "=Bob". The result points into the stored option, so it must not outlive a change to Op.
        if (MatchLen > 0 && Option.StartsWith(Match))
        {
            return *Option + MatchLen;
        }
    }
    return Default;
}

void FURL::AddOption(const TCHAR* Option)
{
    const FString NewOption = FString(Option).TrimStartAndEnd();
    if (NewOption.IsEmpty())
    {
        return;
    }
    const FString Key = OptionKey(NewOption);
    for (FString& Existing : Op)
    {
        if (OptionKey(Existing) == Key)
        {
            Existing = NewOption;
            return;
        }
    }
    Op.Add(NewOption);
}

void FURL::RemoveOption(const TCHAR* Key)
{
    const FString Wanted(Key);
    // Backwards, so that removing an entry does not shift one still to be checked.
    for (int32 Index = Op.Num() - 1; Index >= 0; --Index)
    {
        if (OptionKey(Op[Index]) == Wanted)
        {
            Op.RemoveAt(Index);
        }
    }
}

FString FURL::OptionsString() const
{
    FString Result;
    for (const FString& Option : Op)
    {
        Result += TEXT("?");
        Result += Option;
    }
    return Result;
}

FString FURL::ToString() const
{
    FString Result;
    if (!Host.IsEmpty())
    {
        Result = Host;
        // The port is left out when it is the default.
        if (Port != DefaultPort)
        {
            Result += FString::Printf(TEXT(":%d"), Port);
        }
    }
    if (!Host.IsEmpty() && !Map.IsEmpty() && !Map.StartsWith(TEXT("/")))
    {
        Result += TEXT("/");
    }
    Result += Map;
    if (!Portal.IsEmpty())
    {
        Result += TEXT("#");
        Result += Portal;
    }
    Result += OptionsString();
    return Result;
}

bool FURL::operator==(const FURL& Other) const
{
    if (Host != Other.Host || Port != Other.Port || Map != Other.Map || Portal != Other.Portal
        || Op.Num() != Other.Op.Num())
    {
        return false;
    }
    // The order of options counts: the same options added in another order compare unequal.
    for (int32 Index = 0; Index < Op.Num(); ++Index)
    {
        if (Op[Index] != Other.Op[Index])
        {
            return false;
        }
    }
    return true;
}
