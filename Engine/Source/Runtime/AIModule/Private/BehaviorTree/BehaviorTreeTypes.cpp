/*
 * Resolves a key chosen by name into its ID and type class in a given blackboard asset.
 */
#include "BehaviorTree/BehaviorTreeTypes.h"

#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "BehaviorTree/BlackboardData.h"

bool FBlackboardKeySelector::ResolveSelectedKey(const UBlackboardData& Asset)
{
    SelectedKeyID = Asset.GetKeyID(SelectedKeyName);
    const UBlackboardKeyType* KeyType = Asset.GetKeyTypeObject(SelectedKeyID);
    // The class is null when the asset has no key type for this ID.
    SelectedKeyType = KeyType != nullptr ? KeyType->GetClass() : nullptr;
    return SelectedKeyID != FBlackboard::InvalidKey;
}
