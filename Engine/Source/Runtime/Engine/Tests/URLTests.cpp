/*
 * Parses literal texts with FURL and compares the resulting parts as UTF-8 std::string values,
 * which GoogleTest can compare and print. One table of cases feeds two tests: the parameterised
 * one checks each parsed part against its row, and the round-trip one parses the ToString output
 * of the valid rows again. The other tests build their own URLs to check option lookup, option
 * editing and how a new text combines with a base URL under each travel type.
 */
#include "Containers/StringConv.h"
#include "Engine/URL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string U8(const FString& Text)
{
    return FStringConv::ToUtf8(Text);
}

std::vector<std::string> Options(const FURL& Url)
{
    std::vector<std::string> Result;
    for (const FString& Option : Url.Op)
    {
        Result.push_back(U8(Option));
    }
    return Result;
}

// One text and the parts it must parse into. The literals are char16_t, and the tests cast them to
// TCHAR, which relies on TCHAR being a 16-bit unit.
struct FUrlCase
{
    const char16_t* Text;
    const char* Map;
    std::vector<std::string> Op;
    const char* Portal;
    const char* Host;
    int32 Port;
    // A row with false still states its parts: "server:70000" keeps the host "server" and falls
    // back to the default port.
    bool bValid;
};

const FUrlCase UrlCases[] = {
    {u"/Game/Maps/MainMenu", "/Game/Maps/MainMenu", {}, "", "", FURL::DefaultPort, true},
    {u"/Game/Maps/DynamicLevel?DynamicLevelFile=Levels/A.map", "/Game/Maps/DynamicLevel",
     {"DynamicLevelFile=Levels/A.map"}, "", "", FURL::DefaultPort, true},
    {u"/Game/Maps/Arena?game=/Script/Velquin.VQInGameMode?listen?Name=Pilot One", "/Game/Maps/Arena",
     {"game=/Script/Velquin.VQInGameMode", "listen", "Name=Pilot One"}, "", "", FURL::DefaultPort, true},
    {u"/Game/Maps/Arena#SpawnB", "/Game/Maps/Arena", {}, "SpawnB", "", FURL::DefaultPort, true},
    {u"/Game/Maps/Arena#SpawnB?listen", "/Game/Maps/Arena", {"listen"}, "SpawnB", "", FURL::DefaultPort, true},
    {u"", "", {}, "", "", FURL::DefaultPort, true},
    {u"   ", "", {}, "", "", FURL::DefaultPort, true},
    {u"?game=Foo?Flag", "", {"game=Foo", "Flag"}, "", "", FURL::DefaultPort, true},
    {u"?", "", {}, "", "", FURL::DefaultPort, true},
    {u"/Game/Maps/A??Key=1?", "/Game/Maps/A", {"Key=1"}, "", "", FURL::DefaultPort, true},
    {u"/Game/Maps/A?Key=1?key=2", "/Game/Maps/A", {"key=2"}, "", "", FURL::DefaultPort, true},
    {u"/Game/Maps/A?Key=", "/Game/Maps/A", {"Key="}, "", "", FURL::DefaultPort, true},
    {u"MainMenu", "MainMenu", {}, "", "", FURL::DefaultPort, true},
    {u"127.0.0.1", "", {}, "", "127.0.0.1", FURL::DefaultPort, true},
    {u"127.0.0.1:7778/Game/Maps/Arena?Name=X", "/Game/Maps/Arena", {"Name=X"}, "", "127.0.0.1", 7778, true},
    {u"server:abc", "", {}, "", "server", FURL::DefaultPort, false},
    {u"server:70000", "", {}, "", "server", FURL::DefaultPort, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FUrlCase. Without it a failing case is printed as raw bytes.
void PrintTo(const FUrlCase& Case, std::ostream* Out)
{
    *Out << '"' << U8(FString(reinterpret_cast<const TCHAR*>(Case.Text))) << '"';
}
}

class URLParse : public ::testing::TestWithParam<FUrlCase>
{
};

TEST_P(URLParse, ReadsMapOptionsPortalAndHost)
{
    const FUrlCase& Case = GetParam();
    const FURL Url(reinterpret_cast<const TCHAR*>(Case.Text));
    EXPECT_EQ(U8(Url.Map), Case.Map);
    EXPECT_EQ(Options(Url), Case.Op);
    EXPECT_EQ(U8(Url.Portal), Case.Portal);
    EXPECT_EQ(U8(Url.Host), Case.Host);
    EXPECT_EQ(Url.Port, Case.Port);
    EXPECT_EQ(Url.IsValid(), Case.bValid);
    // The std::string makes this a comparison of contents; two const char* operands would compare
    // addresses.
    EXPECT_EQ(Url.HasMap(), std::string(Case.Map) != "");
}

INSTANTIATE_TEST_SUITE_P(Table, URLParse, ::testing::ValuesIn(UrlCases));

TEST(URL, ToStringReadsBackEqual)
{
    for (const FUrlCase& Case : UrlCases)
    {
        const FURL Url(reinterpret_cast<const TCHAR*>(Case.Text));
        // The round trip is expected of valid URLs only, so the two rows with bad ports are
        // skipped.
        if (Url.IsValid())
        {
            const FURL Again(*Url.ToString());
            EXPECT_TRUE(Again == Url) << U8(Url.ToString());
        }
    }
}

TEST(URL, OptionLookupIgnoresCaseAndMatchesWholeKeys)
{
    const FURL Url(TEXT("/Game/Maps/A?Game=/Script/Engine.GameModeBase?Listen?Players=4"));
    EXPECT_TRUE(Url.HasOption(TEXT("listen")));
    EXPECT_TRUE(Url.HasOption(TEXT("GAME")));
    // "Gam" and "Player" are mere beginnings of keys that are present, and must not match them.
    EXPECT_FALSE(Url.HasOption(TEXT("Gam")));
    EXPECT_FALSE(Url.HasOption(TEXT("Player")));
    // GetOption takes the key with its '=' and answers what follows it, while HasOption takes the
    // bare key.
    EXPECT_EQ(U8(Url.GetOption(TEXT("game="), nullptr)), "/Script/Engine.GameModeBase");
    EXPECT_EQ(U8(Url.GetOption(TEXT("Players="), TEXT("1"))), "4");
    EXPECT_EQ(U8(Url.GetOption(TEXT("Missing="), TEXT("fallback"))), "fallback");
    EXPECT_EQ(Url.GetOption(TEXT("Missing="), nullptr), nullptr);
    EXPECT_EQ(U8(Url.OptionsString()), "?Game=/Script/Engine.GameModeBase?Listen?Players=4");
}

TEST(URL, AddAndRemoveOptionsByKey)
{
    FURL Url(TEXT("/Game/Maps/A?Name=One?Flag"));
    // A known key is replaced in its old place, so "name=Two" stays ahead of "Flag". A new key
    // goes to the end and an empty option adds nothing.
    Url.AddOption(TEXT("name=Two"));
    Url.AddOption(TEXT("Extra=3"));
    Url.AddOption(TEXT(""));
    EXPECT_EQ(Options(Url), (std::vector<std::string>{"name=Two", "Flag", "Extra=3"}));
    Url.RemoveOption(TEXT("FLAG"));
    EXPECT_EQ(Options(Url), (std::vector<std::string>{"name=Two", "Extra=3"}));
}

TEST(URL, TravelTypesKeepWhatTheyShould)
{
    const FURL Base(TEXT("10.0.0.2:7790/Game/Maps/Arena#Gate?Name=Pilot?listen"));

    // A relative text without a map keeps the base's host, port, map and portal, and merges its
    // options into the base's.
    const FURL Relative(&Base, TEXT("?Name=Other"), TRAVEL_Relative);
    EXPECT_EQ(U8(Relative.ToString()), "10.0.0.2:7790/Game/Maps/Arena#Gate?Name=Other?listen");

    const FURL RelativeMap(&Base, TEXT("/Game/Maps/Other"), TRAVEL_Relative);
    EXPECT_EQ(U8(RelativeMap.Map), "/Game/Maps/Other");
    EXPECT_EQ(Options(RelativeMap), (std::vector<std::string>{"Name=Pilot", "listen"}));

    // Partial travel keeps only the host and port: the base's portal and options are gone.
    const FURL Partial(&Base, TEXT("/Game/Maps/Other?Flag"), TRAVEL_Partial);
    EXPECT_EQ(U8(Partial.ToString()), "10.0.0.2:7790/Game/Maps/Other?Flag");

    // Absolute travel takes nothing from the base, so the printed text has neither host nor port.
    const FURL Absolute(&Base, TEXT("/Game/Maps/Other"), TRAVEL_Absolute);
    EXPECT_EQ(U8(Absolute.ToString()), "/Game/Maps/Other");

    const FURL NoBase(nullptr, TEXT("?Flag"), TRAVEL_Relative);
    EXPECT_FALSE(NoBase.HasMap());
}
