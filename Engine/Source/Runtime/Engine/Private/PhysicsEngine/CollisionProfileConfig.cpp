// UCollisionProfile's config side: the game's channel names and profiles.

#include "Engine/CollisionProfile.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/TextNesting.h"

DEFINE_LOG_CATEGORY_STATIC(LogCollisionProfile, Log, All);

namespace
{
const TCHAR* const ProfileSection = TEXT("/Script/Engine.CollisionProfile");

// The index in this list is the channel's ECollisionChannel value: FindChannelByName casts it to
// the enum and GetChannelName indexes by the channel. The order must therefore follow the enum.
const TCHAR* const EngineChannelNames[] = {
    TEXT("WorldStatic"), TEXT("WorldDynamic"), TEXT("Pawn"),        TEXT("Visibility"),
    TEXT("Camera"),      TEXT("PhysicsBody"),  TEXT("Vehicle"),     TEXT("Destructible"),
};

// Trims the text and removes one pair of surrounding quotes. Spaces inside the quotes stay, and a
// single quote character is returned as it is, since the length test asks for two.
FString Unquote(const FString& Text)
{
    FString Result = Text.TrimStartAndEnd();
    if (Result.Len() >= 2 && Result[0] == TEXT('"') && Result[Result.Len() - 1] == TEXT('"'))
    {
        Result = Result.Mid(1, Result.Len() - 2);
    }
    return Result;
}

// "(A=1,B=(x),C="t")" -> the top-level parts "A=1", "B=(x)", "C="t"", kept whole inside quotes and parentheses.
bool SplitParenthesised(const FString& Text, TArray<FString>& OutParts)
{
    OutParts.Reset();
    const FString Trimmed = Text.TrimStartAndEnd();
    if (Trimmed.Len() < 2 || Trimmed[0] != TEXT('(') || Trimmed[Trimmed.Len() - 1] != TEXT(')'))
    {
        return false;
    }
    FTextNesting Nesting;
    FString Current;
    // The bounds leave out the outer parentheses, so a comma between fields counts as top level
    // while the one in "B=(x,y)" does not.
    for (int32 Index = 1; Index < Trimmed.Len() - 1; ++Index)
    {
        const TCHAR Char = Trimmed[Index];
        Nesting.Step(Char);
        if (Nesting.IsTopLevel() && Char == TEXT(','))
        {
            OutParts.Add(Current.TrimStartAndEnd());
            Current.Reset();
            continue;
        }
        Current.AppendChar(Char);
    }
    // A quote or parenthesis left open fails the whole text. OutParts may already hold parts by
    // then, so it should be used only after a true result.
    if (!Nesting.IsTopLevel())
    {
        return false;
    }
    // The last part has no comma after it and is added here. "()" or a trailing comma gives no
    // empty part, but "(A=1,,B=2)" does keep one in the middle, which ParseFields then rejects for
    // having no "=".
    if (!Current.TrimStartAndEnd().IsEmpty())
    {
        OutParts.Add(Current.TrimStartAndEnd());
    }
    return true;
}

// The "Key=Value" fields of a parenthesised struct text; false when it is not one.
bool ParseFields(const FString& Text, TMap<FString, FString>& OutFields)
{
    OutFields.Reset();
    TArray<FString> Parts;
    if (!SplitParenthesised(Text, Parts))
    {
        return false;
    }
    for (const FString& Part : Parts)
    {
        FString Key;
        FString Value;
        // The split is at the first "=", so a value may contain more of them, as the nested list
        // in "CustomResponses=((Channel=Pawn))" does.
        if (!Part.Split(TEXT("="), &Key, &Value))
        {
            return false;
        }
        // When a key is repeated, the later value replaces the earlier one.
        OutFields.Add(Key.TrimStartAndEnd(), Value.TrimStartAndEnd());
    }
    return true;
}

// OutResponse is written only on a match, so a caller can set its default first and keep it when
// the text is unknown.
bool ParseResponse(const FString& Text, ECollisionResponse& OutResponse)
{
    const FString Name = Unquote(Text);
    const ECollisionResponse Responses[] = {ECR_Ignore, ECR_Overlap, ECR_Block};
    const TCHAR* const Names[] = {TEXT("ECR_Ignore"), TEXT("ECR_Overlap"), TEXT("ECR_Block")};
    for (int32 Index = 0; Index < 3; ++Index)
    {
        // With or without the "ECR_" prefix.
        if (Name.Equals(Names[Index], ESearchCase::IgnoreCase)
            || Name.Equals(Names[Index] + 4, ESearchCase::IgnoreCase))
        {
            OutResponse = Responses[Index];
            return true;
        }
    }
    return false;
}

// Accepts a mode's full name in either case, with or without quotes. As in ParseResponse, the
// output keeps the caller's value on failure.
bool ParseCollisionEnabled(const FString& Text, ECollisionEnabled::Type& OutEnabled)
{
    const FString Name = Unquote(Text);
    const ECollisionEnabled::Type Modes[] = {ECollisionEnabled::NoCollision, ECollisionEnabled::QueryOnly,
                                             ECollisionEnabled::PhysicsOnly, ECollisionEnabled::QueryAndPhysics};
    const TCHAR* const Names[] = {TEXT("NoCollision"), TEXT("QueryOnly"), TEXT("PhysicsOnly"), TEXT("QueryAndPhysics")};
    for (int32 Index = 0; Index < 4; ++Index)
    {
        if (Name.Equals(Names[Index], ESearchCase::IgnoreCase))
        {
            OutEnabled = Modes[Index];
            return true;
        }
    }
    return false;
}

// The channel an entry's "Channel" field names; false when the field is missing or names no channel.
bool FindChannelField(const UCollisionProfile& Profile, const TMap<FString, FString>& Fields,
                      ECollisionChannel& OutChannel)
{
    const FString* ChannelText = Fields.Find(TEXT("Channel"));
    return ChannelText != nullptr && Profile.FindChannelByName(FName(*Unquote(*ChannelText)), OutChannel);
}
}

bool UCollisionProfile::FindChannelByName(FName ChannelName, ECollisionChannel& OutChannel) const
{
    // Configured names come first, so a game's name wins over an engine name spelled the same.
    // This lookup uses the name as given; "ECC_" is taken off only for the built-in names below.
    if (const TEnumAsByte<ECollisionChannel>* Found = ConfiguredChannelNames.Find(ChannelName))
    {
        OutChannel = *Found;
        return true;
    }
    FString Name = ChannelName.ToString();
    Name.RemoveFromStart(TEXT("ECC_"));
    for (int32 Index = 0; Index < static_cast<int32>(UE_ARRAY_COUNT(EngineChannelNames)); ++Index)
    {
        if (Name.Equals(EngineChannelNames[Index], ESearchCase::IgnoreCase))
        {
            OutChannel = static_cast<ECollisionChannel>(Index);
            return true;
        }
    }
    // "EngineTraceChannel1".."6", "GameTraceChannel1".."18".
    const struct
    {
        const TCHAR* Prefix;
        ECollisionChannel First;
        int32 Count;
    } Ranges[] = {
        {TEXT("EngineTraceChannel"), ECC_EngineTraceChannel1, 6},
        {TEXT("GameTraceChannel"), ECC_GameTraceChannel1, 18},
    };
    for (const auto& Range : Ranges)
    {
        if (Name.StartsWith(Range.Prefix))
        {
            // "GameTraceChannel3" gives 3 and so the third channel from First. Text without a
            // number gives 0 from Atoi, which the range test refuses, just as it refuses 19.
            const int32 Number = FCString::Atoi(*Name.RightChop(FCString::Strlen(Range.Prefix)));
            if (Number >= 1 && Number <= Range.Count)
            {
                OutChannel = static_cast<ECollisionChannel>(Range.First + Number - 1);
                return true;
            }
        }
    }
    return false;
}

FName UCollisionProfile::GetChannelName(ECollisionChannel Channel) const
{
    // The map is keyed by name, so finding a name by channel means walking it. Should two names
    // share a channel, the first one met is returned.
    for (const TPair<FName, TEnumAsByte<ECollisionChannel>>& Entry : ConfiguredChannelNames)
    {
        if (Entry.Value == Channel)
        {
            return Entry.Key;
        }
    }
    if (Channel >= 0 && Channel < static_cast<int32>(UE_ARRAY_COUNT(EngineChannelNames)))
    {
        return FName(EngineChannelNames[Channel]);
    }
    // A trace channel that the config gives no name ends here, although FindChannelByName accepts
    // its numbered name.
    return NAME_None;
}

void UCollisionProfile::LoadProfileConfig(const FString& ConfigFilename)
{
    if (GConfig == nullptr)
    {
        return;
    }
    // Channel names and default responses start afresh, so those of an earlier load do not mix
    // with this one. The channel entries must be read before the profiles, which look up these
    // names and copy these responses.
    ConfiguredChannelNames.Reset();
    DefaultResponses = FCollisionResponseContainer();
    TArray<FString> Lines;
    GConfig->GetArray(ProfileSection, TEXT("DefaultChannelResponses"), Lines, ConfigFilename);
    for (const FString& Line : Lines)
    {
        TMap<FString, FString> Fields;
        ECollisionChannel Channel = ECC_MAX;
        ECollisionResponse Response = ECR_Block;
        const FString* NameText = nullptr;
        // Only channels from ECC_EngineTraceChannel1 on can be named by the config; the eight
        // before it keep their engine names. NameText is assigned inside the condition, so it is
        // not null once the entry gets past it.
        if (!ParseFields(Line, Fields) || !FindChannelField(*this, Fields, Channel) || Channel < ECC_EngineTraceChannel1
            || (NameText = Fields.Find(TEXT("Name"))) == nullptr)
        {
            UE_LOG(LogCollisionProfile, Warning, TEXT("Skipped the channel entry %s"), *Line);
            continue;
        }
        if (const FString* ResponseText = Fields.Find(TEXT("DefaultResponse")))
        {
            // The result can be ignored: a missing or unknown response leaves ECR_Block.
            ParseResponse(*ResponseText, Response);
        }
        // For example, (Channel=ECC_GameTraceChannel1,DefaultResponse=ECR_Ignore,Name="Weapon")
        // makes "Weapon" a name of the first game channel, which profiles then ignore unless they
        // say otherwise.
        ConfiguredChannelNames.Add(FName(*Unquote(*NameText)), Channel);
        DefaultResponses.SetResponse(Channel, Response);
    }

    GConfig->GetArray(ProfileSection, TEXT("Profiles"), Lines, ConfigFilename);
    for (const FString& Line : Lines)
    {
        TMap<FString, FString> Fields;
        const FString* NameText = nullptr;
        if (!ParseFields(Line, Fields) || (NameText = Fields.Find(TEXT("Name"))) == nullptr)
        {
            UE_LOG(LogCollisionProfile, Warning, TEXT("Skipped the profile entry %s"), *Line);
            continue;
        }
        FCollisionResponseTemplate Profile;
        Profile.Name = FName(*Unquote(*NameText));
        // Each profile starts from the defaults, so its entry has to list only the channels where
        // it differs.
        Profile.ResponseToChannels = DefaultResponses;
        // QueryAndPhysics holds when the field is missing and also when its text is unknown; only
        // the second case is logged.
        ECollisionEnabled::Type Enabled = ECollisionEnabled::QueryAndPhysics;
        if (const FString* EnabledText = Fields.Find(TEXT("CollisionEnabled")); EnabledText != nullptr
            && !ParseCollisionEnabled(*EnabledText, Enabled))
        {
            UE_LOG(LogCollisionProfile, Warning, TEXT("Profile %s: unknown collision mode %s"), **NameText,
                   **EnabledText);
        }
        Profile.CollisionEnabled = Enabled;
        // Works like the mode above: a missing or unknown object type leaves ECC_WorldStatic, with
        // a warning just for the unknown one.
        ECollisionChannel ObjectType = ECC_WorldStatic;
        if (const FString* TypeText = Fields.Find(TEXT("ObjectTypeName")); TypeText != nullptr
            && !FindChannelByName(FName(*Unquote(*TypeText)), ObjectType))
        {
            UE_LOG(LogCollisionProfile, Warning, TEXT("Profile %s: unknown object type %s"), **NameText, **TypeText);
        }
        Profile.ObjectType = ObjectType;
        TArray<FString> Customs;
        if (const FString* CustomText = Fields.Find(TEXT("CustomResponses")))
        {
            // Text that is not in parentheses leaves Customs empty, and the profile then keeps the
            // default responses.
            SplitParenthesised(*CustomText, Customs);
        }
        for (const FString& Custom : Customs)
        {
            TMap<FString, FString> CustomFields;
            ECollisionChannel Channel = ECC_MAX;
            ECollisionResponse Response = ECR_Block;
            const FString* ResponseText = nullptr;
            // A missing Response means ECR_Block, but an unknown one drops the entry, unlike in
            // the channel entries above, where the default is used instead.
            if (!ParseFields(Custom, CustomFields) || !FindChannelField(*this, CustomFields, Channel)
                || ((ResponseText = CustomFields.Find(TEXT("Response"))) != nullptr
                    && !ParseResponse(*ResponseText, Response)))
            {
                UE_LOG(LogCollisionProfile, Warning, TEXT("Profile %s: skipped the response %s"), **NameText, *Custom);
                continue;
            }
            // Overwrites the default copied in above; when a channel is listed twice, the later
            // entry counts.
            Profile.ResponseToChannels.SetResponse(Channel, Response);
        }
        // The profile is added even if some of its fields were skipped, so one bad field does not
        // lose the rest.
        AddProfile(Profile);
    }
}
