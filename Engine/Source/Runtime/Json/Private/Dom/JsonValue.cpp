/*
 * Implements the conversions between the kinds of JSON value. Each value class overrides just the
 * readers its kind can answer, and its constructors set Type to match. The float and int32 readers
 * are not virtual: they call the virtual double reader and narrow its result, so a class supports
 * all three by overriding one. The As* readers sit on top and replace a failed read with an empty
 * value.
 */
#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"
#include "Serialization/JsonNumberText.h"

#include <cmath>
#include <limits>

namespace
{
const TArray<TSharedPtr<FJsonValue>> EmptyArray;
const TSharedPtr<FJsonObject> NullObject;

// Double to float without an infinity: beyond the float range the largest float of that sign.
float SaturateToFloat(double Number)
{
    // Kept as a double so that the comparisons happen before narrowing; casting an out-of-range
    // double to float is undefined in C++.
    constexpr double FloatMax = std::numeric_limits<float>::max();
    if (Number > FloatMax)
    {
        return std::numeric_limits<float>::max();
    }
    if (Number < -FloatMax)
    {
        return -std::numeric_limits<float>::max();
    }
    // A NaN fails both comparisons and arrives here, staying a NaN.
    return static_cast<float>(Number);
}

// Through single precision, rounded down, clamped to the int32 range; a NaN gives 0.
int32 FloorToSaturatedInt32(double Number)
{
    // Tested first because a NaN would fail both limit checks below and reach the int32 cast,
    // which is undefined for it.
    if (std::isnan(Number))
    {
        return 0;
    }
    // Narrowing comes before the floor, so 16777217 becomes 16777216, and 2.99999999 rounds to 3
    // before it is floored.
    const float Floored = std::floor(SaturateToFloat(Number));
    // 2^31 is exactly a float; every float below it and at or above -2^31 fits an int32.
    constexpr float Limit = 2147483648.0f;
    // 2147483647 has no exact float and rounds up to 2^31, so it lands here and still gives
    // 2147483647.
    if (Floored >= Limit)
    {
        return std::numeric_limits<int32>::max();
    }
    if (Floored < -Limit)
    {
        return std::numeric_limits<int32>::min();
    }
    return static_cast<int32>(Floored);
}
}

// FJsonValue: the readers answer "not this kind" unless a value class says otherwise.

FString FJsonValue::AsString() const
{
    FString Result;
    TryGetString(Result);
    return Result;
}

double FJsonValue::AsNumber() const
{
    double Result = 0.0;
    TryGetNumber(Result);
    return Result;
}

bool FJsonValue::AsBool() const
{
    bool Result = false;
    TryGetBool(Result);
    return Result;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
    const TArray<TSharedPtr<FJsonValue>>* Result = nullptr;
    // On success Result points at the array inside this value, so the returned reference lives no
    // longer than the value does.
    return TryGetArray(Result) ? *Result : EmptyArray;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
    const TSharedPtr<FJsonObject>* Result = nullptr;
    return TryGetObject(Result) ? *Result : NullObject;
}

bool FJsonValue::TryGetString(FString& /*OutString*/) const
{
    return false;
}

bool FJsonValue::TryGetNumber(double& /*OutNumber*/) const
{
    return false;
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
    double Number = 0.0;
    if (!TryGetNumber(Number))
    {
        return false;
    }
    OutNumber = SaturateToFloat(Number);
    return true;
}

bool FJsonValue::TryGetNumber(int32& OutNumber) const
{
    double Number = 0.0;
    if (!TryGetNumber(Number))
    {
        return false;
    }
    OutNumber = FloorToSaturatedInt32(Number);
    return true;
}

bool FJsonValue::TryGetBool(bool& /*OutBool*/) const
{
    return false;
}

bool FJsonValue::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& /*OutArray*/) const
{
    return false;
}

bool FJsonValue::TryGetObject(const TSharedPtr<FJsonObject>*& /*OutObject*/) const
{
    return false;
}

// FJsonValueString

FJsonValueString::FJsonValueString(const FString& InValue)
    : Value(InValue)
{
    Type = EJson::String;
}

bool FJsonValueString::TryGetString(FString& OutString) const
{
    OutString = Value;
    return true;
}

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
    // TryParse writes OutNumber only when it succeeds, which keeps the output untouched for text
    // such as "12px".
    return JsonNumberText::TryParse(Value, OutNumber);
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
    if (Value.Equals(TEXT("true")))
    {
        OutBool = true;
        return true;
    }
    if (Value.Equals(TEXT("false")))
    {
        OutBool = false;
        return true;
    }
    return false;
}

// FJsonValueNumber

FJsonValueNumber::FJsonValueNumber(double InValue)
    : Value(InValue)
{
    Type = EJson::Number;
}

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
    OutString = FString::SanitizeFloat(Value);
    return true;
}

bool FJsonValueNumber::TryGetNumber(double& OutNumber) const
{
    OutNumber = Value;
    return true;
}

bool FJsonValueNumber::TryGetBool(bool& OutBool) const
{
    // NaN != 0.0 is true, so the second test is what makes a NaN read as false.
    OutBool = Value != 0.0 && !std::isnan(Value);
    return true;
}

// FJsonValueBoolean

FJsonValueBoolean::FJsonValueBoolean(bool InValue)
    : Value(InValue)
{
    Type = EJson::Boolean;
}

bool FJsonValueBoolean::TryGetString(FString& OutString) const
{
    OutString = Value ? TEXT("true") : TEXT("false");
    return true;
}

bool FJsonValueBoolean::TryGetNumber(double& OutNumber) const
{
    OutNumber = Value ? 1.0 : 0.0;
    return true;
}

bool FJsonValueBoolean::TryGetBool(bool& OutBool) const
{
    OutBool = Value;
    return true;
}

// FJsonValueArray

FJsonValueArray::FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InValue)
    : Value(InValue)
{
    Type = EJson::Array;
}

// Takes over the caller's elements instead of copying them; the parser uses this for arrays it has
// just built.
FJsonValueArray::FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InValue)
    : Value(MoveTemp(InValue))
{
    Type = EJson::Array;
}

bool FJsonValueArray::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
    OutArray = &Value;
    return true;
}

// FJsonValueObject

FJsonValueObject::FJsonValueObject(const TSharedPtr<FJsonObject>& InValue)
    : Value(InValue.IsValid() ? InValue : TSharedPtr<FJsonObject>(MakeShared<FJsonObject>()))
{
    Type = EJson::Object;
}

bool FJsonValueObject::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
    // The constructor made Value non-null, so a caller may dereference *OutObject after a true
    // answer.
    OutObject = &Value;
    return true;
}

// FJsonValueNull

FJsonValueNull::FJsonValueNull()
{
    Type = EJson::Null;
}
