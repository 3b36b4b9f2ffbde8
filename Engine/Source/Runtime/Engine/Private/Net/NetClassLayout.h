#pragma once

// What a class replicates: one entry per replicated element, in the order GetLifetimeReplicatedProps
// registered them, each with its condition; and the text of the class defaults, which the first send is
// compared against.

#include "CoreMinimal.h"
#include "UObject/CoreNet.h"

class UProperty;

struct FNetClassLayout
{
    struct FEntry
    {
        UProperty* Property = nullptr;
        int32 ArrayIndex = 0;
        ELifetimeCondition Condition = COND_None;
        ELifetimeRepNotifyCondition RepNotifyCondition = REPNOTIFY_OnChanged;
    };

    TArray<FEntry> Entries;
    // The encoded class-default value of each entry.
    TArray<FString> DefaultValues;

    static TSharedPtr<FNetClassLayout> Build(const UClass* Class);
};
