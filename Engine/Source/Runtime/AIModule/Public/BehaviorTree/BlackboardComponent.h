#pragma once

// UBlackboardComponent: the memory of one AI: a value for each key of its blackboard asset, read and written
// by key name or id with the key's own type (a value of another type is refused). Listeners hear of every
// change of a value.

#include "CoreMinimal.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "Components/ActorComponent.h"
#include "Delegates/MulticastDelegate.h"
#include "BlackboardComponent.generated.h"

class UBlackboardData;
class UBlackboardComponent;

DECLARE_MULTICAST_DELEGATE_TwoParams(FOnBlackboardValueChanged, const UBlackboardComponent&, FBlackboard::FKey);

UCLASS()
class UBlackboardComponent : public UActorComponent
{
    GENERATED_BODY()

public:
    UBlackboardComponent();
    explicit UBlackboardComponent(const FObjectInitializer& ObjectInitializer);

    // Takes the asset's keys (every value at its type's default). False (logged, the component unchanged)
    // for an asset that is not valid.
    bool InitializeBlackboard(UBlackboardData& NewAsset);
    UBlackboardData* GetBlackboardAsset() const { return BlackboardAsset; }
    bool HasValidAsset() const { return BlackboardAsset != nullptr; }
    // The component's asset is TestAsset or derives from it (so TestAsset's key ids hold here).
    bool IsCompatibleWith(const UBlackboardData* TestAsset) const;

    // ---- Keys ----

    FBlackboard::FKey GetKeyID(const FName& KeyName) const;
    FName GetKeyName(FBlackboard::FKey KeyID) const;
    UClass* GetKeyType(FBlackboard::FKey KeyID) const;
    UBlackboardKeyType* GetKeyTypeObject(FBlackboard::FKey KeyID) const;
    int32 GetNumKeys() const { return Values.Num(); }
    bool IsValidKey(FBlackboard::FKey KeyID) const { return Values.IsValidIndex(KeyID); }
    const FBlackboardKeyValue* GetKeyValue(FBlackboard::FKey KeyID) const;

    // ---- Typed values by id ----

    // The value of a key of type TKeyType; the type's default for another key.
    template <class TKeyType>
    typename TKeyType::FDataType GetValue(FBlackboard::FKey KeyID) const
    {
        return IsKeyOfType(KeyID, TKeyType::StaticClass()) ? TKeyType::GetValue(Values[KeyID])
                                                            : TKeyType::GetValue(FBlackboardKeyValue());
    }
    // Sets a key of type TKeyType; false (nothing changed) for another key. Listeners hear of a change.
    template <class TKeyType>
    bool SetValue(FBlackboard::FKey KeyID, typename TKeyType::FDataType NewValue)
    {
        if (!IsKeyOfType(KeyID, TKeyType::StaticClass()))
        {
            return false;
        }
        const bool bChanged = !(TKeyType::GetValue(Values[KeyID]) == NewValue);
        TKeyType::SetValue(Values[KeyID], NewValue);
        if (bChanged)
        {
            NotifyValueChanged(KeyID);
        }
        return true;
    }

    // ---- Typed values by name ----

    bool GetValueAsBool(const FName& KeyName) const;
    int32 GetValueAsInt(const FName& KeyName) const;
    float GetValueAsFloat(const FName& KeyName) const;
    uint8 GetValueAsEnum(const FName& KeyName) const;
    FName GetValueAsName(const FName& KeyName) const;
    FString GetValueAsString(const FName& KeyName) const;
    FVector GetValueAsVector(const FName& KeyName) const;
    UObject* GetValueAsObject(const FName& KeyName) const;

    void SetValueAsBool(const FName& KeyName, bool BoolValue);
    void SetValueAsInt(const FName& KeyName, int32 IntValue);
    void SetValueAsFloat(const FName& KeyName, float FloatValue);
    void SetValueAsEnum(const FName& KeyName, uint8 EnumValue);
    void SetValueAsName(const FName& KeyName, FName NameValue);
    void SetValueAsString(const FName& KeyName, FString StringValue);
    void SetValueAsVector(const FName& KeyName, FVector VectorValue);
    void SetValueAsObject(const FName& KeyName, UObject* ObjectValue);

    // Back to the type's default (a vector key to FAISystem::InvalidLocation, an object key to none);
    // listeners hear of it.
    void ClearValue(const FName& KeyName);
    void ClearValue(FBlackboard::FKey KeyID);
    bool IsVectorValueSet(const FName& KeyName) const;

    // ---- Listeners ----

    // Broadcast after a key's value changed.
    FOnBlackboardValueChanged OnValueChanged;

protected:
    UPROPERTY(Transient)
    UBlackboardData* BlackboardAsset = nullptr;

private:
    bool IsKeyOfType(FBlackboard::FKey KeyID, const UClass* KeyTypeClass) const;
    void NotifyValueChanged(FBlackboard::FKey KeyID);

    TArray<FBlackboardKeyValue> Values;
};
