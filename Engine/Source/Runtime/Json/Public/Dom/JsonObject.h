#pragma once

// A JSON object: named members in the order in which they were first set.
//
// Member names compare ignoring letter case, as FString keys do: "Version" and "version" are one
// member. Setting a member that is already there replaces its name and value in its place, so a
// document keeps its order when a value changes. The typed readers convert kinds as FJsonValue's
// TryGet* do (see Dom/JsonValue.h) and leave their output untouched when they answer false; a
// member holding a null pointer counts as missing.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/String.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"

class FJsonObject
{
public:
    // Any member, or null when missing.
    TSharedPtr<FJsonValue> TryGetField(const FString& FieldName) const;

    // The member when it is of that kind (EJson::None: of any kind), else null.
    template <EJson JsonType>
    TSharedPtr<FJsonValue> GetField(const FString& FieldName) const
    {
        TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
        return Field.IsValid() && (JsonType == EJson::None || Field->Type == JsonType) ? Field : nullptr;
    }

    bool HasField(const FString& FieldName) const;

    template <EJson JsonType>
    bool HasTypedField(const FString& FieldName) const
    {
        return GetField<JsonType>(FieldName).IsValid();
    }

    void SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value);
    void SetStringField(const FString& FieldName, const FString& Value);
    void SetNumberField(const FString& FieldName, double Value);
    void SetBoolField(const FString& FieldName, bool Value);
    void SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Value);
    void SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& Value);
    void RemoveField(const FString& FieldName);

    bool TryGetStringField(const FString& FieldName, FString& OutString) const;
    bool TryGetNumberField(const FString& FieldName, double& OutNumber) const;
    bool TryGetNumberField(const FString& FieldName, float& OutNumber) const;
    bool TryGetNumberField(const FString& FieldName, int32& OutNumber) const;
    bool TryGetBoolField(const FString& FieldName, bool& OutBool) const;
    bool TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
    bool TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const;

    // The typed value, or an empty one (empty text, 0, false, an empty array, a null object).
    FString GetStringField(const FString& FieldName) const;
    double GetNumberField(const FString& FieldName) const;
    int32 GetIntegerField(const FString& FieldName) const;
    bool GetBoolField(const FString& FieldName) const;
    const TArray<TSharedPtr<FJsonValue>>& GetArrayField(const FString& FieldName) const;
    const TSharedPtr<FJsonObject>& GetObjectField(const FString& FieldName) const;

    TMap<FString, TSharedPtr<FJsonValue>> Values;
};
