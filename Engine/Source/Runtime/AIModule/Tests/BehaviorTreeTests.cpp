// Behaviour trees run by an AI controller: selectors and sequences over several ticks with the blackboard,
// latent tasks, flow aborts, services, single and looped runs, and the trees that must not run.

#include "AITestFixture.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"

using BehaviorTree = FAITest;

namespace
{
// Works for task types that have a BlackboardKey selector. Just the key's name is set here, so a
// misspelt name still compiles and shows up only when the tree is prepared or run.
template <class TTask>
TTask* BlackboardTask(UBehaviorTree& Tree, const TCHAR* Key)
{
    TTask* Task = Tree.NewNode<TTask>();
    Task->BlackboardKey.SelectedKeyName = Key;
    return Task;
}
}

// Covers the whole loop: the first run takes the unguarded branch, whose last task sets the key
// that opens the guarded branch for the following runs.
TEST_F(BehaviorTree, APossessingControllerRunsItsTreeOverTheBlackboardTickByTick)
{
    // Root: [HasTarget] Sequence(Shots += 1, Reload for 2 ticks) | Sequence(Home := pawn location, HasTarget := true)
    UBehaviorTree* Tree = NewTree(Blackboard);
    UBTComposite_Sequence* Attack = Tree->NewNode<UBTComposite_Sequence>(TEXT("Attack"));
    Attack->AddChild(BlackboardTask<UTestAddToIntTask>(*Tree, TEXT("Shots")));
    Attack->AddChild(Latent(*Tree, TEXT("Reload"), 2));
    UBTComposite_Sequence* Acquire = Tree->NewNode<UBTComposite_Sequence>(TEXT("Acquire"));
    Acquire->AddChild(BlackboardTask<UTestRecordPawnLocationTask>(*Tree, TEXT("Home")));
    Acquire->AddChild(BlackboardTask<UTestSetBoolTask>(*Tree, TEXT("HasTarget")));
    // AddChild returns the child's index, which AddDecorator takes to guard that child. Attack is
    // added before Acquire, so the selector tries it first and falls through to Acquire while
    // HasTarget is unset.
    Tree->RootNode->AddDecorator(Tree->RootNode->AddChild(Attack), IsSet(*Tree, TEXT("HasTarget")));
    Tree->RootNode->AddChild(Acquire);

    // The pawn has to be there before the first frame: without it the location task fails, the
    // Acquire sequence stops before setting HasTarget, and Attack never opens.
    Controller->Possess(Pawn);
    ASSERT_EQ(Controller->GetPawn(), Pawn);
    ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
    UBehaviorTreeComponent* Brain = TreeComponent();
    ASSERT_NE(Brain, nullptr);
    ASSERT_NE(Values(), nullptr);
    EXPECT_EQ(Values()->GetBlackboardAsset(), Blackboard);
    EXPECT_TRUE(Brain->IsRunning());
    EXPECT_FALSE(Values()->IsVectorValueSet(TEXT("Home"))) << "the tree starts in the next tick";

    struct FFrame
    {
        int32 Shots;
        bool bReloading;
        int32 CompletedRuns;
    };
    // Frame 1 acquires; frame 2 starts again, shoots and reloads for two ticks; frame 5 shoots again.
    const FFrame Frames[] = {{0, false, 1}, {1, true, 1}, {1, true, 1}, {1, false, 2}, {2, true, 2}};
    // Trace of the table: frame 1 finds HasTarget unset and completes run 1 through Acquire. Frame
    // 2 raises Shots to 1 and starts Reload with 2 ticks left, frame 3 leaves 1, and frame 4
    // reaches 0 and completes run 2. Frame 5 raises Shots to 2 and starts Reload again.
    for (int32 Index = 0; Index < static_cast<int32>(UE_ARRAY_COUNT(Frames)); ++Index)
    {
        TickFrames(1);
        EXPECT_EQ(Values()->GetValueAsInt(TEXT("Shots")), Frames[Index].Shots) << "frame " << Index + 1;
        EXPECT_EQ(Brain->GetActiveTask() != nullptr, Frames[Index].bReloading) << "frame " << Index + 1;
        EXPECT_EQ(Brain->GetCompletedRunCount(), Frames[Index].CompletedRuns) << "frame " << Index + 1;
    }
    EXPECT_TRUE(Values()->GetValueAsBool(TEXT("HasTarget")));
    EXPECT_EQ(Values()->GetValueAsVector(TEXT("Home")), FVector(100.0f, 0.0f, 250.0f));
    // The second Reload has no "Finish" because it was only started in frame 5, the last one.
    EXPECT_EQ(FAITestLog::Joined(), "Execute Reload, Finish Reload, Execute Reload");
}

// Runs each abort mode in both directions, with the condition ending under the guarded task and
// starting under the other one. The tasks last 100 ticks, far longer than the few frames run here,
// so a change of task can only come from an abort.
TEST_F(BehaviorTree, FlowAbortsFollowTheDecoratorsMode)
{
    struct FCase
    {
        EBTFlowAbortMode Mode;
        // The guarded branch runs, then its condition stops holding.
        const char* WhenConditionEnds;
        // The other branch runs, then the guarded branch's condition starts holding.
        const char* WhenConditionStarts;
    };
    const FCase Cases[] = {
        {EBTFlowAbortMode::None, "Execute Attack", "Execute Patrol"},
        {EBTFlowAbortMode::Self, "Execute Attack, Abort Attack, Execute Patrol", "Execute Patrol"},
        {EBTFlowAbortMode::LowerPriority, "Execute Attack", "Execute Patrol, Abort Patrol, Execute Attack"},
        {EBTFlowAbortMode::Both, "Execute Attack, Abort Attack, Execute Patrol",
         "Execute Patrol, Abort Patrol, Execute Attack"},
    };
    for (const FCase& Case : Cases)
    {
        UBehaviorTree* Tree = NewTree(Blackboard);
        Tree->RootNode->AddDecorator(Tree->RootNode->AddChild(Latent(*Tree, TEXT("Attack"), 100)),
                                     IsSet(*Tree, TEXT("HasTarget"), Case.Mode));
        Tree->RootNode->AddChild(Latent(*Tree, TEXT("Patrol"), 100));
        ASSERT_TRUE(Controller->RunBehaviorTree(Tree));

        for (const bool bStartWithTarget : {true, false})
        {
            // Set explicitly each time because the value outlives a pass: the second pass of a
            // case leaves HasTarget true for the next case.
            Values()->SetValueAsBool(TEXT("HasTarget"), bStartWithTarget);
            TreeComponent()->RestartTree();
            // Cleared after the write and the restart, either of which may abort the task left
            // from the previous pass. The log then holds only what this pass does from its first
            // frame on.
            FAITestLog::Get().Empty();
            TickFrames(1);
            Values()->SetValueAsBool(TEXT("HasTarget"), !bStartWithTarget);
            // The second frame would reveal a late or repeated switch, which matters most for the
            // rows that expect the first task to keep running.
            TickFrames(2);
            // For Self, starting with the target logs "Execute Attack", and clearing the key adds
            // "Abort Attack, Execute Patrol". Starting without the target logs "Execute Patrol"
            // and nothing more, since Self does not interrupt the branch behind it.
            EXPECT_EQ(FAITestLog::Joined(), bStartWithTarget ? Case.WhenConditionEnds : Case.WhenConditionStarts)
                << "mode " << static_cast<int>(Case.Mode) << (bStartWithTarget ? ", condition ends" : ", starts");
        }
    }
}

// Checks the service's tick rate, and that it becomes and ceases to be relevant together with the
// sequence it is attached to.
TEST_F(BehaviorTree, ServicesTickAtTheirIntervalWhileTheirCompositeRuns)
{
    UBehaviorTree* Tree = NewTree(Blackboard);
    UBTComposite_Sequence* Watch = Tree->NewNode<UBTComposite_Sequence>(TEXT("Watch"));
    UTestCountingService* Counter = NewNamedNode<UTestCountingService>(*Tree, TEXT("Counter"));
    Counter->CounterKey = TEXT("ServiceTicks");
    // One frame is about 0.0167 s, so a single frame falls short of 0.03 s and two frames (about
    // 0.033 s) pass it. An interval near a whole number of frames would make the expected counts
    // depend on rounding.
    Counter->Interval = 0.03f;
    Watch->AddService(Counter);
    Watch->AddChild(Latent(*Tree, TEXT("Guard"), 6));
    Tree->RootNode->AddChild(Watch);
    Tree->RootNode->AddChild(Latent(*Tree, TEXT("Rest"), 100));
    // HasTarget is never set in this test, so Rest stays closed. Once Watch fails, the root
    // selector has no child left to run and the run ends.
    Tree->RootNode->Children[1].Decorators.Add(IsSet(*Tree, TEXT("HasTarget")));
    ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
    UTestLatentTask* Guard = Cast<UTestLatentTask>(Watch->Children[0].ChildTask);
    // TickTask reads Result only when the countdown ends, so setting it after RunBehaviorTree
    // still counts. With the default Succeeded the root would end at Watch and never get to
    // consider Rest.
    Guard->Result = EBTNodeResult::Failed;

    // Frames of 1/60 s: the service ticks every second frame after the one it became relevant in.
    const int32 ExpectedTicks[] = {0, 0, 1, 1, 2, 2, 3};
    for (int32 Frame = 0; Frame < static_cast<int32>(UE_ARRAY_COUNT(ExpectedTicks)); ++Frame)
    {
        TickFrames(1);
        EXPECT_EQ(Values()->GetValueAsInt(TEXT("ServiceTicks")), ExpectedTicks[Frame]) << "frame " << Frame + 1;
    }
    // The guard failed in frame 7: the sequence failed, the service ceased, the guarded rest was skipped and
    // the looped tree begins again in frame 8.
    EXPECT_EQ(FAITestLog::Joined(), "Become Counter, Execute Guard, Finish Guard, Cease Counter");
    // One more frame is enough to show the loop: service and task both start anew, in the same
    // order as in frame 1.
    TickFrames(1);
    EXPECT_EQ(FAITestLog::Joined(), "Become Counter, Execute Guard, Finish Guard, Cease Counter, Become Counter, "
                                    "Execute Guard");
}

// Drives a hand-made tree component through StartTree, which lets the test pick the execution
// mode, and follows it through three starts: an instant run, a timed run and a stopped loop.
TEST_F(BehaviorTree, ASingleRunEndsAndStoppingAbortsTheRunningTask)
{
    UBehaviorTree* Tree = NewTree(Blackboard);
    Tree->RootNode->AddChild(BlackboardTask<UTestAddToIntTask>(*Tree, TEXT("Shots")));
    UBehaviorTreeComponent* Brain = NewObject<UBehaviorTreeComponent>(Controller, TEXT("Brain"));
    // A component has to be registered before the world ticks it; unregistered, the brain would
    // never execute a task.
    Brain->RegisterComponent();
    UBlackboardComponent* Board = nullptr;
    // Comes before StartTree, which does not run a tree whose blackboard asset is not the one in
    // use.
    ASSERT_TRUE(Controller->UseBlackboard(Blackboard, Board));

    Brain->StartTree(*Tree, EBTExecutionMode::SingleRun);
    // More frames than the run needs: a looped tree would start again in each one and bring Shots
    // to 3 instead of 1.
    TickFrames(3);
    EXPECT_FALSE(Brain->IsRunning());
    EXPECT_EQ(Board->GetValueAsInt(TEXT("Shots")), 1);

    UBehaviorTree* Waiting = NewTree(Blackboard);
    UBTTask_Wait* Wait = Waiting->NewNode<UBTTask_Wait>();
    Wait->WaitTime = 0.05f;
    Waiting->RootNode->AddChild(Wait);
    Waiting->RootNode->AddChild(Latent(*Waiting, TEXT("Patrol"), 100));
    Brain->StartTree(*Waiting, EBTExecutionMode::SingleRun);
    // The wait starts in the first of these frames and the other two add about 0.033 s, so it is
    // still active. The fourth frame brings it to 0.05 s.
    TickFrames(3);
    EXPECT_EQ(Brain->GetActiveTask(), Wait) << "0.05 s is more than two frames";
    TickFrames(1);
    EXPECT_FALSE(Brain->IsRunning()) << "the wait succeeded, so the selector did";

    Brain->StartTree(*Waiting, EBTExecutionMode::Looped);
    // Changed before the frame that executes the task, so the new run waits 10 s and is certain to
    // be active when StopTree is called.
    Wait->WaitTime = 10.0f;
    TickFrames(1);
    Brain->StopTree();
    EXPECT_FALSE(Brain->IsRunning());
    EXPECT_EQ(Brain->GetActiveTask(), nullptr);
    TickFrames(2);
    // The wait task writes nothing to the log, so an empty log means that Patrol never executed:
    // not after the successful wait, and not in the two frames after the stop.
    EXPECT_EQ(FAITestLog::Joined(), "");
}

// No frame runs between UnPossess and the checks, so both the stop and the abort of the running
// task must happen inside that call.
TEST_F(BehaviorTree, UnpossessingStopsTheTreeOfTheController)
{
    UBehaviorTree* Tree = NewTree(Blackboard);
    Tree->RootNode->AddChild(Latent(*Tree, TEXT("Patrol"), 100));
    Controller->Possess(Pawn);
    ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
    TickFrames(1);
    Controller->UnPossess();
    EXPECT_FALSE(TreeComponent()->IsRunning());
    EXPECT_EQ(FAITestLog::Joined(), "Execute Patrol, Abort Patrol");
}

// Starts each case from a tree that would run and breaks one thing in it, so the refusal and its
// message can be put down to that one change.
TEST_F(BehaviorTree, ATreeThatIsNotSoundDoesNotRunAndSaysWhy)
{
    UBlackboardData* Other = Keep(NewObject<UBlackboardData>(GetTransientPackage(), TEXT("BB_Other")));
    Other->AddKey<UBlackboardKeyType_Bool>(TEXT("Unrelated"));
    struct FCase
    {
        const char* Name;
        std::function<void(UBehaviorTree&)> Spoil;
        const TCHAR* Logged;
    };
    // Spoil runs after Patrol has been added, so child 0 exists for the cases that use it. The
    // last two cases reach the same node object by two paths; in the final one the root is its own
    // child, and a walk that did not remember visited nodes would never end.
    const FCase Cases[] = {
        {"no root", [](UBehaviorTree& Tree) { Tree.RootNode = nullptr; }, TEXT("no root")},
        {"a decorator's key is not in the blackboard",
         [](UBehaviorTree& Tree) {
             Tree.RootNode->AddDecorator(0, IsSet(Tree, TEXT("Missing")));
         },
         TEXT("cannot run with blackboard")},
        {"a node twice",
         [](UBehaviorTree& Tree) { Tree.RootNode->AddChild(Tree.RootNode->Children[0].ChildTask); },
         TEXT("appears twice")},
        {"a composite inside itself",
         [](UBehaviorTree& Tree) { Tree.RootNode->AddChild(Tree.RootNode); }, TEXT("appears twice")},
    };
    for (const FCase& Case : Cases)
    {
        UBehaviorTree* Tree = NewTree(Blackboard);
        Tree->RootNode->AddChild(Latent(*Tree, TEXT("Patrol"), 100));
        Case.Spoil(*Tree);
        // A new capture for each case, made just before the run, so a message from an earlier case
        // cannot satisfy the check.
        FCapturedLog Log(TEXT("LogBehaviorTree"));
        EXPECT_FALSE(Controller->RunBehaviorTree(Tree)) << Case.Name;
        EXPECT_TRUE(Log.Contains(Case.Logged)) << Case.Name;
        EXPECT_FALSE(TreeComponent()->IsRunning()) << Case.Name;
    }
    // A blackboard that uses another asset.
    UBehaviorTree* Tree = NewTree(Blackboard);
    Tree->RootNode->AddChild(Latent(*Tree, TEXT("Patrol"), 100));
    UBlackboardComponent* Board = nullptr;
    // Puts the other asset in use and then calls StartTree directly. RunBehaviorTree would bring
    // in the tree's own blackboard, and the mismatch would not arise.
    ASSERT_TRUE(Controller->UseBlackboard(Other, Board));
    FCapturedLog Log(TEXT("LogBehaviorTree"));
    TreeComponent()->StartTree(*Tree);
    EXPECT_TRUE(Log.Contains(TEXT("does not use the tree's blackboard")));
    // A started tree executes its first task in the next frame, so frames must pass before the
    // empty log proves anything.
    TickFrames(2);
    EXPECT_FALSE(TreeComponent()->IsRunning());
    EXPECT_EQ(FAITestLog::Joined(), "");
}

TEST_F(BehaviorTree, ATreeWithoutABlackboardAssetIsLoggedAndNeverRuns)
{
    UBehaviorTree* Tree = NewTree(nullptr);
    Tree->RootNode->AddChild(Latent(*Tree, TEXT("Patrol"), 100));
    // This controller has its brain and blackboard components from construction, so StartTree can
    // also be called on the brain after RunBehaviorTree has refused the tree.
    ATestAIControllerWithComponents* Turret = World()->SpawnActor<ATestAIControllerWithComponents>();
    ASSERT_NE(Turret, nullptr);
    Turret->Possess(Pawn);
    UBehaviorTreeComponent* Brain = Cast<UBehaviorTreeComponent>(Turret->BrainComponent);
    ASSERT_NE(Brain, nullptr);

    FCapturedLog Log(TEXT("LogBehaviorTree"));
    EXPECT_FALSE(Turret->RunBehaviorTree(Tree));
    Brain->StartTree(*Tree, EBTExecutionMode::Looped);
    TickFrames(3);
    EXPECT_FALSE(Brain->IsRunning());
    // One message for each of the two attempts; the three frames in between add none, so a refused
    // tree is not tried again on every tick.
    EXPECT_EQ(Log.Messages.Num(), 2);
    EXPECT_TRUE(Log.Contains(TEXT("no blackboard asset")));
    EXPECT_EQ(FAITestLog::Joined(), "");
    EXPECT_EQ(Turret->BlackboardComponent->GetBlackboardAsset(), nullptr);
}

// Evaluates decorators directly against a filled blackboard. The brain is never given a tree to
// start; it only serves as the component the decorator is evaluated on.
TEST_F(BehaviorTree, BlackboardConditionsTestEachKeyTypeWithItsOwnOperation)
{
    UBlackboardComponent* Board = nullptr;
    ASSERT_TRUE(Controller->UseBlackboard(Blackboard, Board));
    UBehaviorTreeComponent* Brain = NewObject<UBehaviorTreeComponent>(Controller, TEXT("Brain"));
    Brain->RegisterComponent();
    UBehaviorTree* Tree = NewTree(Blackboard);
    Board->SetValueAsInt(TEXT("Shots"), 3);
    Board->SetValueAsFloat(TEXT("Speed"), 2.5f);
    Board->SetValueAsEnum(TEXT("Mode"), 4);
    Board->SetValueAsName(TEXT("Label"), TEXT("TurretA"));
    Board->SetValueAsObject(TEXT("Target"), Pawn);

    struct FCase
    {
        const TCHAR* Key;
        std::function<void(UBTDecorator_Blackboard&)> Configure;
        bool bExpected;
    };
    using EArith = EArithmeticKeyOperation::Type;
    const auto Arithmetic = [](EArith Op, int32 Int, float Float) {
        // Captures by copy because the closure is called from the case loop, long after this
        // factory's parameters are gone. The two factories below depend on the same thing.
        return [=](UBTDecorator_Blackboard& D) {
            D.ArithmeticOperation = Op;
            D.IntValue = Int;
            D.FloatValue = Float;
        };
    };
    const auto Text = [](ETextKeyOperation::Type Op, const TCHAR* String) {
        return [=](UBTDecorator_Blackboard& D) {
            D.TextOperation = Op;
            D.StringValue = String;
        };
    };
    const auto Basic = [](EBasicKeyOperation::Type Op, bool bInverse = false) {
        return [=](UBTDecorator_Blackboard& D) {
            D.BasicOperation = Op;
            D.bInverseCondition = bInverse;
        };
    };
    // Integer and enum keys are compared with IntValue, float keys with FloatValue. The row Speed
    // Less (0, 3.0) shows the difference: 2.5 < 3.0 holds, whereas a comparison with 0 would fail.
    // "turret" is found in "TurretA", so Contain ignores case. HasTarget and Home are never
    // written here and count as not set; inverting Set on HasTarget therefore gives true.
    const FCase Cases[] = {
        {TEXT("Shots"), Arithmetic(EArithmeticKeyOperation::Greater, 2, 0.0f), true},
        {TEXT("Shots"), Arithmetic(EArithmeticKeyOperation::LessOrEqual, 2, 0.0f), false},
        {TEXT("Shots"), Arithmetic(EArithmeticKeyOperation::Equal, 3, 0.0f), true},
        {TEXT("Shots"), Arithmetic(EArithmeticKeyOperation::NotEqual, 3, 0.0f), false},
        {TEXT("Speed"), Arithmetic(EArithmeticKeyOperation::Less, 0, 3.0f), true},
        {TEXT("Speed"), Arithmetic(EArithmeticKeyOperation::GreaterOrEqual, 0, 2.5f), true},
        {TEXT("Speed"), Arithmetic(EArithmeticKeyOperation::Greater, 9, 2.5f), false},
        {TEXT("Mode"), Arithmetic(EArithmeticKeyOperation::Equal, 4, 0.0f), true},
        {TEXT("Label"), Text(ETextKeyOperation::Contain, TEXT("turret")), true},
        {TEXT("Label"), Text(ETextKeyOperation::Equal, TEXT("Other")), false},
        {TEXT("Label"), Text(ETextKeyOperation::NotContain, TEXT("x")), true},
        {TEXT("Note"), Text(ETextKeyOperation::Equal, TEXT("")), true},
        {TEXT("HasTarget"), Basic(EBasicKeyOperation::Set), false},
        {TEXT("HasTarget"), Basic(EBasicKeyOperation::NotSet), true},
        {TEXT("HasTarget"), Basic(EBasicKeyOperation::Set, true), true},
        {TEXT("Target"), Basic(EBasicKeyOperation::Set), true},
        {TEXT("Home"), Basic(EBasicKeyOperation::NotSet), true},
    };
    for (const FCase& Case : Cases)
    {
        UBTDecorator_Blackboard* Decorator = Tree->NewNode<UBTDecorator_Blackboard>();
        Decorator->BlackboardKey.SelectedKeyName = Case.Key;
        Case.Configure(*Decorator);
        // Has to follow the key name and precede the evaluation, since until now the decorator
        // knows its key by name only.
        ASSERT_TRUE(Decorator->InitializeFromAsset(*Tree));
        // Case is a reference into the array, so subtracting Cases gives the row's index for the
        // failure message. A copy in the loop would break that.
        EXPECT_EQ(Decorator->EvaluateOnBehaviorTree(*Brain, nullptr), Case.bExpected)
            << U8(FString(Case.Key)) << " case " << (&Case - Cases);
    }
}

// After the first frame no more frames run, so each change of the active task must happen inside
// the FinishLatentTask call itself.
TEST_F(BehaviorTree, ALatentTaskFinishedFromOutsideTheTreeMovesItOnAtOnce)
{
    UBehaviorTree* Tree = NewTree(Blackboard);
    UBTComposite_Sequence* Steps = Tree->NewNode<UBTComposite_Sequence>();
    UTestLatentTask* Aim = Latent(*Tree, TEXT("Aim"), 1000);
    UTestLatentTask* Fire = Latent(*Tree, TEXT("Fire"), 1000);
    Steps->AddChild(Aim);
    Steps->AddChild(Fire);
    Tree->RootNode->AddChild(Steps);
    ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
    TickFrames(1);
    UBehaviorTreeComponent* Brain = TreeComponent();
    ASSERT_EQ(Brain->GetActiveTask(), Aim);

    Aim->FinishLatentTask(*Brain, EBTNodeResult::Succeeded);
    EXPECT_EQ(Brain->GetActiveTask(), Fire);
    // A task that does not run changes nothing.
    Aim->FinishLatentTask(*Brain, EBTNodeResult::Failed);
    // Aim is no longer active, so its late failure is ignored; if it counted, the sequence would
    // fail and Fire would not stay active.
    EXPECT_EQ(Brain->GetActiveTask(), Fire);
    Fire->FinishLatentTask(*Brain, EBTNodeResult::Failed);
    // Fire's failure fails the sequence, and the root has no other child, so the run completes.
    // The next run would need another frame, hence no active task.
    EXPECT_EQ(Brain->GetActiveTask(), nullptr);
    EXPECT_EQ(Brain->GetCompletedRunCount(), 1);
    // "Finish" entries come from TickTask, which these calls bypass, so only the two executions
    // are logged.
    EXPECT_EQ(FAITestLog::Joined(), "Execute Aim, Execute Fire");
}
