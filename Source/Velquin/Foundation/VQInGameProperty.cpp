/*
 * Reads and writes one reflected bool, int32 or float property on the actor passed with each call.
 * The typed getters and setters first check the property's kind and owner class, and the string
 * forms pick among them by kind. When a check fails, reading gives false or zero and writing
 * changes nothing.
 */
#include "Foundation/VQInGameProperty.h"

#include "GameFramework/Actor.h"
#include "Misc/CString.h"
#include "UObject/UnrealType.h"

template <class TPropertyClass>
const TPropertyClass* UVQInGameProperty::GetPropertyOfKind() const
{
    // This test is what permits the static cast below; a handle without a property takes the same
    // null path.
    if (Prop == nullptr || !Prop->IsA(TPropertyClass::StaticClass()))
    {
        return nullptr;
    }
    return static_cast<const TPropertyClass*>(Prop);
}

template <class TPropertyClass>
const TPropertyClass* UVQInGameProperty::GetPropertyOfKindIn(const AActor* Actor) const
{
    const TPropertyClass* Property = GetPropertyOfKind<TPropertyClass>();
    if (Property == nullptr || Actor == nullptr)
    {
        return nullptr;
    }
    // The value lies at an offset that holds only for objects of the owner class and its
    // subclasses. A property declared by AActor passes for any actor, while one declared by a
    // subclass gives null for an actor outside that branch.
    const UClass* OwnerClass = Property->GetOwnerClass();
    if (OwnerClass == nullptr || !Actor->GetClass()->IsChildOf(OwnerClass))
    {
        return nullptr;
    }
    return Property;
}

FString UVQInGameProperty::GetPropertyName()
{
    return Prop != nullptr ? Prop->GetNameCPP() : FString();
}

FText UVQInGameProperty::GetFriendlyName() const
{
    return FriendlyName;
}

bool UVQInGameProperty::GetIsUserEditable() const
{
    return IsUserEditable;
}

bool UVQInGameProperty::IsBoolProperty()
{
    return GetPropertyOfKind<UBoolProperty>() != nullptr;
}

bool UVQInGameProperty::IsIntProperty()
{
    return GetPropertyOfKind<UIntProperty>() != nullptr;
}

bool UVQInGameProperty::IsFloatProperty()
{
    return GetPropertyOfKind<UFloatProperty>() != nullptr;
}

bool UVQInGameProperty::GetBoolValue(AActor* actor)
{
    const UBoolProperty* Property = GetPropertyOfKindIn<UBoolProperty>(actor);
    return Property != nullptr && Property->GetPropertyValue_InContainer(actor);
}

int32 UVQInGameProperty::GetIntValue(AActor* actor)
{
    const UIntProperty* Property = GetPropertyOfKindIn<UIntProperty>(actor);
    return Property != nullptr ? Property->GetPropertyValue_InContainer(actor) : 0;
}

float UVQInGameProperty::GetFloatValue(AActor* actor)
{
    const UFloatProperty* Property = GetPropertyOfKindIn<UFloatProperty>(actor);
    return Property != nullptr ? Property->GetPropertyValue_InContainer(actor) : 0.0f;
}

void UVQInGameProperty::SetBoolValue(AActor* actor, bool value)
{
    if (const UBoolProperty* Property = GetPropertyOfKindIn<UBoolProperty>(actor))
    {
        Property->SetPropertyValue_InContainer(actor, value);
        // Runs after the write, so that whatever the construction script derives from the property
        // follows the new value. The int and float setters keep the same order.
        actor->RerunConstructionScripts();
    }
}

void UVQInGameProperty::SetIntValue(AActor* actor, int32 value)
{
    if (const UIntProperty* Property = GetPropertyOfKindIn<UIntProperty>(actor))
    {
        Property->SetPropertyValue_InContainer(actor, value);
        actor->RerunConstructionScripts();
    }
}

void UVQInGameProperty::SetFloatValue(AActor* actor, float value)
{
    if (const UFloatProperty* Property = GetPropertyOfKindIn<UFloatProperty>(actor))
    {
        Property->SetPropertyValue_InContainer(actor, value);
        actor->RerunConstructionScripts();
    }
}

// An int 12 gives "12" and a float 2 gives "2.0". The kind is tested without the actor, so a null
// or unrelated actor yields the default's text, such as "false" or "0", and only an unsupported or
// absent property yields an empty string.
FString UVQInGameProperty::GetValueAsString(AActor* actor)
{
    if (IsBoolProperty())
    {
        return GetBoolValue(actor) ? TEXT("true") : TEXT("false");
    }
    if (IsIntProperty())
    {
        return FString::FromInt(GetIntValue(actor));
    }
    if (IsFloatProperty())
    {
        return FString::SanitizeFloat(static_cast<double>(GetFloatValue(actor)));
    }
    return FString();
}

void UVQInGameProperty::SetValueFromString(AActor* actor, FString value)
{
    if (IsBoolProperty())
    {
        // Only the exact text "true", as GetValueAsString writes it, sets true; "True" and "1"
        // store false.
        SetBoolValue(actor, value.Equals(TEXT("true"), ESearchCase::CaseSensitive));
    }
    else if (IsIntProperty())
    {
        // Atoi reads the leading number, so "12abc" stores 12 and text without one stores 0.
        SetIntValue(actor, FCString::Atoi(*value));
    }
    else if (IsFloatProperty())
    {
        SetFloatValue(actor, FCString::Atof(*value));
    }
}
