#pragma once

// UBehaviorTree: a behaviour tree asset: its root composite and the blackboard asset its nodes read. Content
// builds one in code: nodes are made inside the asset (NewNode) and linked with the composites' AddChild,
// AddDecorator and AddService.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BehaviorTree.generated.h"

class UBlackboardData;
class UBTCompositeNode;

UCLASS(BlueprintType)
class UBehaviorTree : public UObject
{
    GENERATED_BODY()

public:
    UBehaviorTree();
    explicit UBehaviorTree(const FObjectInitializer& ObjectInitializer);

    UPROPERTY()
    UBTCompositeNode* RootNode = nullptr;

    UPROPERTY(EditAnywhere)
    UBlackboardData* BlackboardAsset = nullptr;

    template <class T>
    T* NewNode(FName NodeObjectName = NAME_None)
    {
        return NewObject<T>(this, NodeObjectName);
    }
};
