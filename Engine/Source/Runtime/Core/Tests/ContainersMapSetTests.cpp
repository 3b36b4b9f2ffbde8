/*
 * Checks TMap and TSet: iteration order, lookup through a key's own equality and hash, removal,
 * sorting, set algebra and the hash functions they build on. Short scripts drive a map and a set
 * in step, and Describe turns the iteration order into text to compare. A longer run of
 * pseudo-random changes holds the map against a plain vector of pairs. Apart from sorting, the
 * expected orders follow one rule: a new key goes to the end, even after removals, and replacing a
 * key keeps its place.
 */
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace MapTestTypes
{
// A key whose equality ignores case, like the game's names and file names.
struct FCaseInsensitiveKey
{
    std::string Text;

    // The size check comes first because std::equal reads as many characters from Other as Text
    // has.
    bool operator==(const FCaseInsensitiveKey& Other) const
    {
        return Text.size() == Other.Text.size() &&
               std::equal(Text.begin(), Text.end(), Other.Text.begin(),
                   [](char A, char B) { return std::tolower(A) == std::tolower(B); });
    }
};

// Characters are lowered before they are mixed in, so keys that are equal by operator== hash
// alike, as lookup requires. "Main" and "MAIN" give one value; an empty text gives 0. The function
// sits in the key's namespace so that argument-dependent lookup finds it.
uint32 GetTypeHash(const FCaseInsensitiveKey& Key)
{
    uint32 Hash = 0;
    for (char Character : Key.Text)
    {
        Hash = HashCombine(Hash, static_cast<uint32>(std::tolower(Character)));
    }
    return Hash;
}

enum class ETestColor : uint8
{
    Red,
    Green,
};
}

using MapTestTypes::FCaseInsensitiveKey;

namespace
{
using FKeyMap = TMap<FCaseInsensitiveKey, int32>;
using FKeySet = TSet<FCaseInsensitiveKey>;

// Runs a script of "Key=Value" (add) and "-Key" (remove) steps.
void RunScript(const std::string& Script, FKeyMap& Map, FKeySet& Set)
{
    std::istringstream Steps(Script);
    std::string Step;
    while (Steps >> Step)
    {
        if (Step[0] == '-')
        {
            const FCaseInsensitiveKey Key{Step.substr(1)};
            // A script may only remove keys it has added; a missing one would return 0 and fail
            // here.
            EXPECT_EQ(Map.Remove(Key), 1) << Step;
            EXPECT_EQ(Set.Remove(Key), 1) << Step;
        }
        else
        {
            const SIZE_T Equals = Step.find('=');
            const FCaseInsensitiveKey Key{Step.substr(0, Equals)};
            Map.Add(Key, std::stoi(Step.substr(Equals + 1)));
            Set.Add(Key);
        }
    }
}

std::string Describe(const FKeyMap& Map)
{
    std::string Result;
    for (const TPair<FCaseInsensitiveKey, int32>& Pair : Map)
    {
        Result += (Result.empty() ? "" : " ") + Pair.Key.Text + "=" + std::to_string(Pair.Value);
    }
    return Result;
}

std::string Describe(const FKeySet& Set)
{
    std::string Result;
    for (const FCaseInsensitiveKey& Key : Set)
    {
        Result += (Result.empty() ? "" : " ") + Key.Text;
    }
    return Result;
}

std::vector<int32> ToVector(const TArray<int32>& Array)
{
    return std::vector<int32>(Array.GetData(), Array.GetData() + Array.Num());
}

struct FOrderCase
{
    const char* Script;
    const char* ExpectedMap;
    const char* ExpectedSet;
};
}

TEST(MapOrder, IterationFollowsInsertionThroughReplaceAndRemove)
{
    // In the third row "a" equals "A": the entry keeps its first place but shows the new spelling
    // and value. In the last row B and C are removed, E and B go to the end, and d replaces D
    // where it stands.
    const FOrderCase Cases[] = {
        {"A=1 B=2 C=3", "A=1 B=2 C=3", "A B C"},
        {"A=1 B=2 A=3", "A=3 B=2", "A B"},
        {"A=1 B=2 a=3", "a=3 B=2", "a B"},
        {"A=1 B=2 C=3 -B", "A=1 C=3", "A C"},
        {"A=1 B=2 C=3 -a -C", "B=2", "B"},
        {"A=1 B=2 -A A=3", "B=2 A=3", "B A"},
        {"A=1 -A", "", ""},
        {"A=1 B=2 C=3 D=4 -B -C E=5 B=6 d=7", "A=1 d=7 E=5 B=6", "A d E B"},
    };
    for (const FOrderCase& Case : Cases)
    {
        FKeyMap Map;
        FKeySet Set;
        RunScript(Case.Script, Map, Set);
        EXPECT_EQ(Describe(Map), Case.ExpectedMap) << Case.Script;
        EXPECT_EQ(Describe(Set), Case.ExpectedSet) << Case.Script;
        EXPECT_EQ(Map.Num(), Set.Num());
    }
}

TEST(MapOrder, MatchesAnOrderedModelOverManyChanges)
{
    TMap<int32, int32> Map;
    std::vector<std::pair<int32, int32>> Model;
    uint32 Seed = 12345;
    // A linear congruential generator with a fixed seed repeats the same steps on each run; uint32
    // arithmetic wraps by definition. The low 8 bits, whose pattern repeats soonest in such a
    // generator, are dropped, and the result lies in 0 to Range - 1.
    const auto Next = [&Seed](uint32 Range)
    {
        Seed = Seed * 1664525u + 1013904223u;
        return (Seed >> 8) % Range;
    };

    for (int32 Step = 0; Step < 4000; ++Step)
    {
        const int32 Key = static_cast<int32>(Next(300));
        const auto InModel = std::find_if(Model.begin(), Model.end(), [Key](const auto& Entry) { return Entry.first == Key; });
        if (Next(3) == 0)
        {
            EXPECT_EQ(Map.Remove(Key), InModel != Model.end() ? 1 : 0);
            if (InModel != Model.end())
            {
                Model.erase(InModel);
            }
        }
        else
        {
            Map.Add(Key, Step);
            if (InModel != Model.end())
            {
                InModel->second = Step;
            }
            else
            {
                Model.emplace_back(Key, Step);
            }
        }

        // The full walk runs at steps 0, 250 and so on up to 3750; the lookups after the loop
        // cover the changes made since.
        if (Step % 250 == 0)
        {
            std::vector<std::pair<int32, int32>> Walked;
            for (const TPair<int32, int32>& Pair : Map)
            {
                Walked.emplace_back(Pair.Key, Pair.Value);
            }
            ASSERT_EQ(Walked, Model) << "after step " << Step;
        }
    }
    ASSERT_EQ(Map.Num(), static_cast<int32>(Model.size()));
    for (const auto& [Key, Value] : Model)
    {
        const int32* Found = Map.Find(Key);
        ASSERT_NE(Found, nullptr) << Key;
        EXPECT_EQ(*Found, Value);
    }
}

TEST(MapLookup, FindsKeysThroughTheirOwnHashAndEquality)
{
    FKeyMap Map;
    Map.Add({"Main"}, 3);
    Map.Add({"Extra"}, 5);

    const int32* Found = Map.Find({"MAIN"});
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(*Found, 3);
    EXPECT_EQ(Map.Find({"Mains"}), nullptr);
    EXPECT_TRUE(Map.Contains({"extra"}));
    EXPECT_EQ(Map.FindRef({"eXtra"}), 5);
    // A missing key yields the value type's default, which can't be told apart from a stored 0.
    EXPECT_EQ(Map.FindRef({"None"}), 0);
    EXPECT_EQ(Map.FindChecked({"main"}), 3);

    // FindOrAdd returns a reference into the map. "main" finds the stored entry, so 3 + 10 = 13
    // and the spelling stays "Main", unlike with Add; "New" starts from 0.
    Map.FindOrAdd({"main"}) += 10;
    Map.FindOrAdd({"New"}) += 1;
    EXPECT_EQ(Describe(Map), "Main=13 Extra=5 New=1");

    const FCaseInsensitiveKey* Key = Map.FindKey(5);
    ASSERT_NE(Key, nullptr);
    EXPECT_EQ(Key->Text, "Extra");
    EXPECT_EQ(Map.FindKey(99), nullptr);
}

TEST(MapLookup, KeyAndValueArraysAndRemoval)
{
    TMap<int32, int32> Map{{3, 30}, {1, 10}, {2, 20}};
    // The 99 must be gone after the call: the key and value arrays are replaced, not appended to.
    TArray<int32> Keys{99};
    EXPECT_EQ(Map.GetKeys(Keys), 3);
    EXPECT_EQ(ToVector(Keys), (std::vector<int32>{3, 1, 2}));
    TArray<int32> Values{99};
    Map.GenerateValueArray(Values);
    EXPECT_EQ(ToVector(Values), (std::vector<int32>{30, 10, 20}));

    int32 Removed = 0;
    EXPECT_TRUE(Map.RemoveAndCopyValue(1, Removed));
    EXPECT_EQ(Removed, 10);
    EXPECT_FALSE(Map.RemoveAndCopyValue(1, Removed));
    EXPECT_EQ(Map.FindAndRemoveChecked(3), 30);
    EXPECT_EQ(Map.Remove(3), 0);
    Map.GenerateKeyArray(Keys);
    EXPECT_EQ(ToVector(Keys), (std::vector<int32>{2}));
}

TEST(MapLookup, FoundValuesStayPutWhenOtherEntriesAreRemoved)
{
    TMap<int32, std::string> Map;
    for (int32 Key = 0; Key < 20; ++Key)
    {
        Map.Add(Key, std::string(32, static_cast<char>('a' + Key)));
    }
    // The pointer must stay valid through 19 removals, so removing an entry may not move the
    // others. Key 10 holds 32 times 'k', since 'a' + 10 is 'k'.
    const std::string* Kept = Map.Find(10);
    for (int32 Key = 0; Key < 20; ++Key)
    {
        if (Key != 10)
        {
            Map.Remove(Key);
        }
    }
    EXPECT_EQ(Kept, Map.Find(10));
    EXPECT_EQ(*Kept, std::string(32, 'k'));
}

TEST(MapLookup, BasicKeyTypes)
{
    TMap<MapTestTypes::ETestColor, int32> ByColor{{MapTestTypes::ETestColor::Green, 1}};
    EXPECT_EQ(ByColor.FindRef(MapTestTypes::ETestColor::Green), 1);
    EXPECT_FALSE(ByColor.Contains(MapTestTypes::ETestColor::Red));

    int32 Objects[2] = {};
    // Both objects hold 0, so the two entries stay apart only if the address is the key.
    TMap<const int32*, int32> ByPointer{{&Objects[0], 1}, {&Objects[1], 2}};
    EXPECT_EQ(ByPointer.FindRef(&Objects[1]), 2);

    TMap<float, int32> ByNumber;
    ByNumber.Add(0.0f, 1);
    // 0.0f and -0.0f compare equal although their bits differ, so the second Add has to replace
    // the value 1 with 2 instead of adding an entry.
    ByNumber.Add(-0.0f, 2);
    EXPECT_EQ(ByNumber.Num(), 1);
    EXPECT_EQ(ByNumber.FindRef(0.0f), 2);
}

TEST(MapLookup, EqualityIgnoresOrder)
{
    const TMap<int32, int32> A{{1, 10}, {2, 20}};
    EXPECT_EQ(A, (TMap<int32, int32>{{2, 20}, {1, 10}}));
    EXPECT_NE(A, (TMap<int32, int32>{{1, 10}, {2, 21}}));
    EXPECT_NE(A, (TMap<int32, int32>{{1, 10}}));
    EXPECT_NE(A, (TMap<int32, int32>{{1, 10}, {3, 20}}));
}

TEST(MapIteration, RemoveCurrentAndSorting)
{
    TMap<int32, int32> Map{{5, 1}, {2, 2}, {8, 3}, {1, 4}};
    for (TMap<int32, int32>::TIterator It = Map.CreateIterator(); It; ++It)
    {
        if (It.Key() == 2 || It.Key() == 1)
        {
            It.RemoveCurrent();
        }
        else
        {
            It.Value() *= 10;
        }
    }
    TArray<int32> Keys;
    Map.GetKeys(Keys);
    EXPECT_EQ(ToVector(Keys), (std::vector<int32>{5, 8}));
    EXPECT_EQ(Map.FindRef(8), 30);

    Map.Add(3, 20);
    Map.KeySort(TLess<>());
    Map.GetKeys(Keys);
    EXPECT_EQ(ToVector(Keys), (std::vector<int32>{3, 5, 8}));
    // The values are now 10 for key 5, 30 for 8 and 20 for 3, so descending order by value gives
    // 8, 3, 5.
    Map.ValueSort(TGreater<>());
    Map.GetKeys(Keys);
    EXPECT_EQ(ToVector(Keys), (std::vector<int32>{8, 3, 5}));
    EXPECT_EQ(Map.FindRef(3), 20) << "lookup works after sorting";
}

TEST(MapDeathTest, MisuseStops)
{
    TMap<int32, int32> Map{{1, 1}};
    EXPECT_DEATH(Map.FindChecked(2), "Assertion failed");
    // The added key 2 is new and changes the map during the walk. The template's comma stands
    // inside the for's parentheses, so the macro still sees one statement.
    EXPECT_DEATH(
        for (const TPair<int32, int32>& Pair : Map) { Map.Add(Pair.Key + 1, 0); }, "Assertion failed");
}

TEST(SetBasics, AddReplacesAnEqualElementInItsPlace)
{
    FKeySet Set;
    bool bAlreadyInSet = true;
    Set.Add({"Abc"}, &bAlreadyInSet);
    EXPECT_FALSE(bAlreadyInSet);
    Set.Emplace(FCaseInsensitiveKey{"Def"});
    Set.Add({"ABC"}, &bAlreadyInSet);
    EXPECT_TRUE(bAlreadyInSet);
    EXPECT_EQ(Set.Num(), 2);
    EXPECT_EQ(Describe(Set), "ABC Def");

    const FCaseInsensitiveKey* Found = Set.Find({"abc"});
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found->Text, "ABC");
    EXPECT_EQ(Set.Find({"xyz"}), nullptr);

    // The union starts from this set and adds the other: "def" replaces "Def" in its place and
    // "Ghi" goes to the end.
    EXPECT_EQ(Describe(Set.Union(FKeySet{{"def"}, {"Ghi"}})), "ABC def Ghi");
}

struct FSetAlgebraCase
{
    std::vector<int32> A;
    std::vector<int32> B;
    std::vector<int32> Union;
    std::vector<int32> Intersect;
    std::vector<int32> Difference;
    bool bAIncludesB;
};

TEST(SetBasics, Algebra)
{
    // Results follow the order of A: {3, 1, 2} with {1, 3} gives the intersection {3, 1}. A set
    // includes the empty set, while the empty set does not include {1}.
    const FSetAlgebraCase Cases[] = {
        {{1, 2, 3}, {2, 3, 4}, {1, 2, 3, 4}, {2, 3}, {1}, false},
        {{1, 2, 3}, {}, {1, 2, 3}, {}, {1, 2, 3}, true},
        {{}, {1}, {1}, {}, {}, false},
        {{3, 1, 2}, {1, 3}, {3, 1, 2}, {3, 1}, {2}, true},
    };
    const auto MakeSet = [](const std::vector<int32>& Elements)
    {
        return TSet<int32>(TArray<int32>(Elements.data(), static_cast<int32>(Elements.size())));
    };
    for (const FSetAlgebraCase& Case : Cases)
    {
        const TSet<int32> A = MakeSet(Case.A);
        const TSet<int32> B = MakeSet(Case.B);
        EXPECT_EQ(ToVector(A.Union(B).Array()), Case.Union);
        EXPECT_EQ(ToVector(A.Intersect(B).Array()), Case.Intersect);
        EXPECT_EQ(ToVector(A.Difference(B).Array()), Case.Difference);
        EXPECT_EQ(A.Includes(B), Case.bAIncludesB);
    }
}

TEST(SetBasics, RemoveContainsAndEmpty)
{
    FKeySet Set{{"a"}, {"b"}, {"c"}};
    EXPECT_EQ(Set.Remove({"B"}), 1);
    EXPECT_EQ(Set.Remove({"b"}), 0);
    EXPECT_FALSE(Set.Contains({"b"}));
    EXPECT_TRUE(Set.Contains({"c"}));
    // Equality ignores order: the set holds a, c and is compared with c, a.
    EXPECT_EQ(Set, (FKeySet{{"c"}, {"a"}}));
    EXPECT_NE(Set, (FKeySet{{"c"}}));

    for (FKeySet::TIterator It = Set.CreateIterator(); It; ++It)
    {
        if (It->Text == "a")
        {
            It.RemoveCurrent();
        }
    }
    EXPECT_EQ(Describe(Set), "c");

    Set.Empty();
    EXPECT_TRUE(Set.IsEmpty());
    Set.Add({"d"});
    EXPECT_TRUE(Set.Contains({"D"}));
}

TEST(MapKeyHash, CombiningDependsOnOrderAndEqualNumbersHashAlike)
{
    EXPECT_NE(HashCombine(1, 2), HashCombine(2, 1));
    EXPECT_NE(HashCombine(GetTypeHash(7), 0), HashCombine(GetTypeHash(7), 1));
    EXPECT_EQ(GetTypeHash(0.0f), GetTypeHash(-0.0f));
    EXPECT_EQ(GetTypeHash(0.0), GetTypeHash(-0.0));
    // Simply xoring the two 32-bit halves would give 1 for both numbers.
    EXPECT_NE(GetTypeHash(int64(1)), GetTypeHash(int64(1) << 32));
    // Green has the value 1 and is hashed like its underlying type.
    EXPECT_EQ(GetTypeHash(MapTestTypes::ETestColor::Green), GetTypeHash(uint8(1)));
    EXPECT_NE(GetTypeHash(TPair<int32, int32>(1, 2)), GetTypeHash(TPair<int32, int32>(2, 1)));
}
