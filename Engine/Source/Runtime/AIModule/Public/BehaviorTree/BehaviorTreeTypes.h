#pragma once

// The small types of blackboards and behaviour trees: key ids, node results, execution and abort modes, the
// key selector of a node and the operations a blackboard condition tests.

#include "CoreMinimal.h"
#include "Math/Vector.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "BehaviorTreeTypes.generated.h"

class UBlackboardData;
class UBlackboardKeyType;

DECLARE_LOG_CATEGORY_EXTERN(LogBehaviorTree, Log, All);

namespace FBlackboard
{
// A key's index in its blackboard (the parent's keys first).
using FKey = uint8;
constexpr FKey InvalidKey = 255;
}

// What running a task (or a branch) came to.
namespace EBTNodeResult
{
enum Type
{
    Succeeded,
    Failed,
    // Stopped from outside before it finished.
    Aborted,
    // Still running: the task ends later with FinishLatentTask.
    InProgress,
};
}

namespace EBTExecutionMode
{
enum Type
{
    // The tree runs once.
    SingleRun,
    // The tree starts again each time it finishes (in the next frame).
    Looped,
};
}

// What a decorator watching the blackboard stops when its condition changes.
UENUM()
enum class EBTFlowAbortMode : uint8
{
    None,
    // The branch it guards, when the condition stops holding.
    Self,
    // The branches after it, when the condition starts holding.
    LowerPriority,
    Both,
};

namespace EBasicKeyOperation
{
enum Type
{
    Set,
    NotSet,
};
}

namespace EArithmeticKeyOperation
{
enum Type
{
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
};
}

namespace ETextKeyOperation
{
enum Type
{
    Equal,
    NotEqual,
    Contain,
    NotContain,
};
}

// The kind of test a key's type supports.
namespace EBlackboardKeyOperation
{
enum Type
{
    Basic,
    Arithmetic,
    Text,
};
}

// The location that stands for "no location" in a vector key.
struct FAISystem
{
    static inline const FVector InvalidLocation{3.402823466e+38f, 3.402823466e+38f, 3.402823466e+38f};
    static bool IsValidLocation(const FVector& Location) { return Location != InvalidLocation; }
};

// The value of one blackboard key; each key type uses one member.
struct FBlackboardKeyValue
{
    bool Bool = false;
    int32 Int = 0;
    float Float = 0.0f;
    FName Name;
    FString String;
    FVector Vector = FAISystem::InvalidLocation;
    TWeakObjectPtr<UObject> Object;
};

// A node's choice of blackboard key, by name; resolved to the key's id against the tree's blackboard.
USTRUCT()
struct FBlackboardKeySelector
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    FName SelectedKeyName;

    // Finds the key in Asset; false (id invalid) when there is none of that name.
    bool ResolveSelectedKey(const UBlackboardData& Asset);
    FBlackboard::FKey GetSelectedKeyID() const { return SelectedKeyID; }
    UClass* GetSelectedKeyType() const { return SelectedKeyType; }
    bool IsSet() const { return SelectedKeyID != FBlackboard::InvalidKey; }

private:
    FBlackboard::FKey SelectedKeyID = FBlackboard::InvalidKey;
    UClass* SelectedKeyType = nullptr;
};
