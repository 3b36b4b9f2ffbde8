/*
 * Defines the keys of a blackboard, with inheritance through Parent. GetAllEntries flattens the
 * chain into one list, inherited keys first, and a key's ID is its index in that list. The lookups
 * all build on this list and make it afresh on each call, so they follow later changes to any
 * asset in the chain. IsValid checks the rules that component storage relies on.
 */
#include "BehaviorTree/BlackboardData.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "UObject/Class.h"

UBlackboardData::UBlackboardData() = default;

UBlackboardData::UBlackboardData(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Null means nothing was added. The name must be new among the inherited keys too. Adding to a
// parent moves the IDs of its children's keys: with A and B in the parent and C in the child, C
// has ID 2, and a new parent key D takes 2 and moves C to 3.
UBlackboardKeyType* UBlackboardData::AddKeyOfClass(FName EntryName, UClass* KeyTypeClass)
{
    if (EntryName.IsNone() || KeyTypeClass == nullptr || !KeyTypeClass->IsChildOf(UBlackboardKeyType::StaticClass())
        || GetKeyID(EntryName) != FBlackboard::InvalidKey)
    {
        return nullptr;
    }
    FBlackboardEntry Entry;
    Entry.EntryName = EntryName;
    // The asset is the outer of the key type object, so the object belongs to it.
    Entry.KeyType = NewObject<UBlackboardKeyType>(this, KeyTypeClass);
    if (Entry.KeyType == nullptr)
    {
        return nullptr;
    }
    Keys.Add(Entry);
    return Entry.KeyType;
}

// The pointers lead into the Keys arrays of the chain, so use them before a key is added, which
// may move the elements.
TArray<const FBlackboardEntry*> UBlackboardData::GetAllEntries() const
{
    TArray<const UBlackboardData*> Chain;
    for (const UBlackboardData* Asset = this; Asset != nullptr; Asset = Asset->Parent)
    {
        // Meeting an asset again means the parents loop; without this the walk would not end. The
        // answer is then an empty list.
        if (Chain.Contains(Asset))
        {
            return {};
        }
        // Inserting at the front puts the topmost ancestor first: for C with parent B and
        // grandparent A the order is A, B, C.
        Chain.Insert(Asset, 0);
    }
    TArray<const FBlackboardEntry*> Entries;
    for (const UBlackboardData* Asset : Chain)
    {
        for (const FBlackboardEntry& Entry : Asset->Keys)
        {
            Entries.Add(&Entry);
        }
    }
    return Entries;
}

int32 UBlackboardData::GetNumKeys() const
{
    return GetAllEntries().Num();
}

FBlackboard::FKey UBlackboardData::GetKeyID(FName KeyName) const
{
    const TArray<const FBlackboardEntry*> Entries = GetAllEntries();
    // The second bound keeps a real index from being returned as InvalidKey, the value for not
    // found.
    for (int32 Index = 0; Index < Entries.Num() && Index < FBlackboard::InvalidKey; ++Index)
    {
        // None finds nothing, even if an entry has no name.
        if (!KeyName.IsNone() && Entries[Index]->EntryName == KeyName)
        {
            return static_cast<FBlackboard::FKey>(Index);
        }
    }
    return FBlackboard::InvalidKey;
}

const FBlackboardEntry* UBlackboardData::GetKey(FBlackboard::FKey KeyID) const
{
    const TArray<const FBlackboardEntry*> Entries = GetAllEntries();
    return Entries.IsValidIndex(KeyID) ? Entries[KeyID] : nullptr;
}

FName UBlackboardData::GetKeyName(FBlackboard::FKey KeyID) const
{
    const FBlackboardEntry* Entry = GetKey(KeyID);
    return Entry != nullptr ? Entry->EntryName : NAME_None;
}

UBlackboardKeyType* UBlackboardData::GetKeyTypeObject(FBlackboard::FKey KeyID) const
{
    const FBlackboardEntry* Entry = GetKey(KeyID);
    return Entry != nullptr ? Entry->KeyType : nullptr;
}

bool UBlackboardData::IsValid(FString& OutError) const
{
    for (const UBlackboardData* Asset = Parent; Asset != nullptr; Asset = Asset->Parent)
    {
        if (Asset == this)
        {
            OutError = FString::Printf(TEXT("blackboard '%s' is its own parent"), *GetName());
            return false;
        }
    }
    const TArray<const FBlackboardEntry*> Entries = GetAllEntries();
    if (Entries.Num() == 0 && Parent != nullptr)
    {
        OutError = FString::Printf(TEXT("the parents of blackboard '%s' form a cycle"), *GetName());
        return false;
    }
    // At most InvalidKey - 1 keys pass, so the highest ID is InvalidKey - 2 and cannot be mistaken
    // for the marker.
    if (Entries.Num() >= FBlackboard::InvalidKey)
    {
        OutError = FString::Printf(TEXT("blackboard '%s' has more than %d keys"), *GetName(),
                                   FBlackboard::InvalidKey - 1);
        return false;
    }
    for (int32 Index = 0; Index < Entries.Num(); ++Index)
    {
        const FBlackboardEntry& Entry = *Entries[Index];
        if (Entry.EntryName.IsNone() || Entry.KeyType == nullptr)
        {
            // The index counts inherited keys, so it is the key's ID and not its place in this
            // asset's own Keys.
            OutError = FString::Printf(TEXT("key %d of blackboard '%s' has no name or no type"), Index, *GetName());
            return false;
        }
        // Comparing only with earlier entries tests each pair once. Parent and child entries share
        // the list, so a name used in both is found.
        for (int32 Earlier = 0; Earlier < Index; ++Earlier)
        {
            if (Entries[Earlier]->EntryName == Entry.EntryName)
            {
                OutError = FString::Printf(TEXT("blackboard '%s' has the key '%s' twice"), *GetName(),
                                           *Entry.EntryName.ToString());
                return false;
            }
        }
    }
    return true;
}

// An asset counts as a child of itself. Steps runs from 0 to 256, so at most 257 assets are tested
// and a looped chain still ends.
bool UBlackboardData::IsChildOf(const UBlackboardData& Other) const
{
    int32 Steps = 0;
    for (const UBlackboardData* Asset = this; Asset != nullptr && Steps <= 256; Asset = Asset->Parent, ++Steps)
    {
        if (Asset == &Other)
        {
            return true;
        }
    }
    return false;
}
