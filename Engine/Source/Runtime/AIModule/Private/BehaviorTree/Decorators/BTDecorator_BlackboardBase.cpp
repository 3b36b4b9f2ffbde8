/*
 * Resolves the decorator's key against the tree's blackboard asset when a tree starts.
 */
#include "BehaviorTree/Decorators/BTDecorator_BlackboardBase.h"

#include "BehaviorTree/BehaviorTree.h"

UBTDecorator_BlackboardBase::UBTDecorator_BlackboardBase() = default;

UBTDecorator_BlackboardBase::UBTDecorator_BlackboardBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBTDecorator_BlackboardBase::InitializeFromAsset(UBehaviorTree& Asset)
{
    // The null test must come first, as the asset is dereferenced next; false means the node
    // cannot run.
    return Asset.BlackboardAsset != nullptr && BlackboardKey.ResolveSelectedKey(*Asset.BlackboardAsset);
}
