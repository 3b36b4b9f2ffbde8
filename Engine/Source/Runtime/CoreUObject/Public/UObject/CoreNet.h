#pragma once

// Registration of replicated properties: a class lists them in GetLifetimeReplicatedProps with DOREPLIFETIME,
// each under a condition that decides which connections receive it.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

enum ELifetimeCondition : uint8
{
    COND_None = 0,
    COND_InitialOnly,
    COND_OwnerOnly,
    COND_SkipOwner,
    COND_SimulatedOnly,
    COND_AutonomousOnly,
    COND_SimulatedOrPhysics,
    COND_InitialOrOwner,
    COND_Custom,
    COND_ReplayOrOwner,
    COND_ReplayOnly,
    COND_SimulatedOnlyNoReplay,
    COND_SimulatedOrPhysicsNoReplay,
    COND_SkipReplay,
    COND_Never,
    COND_Max,
};

enum ELifetimeRepNotifyCondition : uint8
{
    REPNOTIFY_OnChanged = 0,
    REPNOTIFY_Always = 1,
};

class FLifetimeProperty
{
public:
    uint16 RepIndex = 0;
    ELifetimeCondition Condition = COND_None;
    ELifetimeRepNotifyCondition RepNotifyCondition = REPNOTIFY_OnChanged;

    FLifetimeProperty() = default;
    explicit FLifetimeProperty(int32 InRepIndex, ELifetimeCondition InCondition = COND_None,
                               ELifetimeRepNotifyCondition InRepNotifyCondition = REPNOTIFY_OnChanged)
        : RepIndex(static_cast<uint16>(InRepIndex))
        , Condition(InCondition)
        , RepNotifyCondition(InRepNotifyCondition)
    {
    }

    // One entry per replicated element: entries are the same when they name the same element.
    bool operator==(const FLifetimeProperty& Other) const { return RepIndex == Other.RepIndex; }
};

// The replicated property PropName that PropClass declares, with its RepIndex set; CallingClass is PropClass or
// a subclass. A missing or unreplicated property stops the program (a registration fault).
UProperty* GetReplicatedProperty(const UClass* CallingClass, const UClass* PropClass, const FName& PropName);

#define DOREPLIFETIME_WITH_PARAMS(c, v, cond, rncond) \
    { \
        static UProperty* VqReplicatedProperty = \
            GetReplicatedProperty(StaticClass(), c::StaticClass(), GET_MEMBER_NAME_CHECKED(c, v)); \
        for (int32 VqElement = 0; VqElement < VqReplicatedProperty->ArrayDim; ++VqElement) \
        { \
            OutLifetimeProps.AddUnique(FLifetimeProperty(VqReplicatedProperty->RepIndex + VqElement, cond, rncond)); \
        } \
    }

#define DOREPLIFETIME(c, v) DOREPLIFETIME_WITH_PARAMS(c, v, COND_None, REPNOTIFY_OnChanged)
#define DOREPLIFETIME_CONDITION(c, v, cond) DOREPLIFETIME_WITH_PARAMS(c, v, cond, REPNOTIFY_OnChanged)
#define DOREPLIFETIME_CONDITION_NOTIFY(c, v, cond, rncond) DOREPLIFETIME_WITH_PARAMS(c, v, cond, rncond)
