/*
 * Tests one blackboard key against the operands set on the decorator. The selected key supplies
 * both the stored value and the type object, and that type decides which kind of test runs.
 */
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

UBTDecorator_Blackboard::UBTDecorator_Blackboard() = default;

UBTDecorator_Blackboard::UBTDecorator_Blackboard(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

bool UBTDecorator_Blackboard::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8*) const
{
    const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
    const FBlackboard::FKey KeyID = BlackboardKey.GetSelectedKeyID();
    const FBlackboardKeyValue* Value = Blackboard != nullptr ? Blackboard->GetKeyValue(KeyID) : nullptr;
    const UBlackboardKeyType* KeyType = Blackboard != nullptr ? Blackboard->GetKeyTypeObject(KeyID) : nullptr;
    // Without a blackboard or a usable key the raw condition is false; bInverseCondition is not
    // applied here.
    if (Value == nullptr || KeyType == nullptr)
    {
        return false;
    }
    switch (KeyType->GetTestOperation())
    {
    case EBlackboardKeyOperation::Basic:
        return KeyType->TestBasicOperation(*Value, BasicOperation);
    case EBlackboardKeyOperation::Arithmetic:
        // Both operands are passed and the key type picks its own: float keys use FloatValue, int
        // and enum keys IntValue.
        return KeyType->TestArithmeticOperation(*Value, ArithmeticOperation, IntValue, FloatValue);
    case EBlackboardKeyOperation::Text:
        return KeyType->TestTextOperation(*Value, TextOperation, StringValue);
    }
    return false;
}
