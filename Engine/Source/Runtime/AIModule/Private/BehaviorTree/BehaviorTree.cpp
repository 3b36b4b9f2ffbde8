/*
 * Defines only the constructors of the tree asset.
 */
#include "BehaviorTree/BehaviorTree.h"

UBehaviorTree::UBehaviorTree() = default;

UBehaviorTree::UBehaviorTree(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
