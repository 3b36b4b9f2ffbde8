/*
 * Supplies a log capture class and a fixture that prepares the same starting state before each
 * test. SetUp boots the engine, spawns the pawn and the controller and fills the blackboard asset,
 * but leaves possession and running a tree to the test. The helpers build the tree: NewTree gives
 * it a selector as root, and the static ones make nodes that the test attaches itself.
 * TreeComponent and Values ask the controller each time, so they answer null until it has those
 * components.
 */
#pragma once

// The fixture of the AI tests: a booted engine, a pawn and an AI controller in its world, and a blackboard
// asset with one key of each type. Trees are built in code; every asset made here is kept from the collector
// that runs after each frame.

#include "AIController.h"
#include "AITestTypes.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Decorators/BTDecorator_Blackboard.h"
#include "Engine/World.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"
#include "Logging/LogMacros.h"
#include "Tests/EngineTestFixture.h"
#include "UObject/Package.h"

// Collects the messages of one log category while it lives.
class FCapturedLog : public FLogSink
{
public:
    explicit FCapturedLog(const TCHAR* InCategory)
        : Category(InCategory)
    {
        // Registered in the body, after the members are initialised, so Category is ready before
        // the first message can arrive.
        FMsg::AddSink(*this);
    }
    // Takes the sink out again, so that logging does not reach an object that is gone.
    ~FCapturedLog() override { FMsg::RemoveSink(*this); }

    void Receive(const FName& InCategory, ELogVerbosity::Type, const FString& Message) override
    {
        if (InCategory == Category)
        {
            Messages.Add(Message);
        }
    }

    // Searches for Text as a part of each message, in order of arrival; false when nothing was
    // captured.
    bool Contains(const TCHAR* Text) const
    {
        for (const FString& Message : Messages)
        {
            if (Message.Contains(Text))
            {
                return true;
            }
        }
        return false;
    }

    FName Category;
    TArray<FString> Messages;
};

class FAITest : public FEngineTest
{
protected:
    void SetUp() override
    {
        FEngineTest::SetUp();
        // The log is shared by all tests, so entries left by an earlier one must go before this
        // one records its own.
        FAITestLog::Get().Empty();
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so tests
        // can use the pawn and the controller without checking them.
        ASSERT_EQ(Boot(), 0) << U8(Loop.GetError());
        Pawn = World()->SpawnActor<APawn>();
        ASSERT_NE(Pawn, nullptr);
        USceneComponent* PawnRoot = NewObject<USceneComponent>(Pawn, TEXT("Root"));
        // An actor's location is that of its root component, so the root has to be in place before
        // SetActorLocation below.
        Pawn->SetRootComponent(PawnRoot);
        PawnRoot->RegisterComponent();
        Pawn->SetActorLocation(FVector(100.0f, 0.0f, 250.0f));
        Controller = World()->SpawnActor<AAIController>();
        ASSERT_NE(Controller, nullptr);
        Blackboard = Keep(NewObject<UBlackboardData>(GetTransientPackage(), TEXT("BB_Test")));
        Blackboard->AddKey<UBlackboardKeyType_Bool>(TEXT("HasTarget"));
        Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("Shots"));
        Blackboard->AddKey<UBlackboardKeyType_Float>(TEXT("Speed"));
        Blackboard->AddKey<UBlackboardKeyType_Enum>(TEXT("Mode"));
        Blackboard->AddKey<UBlackboardKeyType_Name>(TEXT("Label"));
        Blackboard->AddKey<UBlackboardKeyType_String>(TEXT("Note"));
        Blackboard->AddKey<UBlackboardKeyType_Vector>(TEXT("Home"));
        Blackboard->AddKey<UBlackboardKeyType_Object>(TEXT("Target"));
        // A second int key, so a test can count in it without touching Shots.
        Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("ServiceTicks"));
    }

    void TearDown() override
    {
        FAITestLog::Get().Empty();
        FEngineTest::TearDown();
    }

    template <class T>
    static T* Keep(T* Object)
    {
        // The fixture holds its assets in plain pointers, which the collector does not see; being
        // in the root set is what keeps them alive between frames.
        Object->AddToRoot();
        return Object;
    }

    UBehaviorTree* NewTree(UBlackboardData* TreeBlackboard)
    {
        // No object name is given, so one test can make several trees without a clash.
        UBehaviorTree* Tree = Keep(NewObject<UBehaviorTree>(GetTransientPackage()));
        Tree->BlackboardAsset = TreeBlackboard;
        Tree->RootNode = Tree->NewNode<UBTComposite_Selector>(TEXT("Root"));
        return Tree;
    }

    template <class T>
    static T* NewNamedNode(UBehaviorTree& Tree, const TCHAR* Name)
    {
        T* Node = Tree.NewNode<T>(Name);
        // The same text becomes the object's name and the node's own NodeName.
        Node->NodeName = Name;
        return Node;
    }

    static UTestLatentTask* Latent(UBehaviorTree& Tree, const TCHAR* Name, int32 Ticks)
    {
        UTestLatentTask* Task = NewNamedNode<UTestLatentTask>(Tree, Name);
        Task->Ticks = Ticks;
        return Task;
    }

    // A condition on a bool key: set, with the given flow-abort mode.
    static UBTDecorator_Blackboard* IsSet(UBehaviorTree& Tree, const TCHAR* Key,
                                          EBTFlowAbortMode FlowAbortMode = EBTFlowAbortMode::None)
    {
        UBTDecorator_Blackboard* Decorator = Tree.NewNode<UBTDecorator_Blackboard>();
        // Only the name is chosen here; the key's id stays invalid until the selector is resolved
        // against the tree's blackboard.
        Decorator->BlackboardKey.SelectedKeyName = Key;
        Decorator->BasicOperation = EBasicKeyOperation::Set;
        Decorator->FlowAbortMode = FlowAbortMode;
        return Decorator;
    }

    UBehaviorTreeComponent* TreeComponent() const
    {
        // The cast gives null both when there is no brain and when the brain is not a behaviour
        // tree component.
        return Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
    }
    UBlackboardComponent* Values() const { return Controller->GetBlackboardComponent(); }

    // GoogleTest makes a new fixture object for each test, so these start as null and SetUp fills
    // them anew.
    APawn* Pawn = nullptr;
    AAIController* Controller = nullptr;
    UBlackboardData* Blackboard = nullptr;
};
