/*
 * Holds one AI's blackboard values, while the asset holds the names and types of the keys. A key's
 * ID is its position in the asset's list of keys and also its index in Values, so the two must
 * stay in step. InitializeBlackboard sets up both and has to succeed before names can be resolved.
 * Access by name turns the name into an ID first and then works on that slot, and changes are
 * announced through OnValueChanged.
 */
#include "BehaviorTree/BlackboardComponent.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardData.h"

DEFINE_LOG_CATEGORY(LogBehaviorTree);

UBlackboardComponent::UBlackboardComponent() = default;

UBlackboardComponent::UBlackboardComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// The asset is checked before any member changes, so a failed call leaves the earlier asset and
// its values in use. A successful call drops all values, even when the asset is the same one, and
// does not broadcast the change.
bool UBlackboardComponent::InitializeBlackboard(UBlackboardData& NewAsset)
{
    FString Error;
    if (!NewAsset.IsValid(Error))
    {
        UE_LOG(LogBehaviorTree, Error, TEXT("InitializeBlackboard: %s"), *Error);
        return false;
    }
    BlackboardAsset = &NewAsset;
    // SetNum alone would keep the existing elements, and old values would show up under the new
    // asset's keys. Emptying first makes every slot start from its default.
    Values.Empty();
    Values.SetNum(NewAsset.GetNumKeys());
    return true;
}

// Works in one direction: a component on a child asset fits the parent asset, but not the reverse.
// Inherited keys come first in the child's list, so the parent's IDs mean the same keys in both.
bool UBlackboardComponent::IsCompatibleWith(const UBlackboardData* TestAsset) const
{
    return BlackboardAsset != nullptr && TestAsset != nullptr && BlackboardAsset->IsChildOf(*TestAsset);
}

FBlackboard::FKey UBlackboardComponent::GetKeyID(const FName& KeyName) const
{
    return BlackboardAsset != nullptr ? BlackboardAsset->GetKeyID(KeyName) : FBlackboard::InvalidKey;
}

FName UBlackboardComponent::GetKeyName(FBlackboard::FKey KeyID) const
{
    return BlackboardAsset != nullptr ? BlackboardAsset->GetKeyName(KeyID) : NAME_None;
}

UBlackboardKeyType* UBlackboardComponent::GetKeyTypeObject(FBlackboard::FKey KeyID) const
{
    return BlackboardAsset != nullptr && IsValidKey(KeyID) ? BlackboardAsset->GetKeyTypeObject(KeyID) : nullptr;
}

UClass* UBlackboardComponent::GetKeyType(FBlackboard::FKey KeyID) const
{
    const UBlackboardKeyType* KeyType = GetKeyTypeObject(KeyID);
    return KeyType != nullptr ? KeyType->GetClass() : nullptr;
}

// The pointer leads into Values and must not be kept across InitializeBlackboard, which empties
// that array. Null means the ID has no value here.
const FBlackboardKeyValue* UBlackboardComponent::GetKeyValue(FBlackboard::FKey KeyID) const
{
    return IsValidKey(KeyID) ? &Values[KeyID] : nullptr;
}

// A key whose type derives from KeyTypeClass also matches; an ID without a type never does.
bool UBlackboardComponent::IsKeyOfType(FBlackboard::FKey KeyID, const UClass* KeyTypeClass) const
{
    const UClass* KeyType = GetKeyType(KeyID);
    return KeyType != nullptr && KeyType->IsChildOf(KeyTypeClass);
}

// Listeners run inside this call, so the new value has to be stored before it is made.
void UBlackboardComponent::NotifyValueChanged(FBlackboard::FKey KeyID)
{
    OnValueChanged.Broadcast(*this, KeyID);
}

// This and the other named accessors resolve the name on each call, which makes the asset rebuild
// and search its list of keys. The template argument states which key type the caller expects.
bool UBlackboardComponent::GetValueAsBool(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_Bool>(GetKeyID(KeyName));
}

int32 UBlackboardComponent::GetValueAsInt(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_Int>(GetKeyID(KeyName));
}

float UBlackboardComponent::GetValueAsFloat(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_Float>(GetKeyID(KeyName));
}

uint8 UBlackboardComponent::GetValueAsEnum(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_Enum>(GetKeyID(KeyName));
}

FName UBlackboardComponent::GetValueAsName(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_Name>(GetKeyID(KeyName));
}

FString UBlackboardComponent::GetValueAsString(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_String>(GetKeyID(KeyName));
}

FVector UBlackboardComponent::GetValueAsVector(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_Vector>(GetKeyID(KeyName));
}

UObject* UBlackboardComponent::GetValueAsObject(const FName& KeyName) const
{
    return GetValue<UBlackboardKeyType_Object>(GetKeyID(KeyName));
}

void UBlackboardComponent::SetValueAsBool(const FName& KeyName, bool BoolValue)
{
    SetValue<UBlackboardKeyType_Bool>(GetKeyID(KeyName), BoolValue);
}

void UBlackboardComponent::SetValueAsInt(const FName& KeyName, int32 IntValue)
{
    SetValue<UBlackboardKeyType_Int>(GetKeyID(KeyName), IntValue);
}

void UBlackboardComponent::SetValueAsFloat(const FName& KeyName, float FloatValue)
{
    SetValue<UBlackboardKeyType_Float>(GetKeyID(KeyName), FloatValue);
}

void UBlackboardComponent::SetValueAsEnum(const FName& KeyName, uint8 EnumValue)
{
    SetValue<UBlackboardKeyType_Enum>(GetKeyID(KeyName), EnumValue);
}

void UBlackboardComponent::SetValueAsName(const FName& KeyName, FName NameValue)
{
    SetValue<UBlackboardKeyType_Name>(GetKeyID(KeyName), NameValue);
}

void UBlackboardComponent::SetValueAsString(const FName& KeyName, FString StringValue)
{
    SetValue<UBlackboardKeyType_String>(GetKeyID(KeyName), StringValue);
}

void UBlackboardComponent::SetValueAsVector(const FName& KeyName, FVector VectorValue)
{
    SetValue<UBlackboardKeyType_Vector>(GetKeyID(KeyName), VectorValue);
}

void UBlackboardComponent::SetValueAsObject(const FName& KeyName, UObject* ObjectValue)
{
    SetValue<UBlackboardKeyType_Object>(GetKeyID(KeyName), ObjectValue);
}

// An unknown name becomes InvalidKey, which the overload below turns away.
void UBlackboardComponent::ClearValue(const FName& KeyName)
{
    ClearValue(GetKeyID(KeyName));
}

void UBlackboardComponent::ClearValue(FBlackboard::FKey KeyID)
{
    if (!IsValidKey(KeyID))
    {
        return;
    }
    // The slot goes back to a default-built value rather than being removed, since removing it
    // would shift the IDs of later keys. The broadcast follows even when the key was already
    // clear.
    Values[KeyID] = FBlackboardKeyValue();
    NotifyValueChanged(KeyID);
}

// Judges the vector that the getter returns, so a vector that was written but fails
// IsValidLocation counts as not set.
bool UBlackboardComponent::IsVectorValueSet(const FName& KeyName) const
{
    return FAISystem::IsValidLocation(GetValueAsVector(KeyName));
}
