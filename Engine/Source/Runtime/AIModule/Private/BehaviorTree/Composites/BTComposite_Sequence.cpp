/*
 * Runs children in order for as long as each one succeeds.
 */
#include "BehaviorTree/Composites/BTComposite_Sequence.h"

UBTComposite_Sequence::UBTComposite_Sequence() = default;

UBTComposite_Sequence::UBTComposite_Sequence(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

int32 UBTComposite_Sequence::GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const
{
    const bool bGoOn = PrevChild == BTSpecialChild::NotInitialized || LastResult == EBTNodeResult::Succeeded;
    // Starting from -1 gives child 0; without children, 0 < 0 is false and the sequence returns to
    // its parent at once.
    return bGoOn && PrevChild + 1 < Children.Num() ? PrevChild + 1 : BTSpecialChild::ReturnToParent;
}
