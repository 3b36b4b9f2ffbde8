#pragma once

// JSON values: one class per kind, all shared through TSharedPtr<FJsonValue>.
//
// The TryGet* readers convert between text, numbers and flags; an array or an object is never
// read as a single value, and null reads as nothing. A reader that answers false leaves its
// output untouched.
//
//   value kind  | TryGetString          | TryGetNumber                     | TryGetBool
//   ------------+-----------------------+----------------------------------+---------------------------
//   String      | the text              | only when the whole text is a    | only "true" / "false",
//               |                       | JSON number ("3", "-2.5e1";      | in this letter case
//               |                       | not " 3", "+3", "3x", "inf")     |
//   Number      | SanitizeFloat: "3.0"  | the number                       | true when not 0 (NaN: false)
//   Boolean     | "true" / "false"      | 1 / 0                            | the flag
//   Null, Array,| false                 | false                            | false
//   Object      |                       |                                  |
//
// TryGetArray answers only for an array and TryGetObject only for an object.
//
// Numbers as float saturate to the largest float of their sign (never an infinity). Numbers as
// int32 go through float (so integers beyond 2^24 lose their lowest bits), are rounded down
// (2.7 gives 2, -0.5 gives -1) and saturate to the int32 range; a NaN gives 0.
//
// The As* readers answer the TryGet* result, or an empty value (empty text, 0, false, an empty
// array, a null object) when it fails.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Serialization/JsonTypes.h"
#include "Templates/SharedPointer.h"

class FJsonObject;

class FJsonValue
{
public:
    virtual ~FJsonValue() = default;

    FString AsString() const;
    double AsNumber() const;
    bool AsBool() const;
    const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
    const TSharedPtr<FJsonObject>& AsObject() const;

    virtual bool TryGetString(FString& OutString) const;
    virtual bool TryGetNumber(double& OutNumber) const;
    bool TryGetNumber(float& OutNumber) const;
    bool TryGetNumber(int32& OutNumber) const;
    virtual bool TryGetBool(bool& OutBool) const;
    virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
    virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const;

    bool IsNull() const { return Type == EJson::Null; }

    EJson Type = EJson::None;

protected:
    FJsonValue() = default;
    FJsonValue(const FJsonValue&) = default;
    FJsonValue& operator=(const FJsonValue&) = default;
};

class FJsonValueString : public FJsonValue
{
public:
    explicit FJsonValueString(const FString& InValue);

    bool TryGetString(FString& OutString) const override;
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

    using FJsonValue::TryGetNumber;

private:
    FString Value;
};

class FJsonValueNumber : public FJsonValue
{
public:
    explicit FJsonValueNumber(double InValue);

    bool TryGetString(FString& OutString) const override;
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

    using FJsonValue::TryGetNumber;

private:
    double Value;
};

class FJsonValueBoolean : public FJsonValue
{
public:
    explicit FJsonValueBoolean(bool InValue);

    bool TryGetString(FString& OutString) const override;
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

    using FJsonValue::TryGetNumber;

private:
    bool Value;
};

class FJsonValueArray : public FJsonValue
{
public:
    explicit FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InValue);
    explicit FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InValue);

    bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override;

private:
    TArray<TSharedPtr<FJsonValue>> Value;
};

class FJsonValueObject : public FJsonValue
{
public:
    // A null object is stored as an empty one, so that an object value always holds an object.
    explicit FJsonValueObject(const TSharedPtr<FJsonObject>& InValue);

    bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override;

private:
    TSharedPtr<FJsonObject> Value;
};

class FJsonValueNull : public FJsonValue
{
public:
    FJsonValueNull();
};
