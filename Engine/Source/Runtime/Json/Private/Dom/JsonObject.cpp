/*
 * Stores and reads the members of a JSON object through the public Values map. The typed setters
 * wrap their argument in the matching value class and pass it to SetField, the one method here
 * that adds to the map. The typed readers look the member up with FindValue and leave any
 * conversion to the value's own virtual readers, while the Get* forms turn a failed read into an
 * empty result.
 */
#include "Dom/JsonObject.h"

namespace
{
// GetArrayField and GetObjectField return references, so their fallbacks must outlive the call; a
// local would leave the caller with a dangling reference.
const TArray<TSharedPtr<FJsonValue>> EmptyArray;
const TSharedPtr<FJsonObject> NullObject;

// The member's value, owned by the object's map; null when missing or a null pointer.
const FJsonValue* FindValue(const FJsonObject& Object, const FString& FieldName)
{
    const TSharedPtr<FJsonValue>* Field = Object.Values.Find(FieldName);
    return Field ? Field->Get() : nullptr;
}
}

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
    const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
    // The copy shares ownership, so the value stays alive for the caller even if the member is
    // later removed.
    return Field ? *Field : nullptr;
}

bool FJsonObject::HasField(const FString& FieldName) const
{
    // A JSON null counts as present, because it is stored as an FJsonValueNull object and not as a
    // null pointer.
    return FindValue(*this, FieldName) != nullptr;
}

void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
    Values.Add(FieldName, Value);
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& Value)
{
    SetField(FieldName, MakeShared<FJsonValueString>(Value));
}

void FJsonObject::SetNumberField(const FString& FieldName, double Value)
{
    SetField(FieldName, MakeShared<FJsonValueNumber>(Value));
}

void FJsonObject::SetBoolField(const FString& FieldName, bool Value)
{
    SetField(FieldName, MakeShared<FJsonValueBoolean>(Value));
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Value)
{
    // The array is copied but its elements are shared pointers, so later additions to the caller's
    // array don't show here while changes to an element do.
    SetField(FieldName, MakeShared<FJsonValueArray>(Value));
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& Value)
{
    SetField(FieldName, MakeShared<FJsonValueObject>(Value));
}

void FJsonObject::RemoveField(const FString& FieldName)
{
    Values.Remove(FieldName);
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
    const FJsonValue* Field = FindValue(*this, FieldName);
    return Field && Field->TryGetString(OutString);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, double& OutNumber) const
{
    const FJsonValue* Field = FindValue(*this, FieldName);
    return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, float& OutNumber) const
{
    const FJsonValue* Field = FindValue(*this, FieldName);
    return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int32& OutNumber) const
{
    const FJsonValue* Field = FindValue(*this, FieldName);
    return Field && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
    const FJsonValue* Field = FindValue(*this, FieldName);
    return Field && Field->TryGetBool(OutBool);
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
    const FJsonValue* Field = FindValue(*this, FieldName);
    // OutArray points into the stored value, not at a copy, so it is valid only while that value
    // lives; replacing or removing the member can end that.
    return Field && Field->TryGetArray(OutArray);
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
    const FJsonValue* Field = FindValue(*this, FieldName);
    return Field && Field->TryGetObject(OutObject);
}

FString FJsonObject::GetStringField(const FString& FieldName) const
{
    FString Result;
    // The answer can be ignored, since a failed read leaves Result empty.
    TryGetStringField(FieldName, Result);
    return Result;
}

double FJsonObject::GetNumberField(const FString& FieldName) const
{
    double Result = 0.0;
    TryGetNumberField(FieldName, Result);
    return Result;
}

int32 FJsonObject::GetIntegerField(const FString& FieldName) const
{
    int32 Result = 0;
    // Result's type picks the int32 overload, so 2.7 gives 2 and the text "12" gives 12.
    TryGetNumberField(FieldName, Result);
    return Result;
}

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
    bool Result = false;
    TryGetBoolField(FieldName, Result);
    return Result;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
    const TArray<TSharedPtr<FJsonValue>>* Result = nullptr;
    return TryGetArrayField(FieldName, Result) ? *Result : EmptyArray;
}

const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(const FString& FieldName) const
{
    const TSharedPtr<FJsonObject>* Result = nullptr;
    return TryGetObjectField(FieldName, Result) ? *Result : NullObject;
}
