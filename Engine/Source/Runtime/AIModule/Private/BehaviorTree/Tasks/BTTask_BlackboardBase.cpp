/*
 * Resolves the task's key against the tree's blackboard asset at each start of a tree.
 */
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"

#include "BehaviorTree/BehaviorTree.h"

UBTTask_BlackboardBase::UBTTask_BlackboardBase() = default;

UBTTask_BlackboardBase::UBTTask_BlackboardBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBTTask_BlackboardBase::InitializeFromAsset(UBehaviorTree& Asset)
{
    // A tree without a blackboard asset answers false before the pointer is dereferenced.
    return Asset.BlackboardAsset != nullptr && BlackboardKey.ResolveSelectedKey(*Asset.BlackboardAsset);
}
