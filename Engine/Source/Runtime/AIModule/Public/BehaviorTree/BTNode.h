#pragma once

// UBTNode: one node of a behaviour tree asset. The node objects belong to the asset and are shared by every
// AI that runs the tree: what one run needs to remember lives in the node's instance memory, a block of
// GetInstanceMemorySize() bytes that each behaviour-tree component keeps per node (zeroed, then
// InitializeMemory). Memory types must be trivially destructible (see CastInstanceNodeMemory).

#include "CoreMinimal.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"
#include <type_traits>

#include "BTNode.generated.h"

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBlackboardData;

UCLASS(Abstract)
class UBTNode : public UObject
{
    GENERATED_BODY()

public:
    UBTNode();
    explicit UBTNode(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere)
    FString NodeName;

    // The name for logs: NodeName, else the object name.
    FString GetNodeName() const;
    UBehaviorTree* GetTreeAsset() const;

    // Called once for each start of a tree with this node: resolves what the node reads from the blackboard
    // (its key selectors). Answers false (logged by the caller) when the node cannot run with this asset.
    virtual bool InitializeFromAsset(UBehaviorTree& Asset);

    virtual uint16 GetInstanceMemorySize() const { return 0; }
    virtual void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;

    template <class T>
    static T* CastInstanceNodeMemory(uint8* NodeMemory)
    {
        static_assert(std::is_trivially_destructible_v<T>, "node memory is never destructed");
        return reinterpret_cast<T*>(NodeMemory);
    }
};
