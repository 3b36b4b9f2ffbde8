/*
 * Tries children in order and stops at the first that does not fail.
 */
#include "BehaviorTree/Composites/BTComposite_Selector.h"

UBTComposite_Selector::UBTComposite_Selector() = default;

UBTComposite_Selector::UBTComposite_Selector(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

int32 UBTComposite_Selector::GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const
{
    const bool bTryNext = PrevChild == BTSpecialChild::NotInitialized || LastResult == EBTNodeResult::Failed;
    // NotInitialized is -1, so a start gives child 0. With three children, a failure of child 2
    // gives ReturnToParent.
    return bTryNext && PrevChild + 1 < Children.Num() ? PrevChild + 1 : BTSpecialChild::ReturnToParent;
}
