#pragma once

// UBTCompositeNode: a node with ordered children (composites or tasks), each behind its own decorators, and
// services that tick while the composite is running. Subclasses choose which child runs next.

#include "CoreMinimal.h"
#include "BehaviorTree/BTNode.h"
#include "BTCompositeNode.generated.h"

class UBTCompositeNode;
class UBTDecorator;
class UBTService;
class UBTTaskNode;

// The child index a composite answers when it is done.
namespace BTSpecialChild
{
constexpr int32 NotInitialized = -1;
constexpr int32 ReturnToParent = -2;
}

USTRUCT()
struct FBTCompositeChild
{
    GENERATED_BODY()

    // One of the two is set.
    UPROPERTY()
    UBTCompositeNode* ChildComposite = nullptr;

    UPROPERTY()
    UBTTaskNode* ChildTask = nullptr;

    // All must hold for the child to run; a child whose decorators fail counts as failed.
    UPROPERTY()
    TArray<UBTDecorator*> Decorators;

    UBTNode* GetNode() const;
};

UCLASS(Abstract)
class UBTCompositeNode : public UBTNode
{
    GENERATED_BODY()

public:
    UBTCompositeNode();
    explicit UBTCompositeNode(const FObjectInitializer& ObjectInitializer);

    UPROPERTY()
    TArray<FBTCompositeChild> Children;

    UPROPERTY()
    TArray<UBTService*> Services;

    // Building a tree: each answers the new child's index (INDEX_NONE for a null node).
    int32 AddChild(UBTCompositeNode* Composite);
    int32 AddChild(UBTTaskNode* Task);
    // False for an index that is not a child, or a null decorator.
    bool AddDecorator(int32 ChildIndex, UBTDecorator* Decorator);
    void AddService(UBTService* Service);

    // The child to run after PrevChild ended with LastResult (PrevChild NotInitialized: the composite starts),
    // or ReturnToParent when the composite is done; then LastResult is its result.
    virtual int32 GetNextChildHandler(int32 PrevChild, EBTNodeResult::Type LastResult) const;
    // Whether a decorator on an earlier child may stop a later running child when its condition starts to
    // hold (a selector's children are alternatives in priority order; a sequence's are steps).
    virtual bool CanAbortLowerPriority() const { return false; }
};
