/*
 * Supplies the defaults shared by tree nodes: they accept any asset and leave their memory zeroed.
 */
#include "BehaviorTree/BTNode.h"

#include "BehaviorTree/BehaviorTree.h"

UBTNode::UBTNode() = default;

UBTNode::UBTNode(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

FString UBTNode::GetNodeName() const
{
    // Without a name of its own, the node shows its object name.
    return NodeName.IsEmpty() ? GetName() : NodeName;
}

UBehaviorTree* UBTNode::GetTreeAsset() const
{
    return GetTypedOuter<UBehaviorTree>();
}

bool UBTNode::InitializeFromAsset(UBehaviorTree&)
{
    return true;
}

void UBTNode::InitializeMemory(UBehaviorTreeComponent&, uint8*) const
{
}
