/*
 * Holds the children of a composite, each with its decorators, and the composite's own services. A
 * child is added first, and the index returned for it is what AddDecorator needs.
 */
#include "BehaviorTree/BTCompositeNode.h"

#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

UBTNode* FBTCompositeChild::GetNode() const
{
    // A composite takes precedence over a task. The result is null when neither is set.
    return ChildComposite != nullptr ? static_cast<UBTNode*>(ChildComposite) : static_cast<UBTNode*>(ChildTask);
}

UBTCompositeNode::UBTCompositeNode() = default;

UBTCompositeNode::UBTCompositeNode(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

int32 UBTCompositeNode::AddChild(UBTCompositeNode* Composite)
{
    if (Composite == nullptr)
    {
        return INDEX_NONE;
    }
    FBTCompositeChild Child;
    Child.ChildComposite = Composite;
    return Children.Add(Child);
}

int32 UBTCompositeNode::AddChild(UBTTaskNode* Task)
{
    if (Task == nullptr)
    {
        return INDEX_NONE;
    }
    FBTCompositeChild Child;
    Child.ChildTask = Task;
    return Children.Add(Child);
}

bool UBTCompositeNode::AddDecorator(int32 ChildIndex, UBTDecorator* Decorator)
{
    // An index of INDEX_NONE from a refused child is rejected here too.
    if (Decorator == nullptr || !Children.IsValidIndex(ChildIndex))
    {
        return false;
    }
    Children[ChildIndex].Decorators.Add(Decorator);
    return true;
}

void UBTCompositeNode::AddService(UBTService* Service)
{
    if (Service != nullptr)
    {
        Services.Add(Service);
    }
}

int32 UBTCompositeNode::GetNextChildHandler(int32, EBTNodeResult::Type) const
{
    // The base picks no child, so the tree component pops such a composite at once. Derived
    // classes supply the real order.
    return BTSpecialChild::ReturnToParent;
}
