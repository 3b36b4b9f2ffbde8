/*
 * Pins down how JSON values convert between kinds and how FJsonObject passes these conversions on
 * to its named fields. The first tests build values directly and ask each for text, number, flag,
 * array and object; the next ones fix the rounding and saturation towards int32 and float. The
 * JsonObjectFields tests then look up members of one prepared object, including a null value and a
 * member without any value. Throughout, a TryGet call that fails must leave its output as it was,
 * so outputs start from recognizable values.
 */
#include "JsonTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace
{
constexpr int32 Int32Max = std::numeric_limits<int32>::max();
constexpr int32 Int32Min = std::numeric_limits<int32>::min();
constexpr float FloatMax = std::numeric_limits<float>::max();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Holds exactly one element; the test of arrays and objects counts on that number.
TSharedPtr<FJsonValue> MakeArrayValue()
{
    return MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>{MakeShared<FJsonValueNumber>(1.0)});
}

TSharedPtr<FJsonValue> MakeObjectValue()
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    Object->SetStringField(TEXT("s"), TEXT("x"));
    return MakeShared<FJsonValueObject>(Object);
}

TEST(JsonValueConversions, ConvertBetweenTextNumbersAndFlagsOnly)
{
    struct FCase
    {
        const char* Name;
        TSharedPtr<FJsonValue> Value;
        // An empty optional means that the conversion must fail and leave the output alone.
        std::optional<std::string> String;
        std::optional<double> Number;
        std::optional<bool> Bool;
    };
    // Text converts to a number only if all of it is a JSON number, so " 3", "+3" and "3x" fail,
    // and to a flag only if it is exactly true or false. The text "1" is therefore no flag,
    // although the number 1 is one. Numbers turn into text with at least one decimal, 3 into
    // "3.0", unlike the writer, which puts 3.
    const FCase Cases[] = {
        {"text", MakeShared<FJsonValueString>(TEXT("abc")), "abc", std::nullopt, std::nullopt},
        {"empty text", MakeShared<FJsonValueString>(TEXT("")), "", std::nullopt, std::nullopt},
        {"integer text", MakeShared<FJsonValueString>(TEXT("3")), "3", 3.0, std::nullopt},
        {"number text", MakeShared<FJsonValueString>(TEXT("-2.5e1")), "-2.5e1", -25.0, std::nullopt},
        {"number text beyond double", MakeShared<FJsonValueString>(TEXT("1e999")), "1e999",
         std::numeric_limits<double>::max(), std::nullopt},
        {"text with a blank", MakeShared<FJsonValueString>(TEXT(" 3")), " 3", std::nullopt, std::nullopt},
        {"text with a plus", MakeShared<FJsonValueString>(TEXT("+3")), "+3", std::nullopt, std::nullopt},
        {"number then text", MakeShared<FJsonValueString>(TEXT("3x")), "3x", std::nullopt, std::nullopt},
        {"inf text", MakeShared<FJsonValueString>(TEXT("inf")), "inf", std::nullopt, std::nullopt},
        {"true text", MakeShared<FJsonValueString>(TEXT("true")), "true", std::nullopt, true},
        {"false text", MakeShared<FJsonValueString>(TEXT("false")), "false", std::nullopt, false},
        {"True text", MakeShared<FJsonValueString>(TEXT("True")), "True", std::nullopt, std::nullopt},
        {"1 text", MakeShared<FJsonValueString>(TEXT("1")), "1", 1.0, std::nullopt},
        {"number 3", MakeShared<FJsonValueNumber>(3.0), "3.0", 3.0, true},
        {"number 0.1", MakeShared<FJsonValueNumber>(0.1), "0.1", 0.1, true},
        {"number -7", MakeShared<FJsonValueNumber>(-7.0), "-7.0", -7.0, true},
        {"number 0", MakeShared<FJsonValueNumber>(0.0), "0.0", 0.0, false},
        {"flag true", MakeShared<FJsonValueBoolean>(true), "true", 1.0, true},
        {"flag false", MakeShared<FJsonValueBoolean>(false), "false", 0.0, false},
        {"null", MakeShared<FJsonValueNull>(), std::nullopt, std::nullopt, std::nullopt},
        {"array", MakeArrayValue(), std::nullopt, std::nullopt, std::nullopt},
        {"object", MakeObjectValue(), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const FCase& Case : Cases)
    {
        FString String(TEXT("untouched"));
        // An assertion, because the expected text in the next check depends on whether the
        // conversion succeeded.
        ASSERT_EQ(Case.Value->TryGetString(String), Case.String.has_value()) << Case.Name;
        EXPECT_EQ(U8(String), Case.String.value_or("untouched")) << Case.Name;

        // No row expects -99, so a value written during a failed conversion shows up.
        double Number = -99.0;
        ASSERT_EQ(Case.Value->TryGetNumber(Number), Case.Number.has_value()) << Case.Name;
        EXPECT_EQ(Number, Case.Number.value_or(-99.0)) << Case.Name;

        // A flag has no spare value to mark it as untouched, so the conversion runs twice, from
        // true and from false. Null leaves both as they were, true and false; the number 0 sets
        // both to false.
        bool Bool = true;
        bool BoolFromFalse = false;
        ASSERT_EQ(Case.Value->TryGetBool(Bool), Case.Bool.has_value()) << Case.Name;
        Case.Value->TryGetBool(BoolFromFalse);
        EXPECT_EQ(Bool, Case.Bool.value_or(true)) << Case.Name;
        EXPECT_EQ(BoolFromFalse, Case.Bool.value_or(false)) << Case.Name;
    }
}

TEST(JsonValueConversions, ANotANumberReadsAsZeroTextAndFalse)
{
    // A NaN converts successfully, to "0.0" and to false, while AsNumber still hands out the NaN
    // itself.
    const FJsonValueNumber Value(std::nan(""));
    EXPECT_EQ(U8(Value.AsString()), "0.0");
    // Starts as true so that the change to false can be seen.
    bool Flag = true;
    EXPECT_TRUE(Value.TryGetBool(Flag));
    EXPECT_FALSE(Flag);
    // A NaN compares unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Value.AsNumber()));
}

TEST(JsonValueConversions, ArrayAndObjectAnswerOnlyForTheirOwnKind)
{
    // The text "[]" is there to show that text is not parsed on the way: it stays a string and
    // gives no array.
    const TSharedPtr<FJsonValue> Values[] = {
        MakeShared<FJsonValueString>(TEXT("[]")), MakeShared<FJsonValueNumber>(1.0), MakeShared<FJsonValueBoolean>(true),
        MakeShared<FJsonValueNull>(), MakeArrayValue(), MakeObjectValue(),
    };
    for (const TSharedPtr<FJsonValue>& Value : Values)
    {
        const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
        const TSharedPtr<FJsonObject>* Object = nullptr;
        EXPECT_EQ(Value->TryGetArray(Array), Value->Type == EJson::Array);
        EXPECT_EQ(Value->TryGetObject(Object), Value->Type == EJson::Object);
        // For other kinds AsArray gives an empty array, but AsObject gives an empty pointer, which
        // callers have to check before they use it.
        EXPECT_EQ(Value->AsArray().Num(), Value->Type == EJson::Array ? 1 : 0);
        EXPECT_EQ(Value->AsObject().IsValid(), Value->Type == EJson::Object);
        EXPECT_EQ(Value->IsNull(), Value->Type == EJson::Null);
    }
}

TEST(JsonValueConversions, AsReadersGiveEmptyValuesWhenTheKindDoesNotConvert)
{
    const TSharedPtr<FJsonValue> Array = MakeArrayValue();
    EXPECT_EQ(U8(Array->AsString()), "");
    EXPECT_EQ(Array->AsNumber(), 0.0);
    EXPECT_FALSE(Array->AsBool());
    const TSharedPtr<FJsonValue> Text = MakeShared<FJsonValueString>(TEXT("12.5"));
    EXPECT_EQ(Text->AsNumber(), 12.5);
    // False here means only that "12.5" is no flag. The As readers cannot tell this from a real
    // false; TryGetBool can.
    EXPECT_FALSE(Text->AsBool());
}

TEST(JsonValueConversions, ObjectValueOfANullObjectHoldsAnEmptyObject)
{
    // The value puts an empty object in place of the null pointer. FJsonSerializer relies on this
    // when it dereferences AsObject of a value of kind Object without a check.
    const FJsonValueObject Value(nullptr);
    ASSERT_TRUE(Value.AsObject().IsValid());
    EXPECT_EQ(Value.AsObject()->Values.Num(), 0);
}

TEST(JsonValueInt32, GoesThroughFloatRoundsDownAndSaturates)
{
    struct FCase
    {
        double Number;
        int32 Expected;
    };
    // The number is first rounded to float, then down, then limited to the int32 range. 16777217
    // is 2^24 + 1, which float cannot hold, so 16777216 comes out. 2147483520 is the largest float
    // below 2^31 and passes unchanged, while 2147483647 rounds up to 2^31 and saturates. Rounding
    // goes down and not towards zero: -0.5 gives -1. A NaN gives 0.
    const FCase Cases[] = {
        {3.0, 3},
        {2.7, 2},
        {2.9, 2},
        {-0.5, -1},
        {-2.5, -3},
        {-3.0, -3},
        {0.0, 0},
        {-0.0, 0},
        {16777217.0, 16777216},
        {2147483520.0, 2147483520},
        {2147483647.0, Int32Max},
        {3e9, Int32Max},
        {-2147483648.0, Int32Min},
        {-3e9, Int32Min},
        {1e40, Int32Max},
        {-1e40, Int32Min},
        {std::numeric_limits<double>::max(), Int32Max},
        {Infinity, Int32Max},
        {-Infinity, Int32Min},
        {std::nan(""), 0},
    };
    for (const FCase& Case : Cases)
    {
        // No row expects 12345, so a call that reports success without setting the result is
        // noticed.
        int32 Result = 12345;
        // The type of Result picks the int32 overload; with a double the number would come back
        // unrounded.
        EXPECT_TRUE(FJsonValueNumber(Case.Number).TryGetNumber(Result)) << Case.Number;
        EXPECT_EQ(Result, Case.Expected) << Case.Number;
    }
}

TEST(JsonValueInt32, ReadNumbersFromTextAndFlagsToo)
{
    // Text and flags take the same way as numbers: "-0.5" becomes -0.5 and rounds down to -1, true
    // becomes 1, and 3e9 saturates.
    const TSharedPtr<FJsonObject> Object = ReadJsonObject(TEXT(R"({"a":2.7,"b":"-0.5","c":true,"d":3e9,"e":"x","f":[1]})"));
    ASSERT_TRUE(Object.IsValid());
    EXPECT_EQ(Object->GetIntegerField(TEXT("a")), 2);
    EXPECT_EQ(Object->GetIntegerField(TEXT("b")), -1);
    EXPECT_EQ(Object->GetIntegerField(TEXT("c")), 1);
    EXPECT_EQ(Object->GetIntegerField(TEXT("d")), Int32Max);
    // Handed to three failing lookups in turn (text that is no number, an array, a missing name)
    // and checked once after them.
    int32 Untouched = 42;
    EXPECT_FALSE(Object->TryGetNumberField(TEXT("e"), Untouched));
    EXPECT_FALSE(Object->TryGetNumberField(TEXT("f"), Untouched));
    EXPECT_FALSE(Object->TryGetNumberField(TEXT("missing"), Untouched));
    EXPECT_EQ(Untouched, 42);
}

TEST(JsonValueFloat, SaturatesInsteadOfOverflowing)
{
    struct FCase
    {
        double Number;
        float Expected;
    };
    // 0.1 has no exact binary form; the expectation is the float nearest to it, which is what 0.1f
    // means. In C++ a plain cast of 1e40 to float is undefined, so the limits have to be applied
    // before the conversion, and infinities end at the largest float too.
    const FCase Cases[] = {
        {0.1, 0.1f},
        {-2.5, -2.5f},
        {1e40, FloatMax},
        {-1e40, -FloatMax},
        {Infinity, FloatMax},
        {-Infinity, -FloatMax},
    };
    for (const FCase& Case : Cases)
    {
        float Result = 0.0f;
        EXPECT_TRUE(FJsonValueNumber(Case.Number).TryGetNumber(Result)) << Case.Number;
        EXPECT_EQ(Result, Case.Expected) << Case.Number;
    }
}

class JsonObjectFields : public testing::Test
{
protected:
    // Runs before each test on a newly built fixture, so a test may change the object without
    // affecting the others. The order of the calls matters: the last test compares the members in
    // this order.
    void SetUp() override
    {
        Object->SetStringField(TEXT("text"), TEXT("abc"));
        Object->SetNumberField(TEXT("number"), 3);
        Object->SetBoolField(TEXT("flag"), true);
        Object->SetArrayField(TEXT("list"), {MakeShared<FJsonValueNumber>(1.0), MakeShared<FJsonValueNumber>(2.0)});
        Object->SetObjectField(TEXT("child"), MakeShared<FJsonObject>());
        Object->SetField(TEXT("null"), MakeShared<FJsonValueNull>());
        // A name whose value pointer is empty, a third case beside a JSON null and a name that
        // does not exist.
        Object->SetField(TEXT("nothing"), nullptr);
    }

    // The const fixes which object is referred to, not its content, so the tests can still set and
    // remove fields.
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
};

TEST_F(JsonObjectFields, TypedReadersFollowTheValueConversions)
{
    FString Text;
    EXPECT_TRUE(Object->TryGetStringField(TEXT("number"), Text));
    EXPECT_EQ(U8(Text), "3.0");
    EXPECT_TRUE(Object->TryGetStringField(TEXT("flag"), Text));
    EXPECT_EQ(U8(Text), "true");
    EXPECT_FALSE(Object->TryGetStringField(TEXT("null"), Text));
    EXPECT_FALSE(Object->TryGetStringField(TEXT("list"), Text));
    EXPECT_FALSE(Object->TryGetStringField(TEXT("child"), Text));
    EXPECT_FALSE(Object->TryGetStringField(TEXT("nothing"), Text));
    EXPECT_FALSE(Object->TryGetStringField(TEXT("missing"), Text));
    // Still the text of the last successful lookup, the flag: the five failed ones in between did
    // not touch it.
    EXPECT_EQ(U8(Text), "true");

    bool Flag = false;
    EXPECT_TRUE(Object->TryGetBoolField(TEXT("number"), Flag));
    EXPECT_TRUE(Flag);
    float Number = 0.0f;
    EXPECT_TRUE(Object->TryGetNumberField(TEXT("flag"), Number));
    EXPECT_EQ(Number, 1.0f);

    const TArray<TSharedPtr<FJsonValue>>* List = nullptr;
    EXPECT_FALSE(Object->TryGetArrayField(TEXT("text"), List));
    EXPECT_FALSE(Object->TryGetArrayField(TEXT("nothing"), List));
    ASSERT_TRUE(Object->TryGetArrayField(TEXT("list"), List));
    EXPECT_EQ(List->Num(), 2);
    const TSharedPtr<FJsonObject>* Child = nullptr;
    EXPECT_FALSE(Object->TryGetObjectField(TEXT("list"), Child));
    // An object without members is found like any other; only the kind counts.
    EXPECT_TRUE(Object->TryGetObjectField(TEXT("child"), Child));
}

TEST_F(JsonObjectFields, GettersGiveEmptyValuesForMissingOrOtherKinds)
{
    EXPECT_EQ(U8(Object->GetStringField(TEXT("missing"))), "");
    // The member exists but holds "abc", which is no number, so the answer is the same 0 as for a
    // missing name. Callers that need to tell the two from a stored 0 must use TryGetNumberField.
    EXPECT_EQ(Object->GetNumberField(TEXT("text")), 0.0);
    EXPECT_EQ(Object->GetIntegerField(TEXT("list")), 0);
    EXPECT_FALSE(Object->GetBoolField(TEXT("null")));
    EXPECT_TRUE(Object->GetArrayField(TEXT("child")).IsEmpty());
    EXPECT_FALSE(Object->GetObjectField(TEXT("list")).IsValid());
    EXPECT_TRUE(Object->GetObjectField(TEXT("child")).IsValid());
    EXPECT_EQ(Object->GetNumberField(TEXT("number")), 3.0);
}

TEST_F(JsonObjectFields, PresenceAndKindTests)
{
    EXPECT_TRUE(Object->HasField(TEXT("null")));
    // A member with an empty value pointer counts as absent, whereas a JSON null counts as
    // present.
    EXPECT_FALSE(Object->HasField(TEXT("nothing")));
    EXPECT_FALSE(Object->HasField(TEXT("missing")));
    EXPECT_TRUE(Object->HasTypedField<EJson::Number>(TEXT("number")));
    // The kind test does not convert: the number can be read as text, yet it is not of kind
    // String.
    EXPECT_FALSE(Object->HasTypedField<EJson::String>(TEXT("number")));
    EXPECT_TRUE(Object->HasTypedField<EJson::Null>(TEXT("null")));
    // EJson::None accepts any kind but still requires a value, so the list passes and the member
    // without a value does not.
    EXPECT_TRUE(Object->HasTypedField<EJson::None>(TEXT("list")));
    EXPECT_FALSE(Object->HasTypedField<EJson::None>(TEXT("nothing")));
    EXPECT_TRUE(Object->GetField<EJson::Array>(TEXT("list")).IsValid());
    EXPECT_FALSE(Object->GetField<EJson::Object>(TEXT("list")).IsValid());
    EXPECT_FALSE(Object->TryGetField(TEXT("missing")).IsValid());
    EXPECT_EQ(Object->TryGetField(TEXT("flag"))->Type, EJson::Boolean);
}

TEST_F(JsonObjectFields, NamesIgnoreCaseAndAReplacedMemberKeepsItsPlace)
{
    EXPECT_EQ(U8(Object->GetStringField(TEXT("TEXT"))), "abc");
    // Replaces "text" although the case differs: the member takes the new name and value but stays
    // first in the order.
    Object->SetNumberField(TEXT("Text"), 5);
    // Without this the serializer would write the empty pointer as null and the text would end
    // with "nothing":null. It also shows that removal ignores case.
    Object->RemoveField(TEXT("NOTHING"));
    EXPECT_EQ(WriteCondensed(Object), R"({"Text":5,"number":3,"flag":true,"list":[1,2],"child":{},"null":null})");
}
}
