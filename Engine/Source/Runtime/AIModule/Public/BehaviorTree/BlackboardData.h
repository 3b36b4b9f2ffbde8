#pragma once

// UBlackboardData: a blackboard asset: named, typed keys, after the keys of its parent asset (if any). Key ids
// count the parent's keys first.

#include "CoreMinimal.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include "BlackboardData.generated.h"

class UBlackboardKeyType;

USTRUCT()
struct FBlackboardEntry
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    FName EntryName;

    UPROPERTY(EditAnywhere, Instanced)
    UBlackboardKeyType* KeyType = nullptr;
};

UCLASS(BlueprintType)
class UBlackboardData : public UObject
{
    GENERATED_BODY()

public:
    UBlackboardData();
    explicit UBlackboardData(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere)
    UBlackboardData* Parent = nullptr;

    // This asset's own keys (the parent's come first in the id order).
    UPROPERTY(EditAnywhere)
    TArray<FBlackboardEntry> Keys;

    // Adds a key of type T (made inside this asset) and answers its type object; null when the name is taken.
    template <class T>
    T* AddKey(FName EntryName)
    {
        return static_cast<T*>(AddKeyOfClass(EntryName, T::StaticClass()));
    }
    UBlackboardKeyType* AddKeyOfClass(FName EntryName, UClass* KeyTypeClass);

    // All keys, the parent's first.
    int32 GetNumKeys() const;
    FBlackboard::FKey GetKeyID(FName KeyName) const;
    FName GetKeyName(FBlackboard::FKey KeyID) const;
    // The key's type object, or null for an invalid id.
    UBlackboardKeyType* GetKeyTypeObject(FBlackboard::FKey KeyID) const;
    const FBlackboardEntry* GetKey(FBlackboard::FKey KeyID) const;

    // Usable: no parent cycle, every key named and typed, no name twice, at most 255 keys. OutError says why not.
    bool IsValid(FString& OutError) const;
    // This asset or one of its parents.
    bool IsChildOf(const UBlackboardData& Other) const;

private:
    // The entries of the parents and of this asset, in id order; empty when the parent chain has a cycle.
    TArray<const FBlackboardEntry*> GetAllEntries() const;
};
