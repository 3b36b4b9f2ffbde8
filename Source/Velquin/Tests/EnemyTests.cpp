// Enemies and their AI controller: a placed enemy is taken over by the game's AI controller at the start of
// play, which starts the enemy's tree looped with the tree's blackboard; no tree, or a tree without a
// blackboard asset, leaves the enemy idle without harm. The six kinds are enemies of one health point.

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Selector.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/GameModeBase.h"
#include "LevelObjects/VQAIController.h"
#include "LevelObjects/VQMineEnemy.h"
#include "LevelObjects/VQPathMovingEnemy.h"
#include "LevelObjects/VQRocketEnemy.h"
#include "LevelObjects/VQRocketLauncherEnemy.h"
#include "LevelObjects/VQTrackingEnemy.h"
#include "LevelObjects/VQTurretEnemy.h"
#include "Logging/LogMacros.h"
#include "VQTestText.h"
#include "VQTestWorld.h"
#include "VQVelquinTestItems.h"

#include <string>
#include <vector>

namespace
{
constexpr float Step = 1.0f / 60.0f;

// Collects the errors of the behaviour-tree log.
class FTreeErrors : public FLogSink
{
public:
    // The sink is registered for exactly the lifetime of the object, so a test has to declare it
    // before placing the turret: the tree is started during placement, and messages logged earlier
    // would be missed. The destructor must unregister it, or the log would go on calling a dead
    // object.
    FTreeErrors() { FMsg::AddSink(*this); }
    ~FTreeErrors() override { FMsg::RemoveSink(*this); }

    // The verbosity is ignored, so a message of any level in this category that reaches the sink
    // is counted. Tests that check the number of messages depend on that.
    void Receive(const FName& Category, ELogVerbosity::Type, const FString& Message) override
    {
        if (Category == FName(TEXT("LogBehaviorTree")))
        {
            Messages.push_back(U8(Message));
        }
    }

    std::vector<std::string> Messages;
};

class EnemyTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        FVQTestWorld::SetUp();
        // The game mode is set by hand after the base SetUp, because World is used here. Every
        // pawn and controller of these tests is then made in a world that already has a game mode.
        World->AuthorityGameMode = Spawn<AGameModeBase>();
    }

    // A tree that waits a tenth of a second, then starts again; with or without its blackboard asset.
    UBehaviorTree* MakeTree(bool bWithBlackboard)
    {
        // Builds the smallest tree that can run: a selector root with a single wait task below it.
        // The task is also kept in Wait so that a test can compare it with the active task; a
        // second call in the same test would replace that pointer.
        UBehaviorTree* Tree = NewObject<UBehaviorTree>(World);
        if (bWithBlackboard)
        {
            Tree->BlackboardAsset = NewObject<UBlackboardData>(Tree);
        }
        Tree->RootNode = Tree->NewNode<UBTComposite_Selector>();
        Wait = Tree->NewNode<UBTTask_Wait>();
        Wait->WaitTime = 0.1f;
        Tree->RootNode->AddChild(Wait);
        return Tree;
    }

    // A turret placed in the map as the level loads it: made, marked as part of the level, then finished.
    AVQVelquinTestTurret* PlaceTurret(UBehaviorTree* Tree)
    {
        // Spawning is deferred because the startup mark and the tree must both be in place before
        // FinishSpawning. The mark is what gets the turret a controller, and possession by that
        // controller starts whatever tree is set at that moment, so a tree set later would come
        // too late.
        AVQVelquinTestTurret* Turret = World->SpawnActorDeferred<AVQVelquinTestTurret>(
            AVQVelquinTestTurret::StaticClass(), FTransform::Identity);
        Turret->bNetStartup = true;
        Turret->SetPawnBehavior(Tree);
        Turret->FinishSpawning(FTransform::Identity);
        return Turret;
    }

    // Gives null both for a pawn without a controller and for one held by a controller of another
    // class. The pawn itself must not be null.
    static AVQAIController* ControllerOf(const APawn* Pawn) { return Cast<AVQAIController>(Pawn->GetController()); }

    // The controller is dereferenced without a check, so tests that get it from ControllerOf
    // assert that it is not null first.
    static UBehaviorTreeComponent* TreeOf(const AVQAIController* Controller)
    {
        return Cast<UBehaviorTreeComponent>(Controller->GetBrainComponent());
    }

    // Ticks the whole world with a fixed step instead of real time, so the same number of frames
    // gives the same tree progress on every machine.
    void TickFrames(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, Step);
        }
    }

    // Null until MakeTree has run; afterwards the wait task of the tree made last.
    UBTTask_Wait* Wait = nullptr;
};

TEST_F(EnemyTest, APlacedTurretRunsItsTreeLoopedWithTheTreesBlackboard)
{
    UBehaviorTree* Tree = MakeTree(true);
    AVQVelquinTestTurret* Turret = PlaceTurret(Tree);

    AVQAIController* Controller = ControllerOf(Turret);
    // An assertion that ends the test, since the lines below dereference the controller.
    ASSERT_NE(Controller, nullptr) << "taken over by the game's AI controller";
    EXPECT_EQ(Controller->GetAIControlledPawnTemplate(), Turret);
    EXPECT_EQ(Controller->GetBlackboard()->GetBlackboardAsset(), Tree->BlackboardAsset);
    UBehaviorTreeComponent* Brain = TreeOf(Controller);
    ASSERT_NE(Brain, nullptr);
    EXPECT_EQ(Brain->GetCurrentTree(), Tree);
    EXPECT_EQ(Brain->GetExecutionMode(), EBTExecutionMode::Looped);

    // The wait of 0.1 s ends after six frames; the looped tree then waits again.
    TickFrames(2);
    EXPECT_EQ(Brain->GetActiveTask(), Wait);
    // Now 14 frames have passed, about 0.233 s, which is longer than two waits of 0.1 s. A tree
    // run once would have finished by now, so finding the wait active again proves the loop.
    TickFrames(12);
    EXPECT_TRUE(Brain->IsRunning());
    EXPECT_EQ(Brain->GetActiveTask(), Wait);
}

TEST_F(EnemyTest, APlacedTurretWithoutATreeStandsIdleUnderItsController)
{
    FTreeErrors Errors;
    const AVQVelquinTestTurret* Turret = PlaceTurret(nullptr);

    const AVQAIController* Controller = ControllerOf(Turret);
    ASSERT_NE(Controller, nullptr);
    // The blackboard component is there even without a tree; what it lacks is an asset.
    EXPECT_FALSE(Controller->GetBlackboard()->HasValidAsset());
    EXPECT_EQ(TreeOf(Controller)->GetCurrentTree(), nullptr);
    EXPECT_FALSE(TreeOf(Controller)->IsRunning());
    // An empty log separates "never started" from "started and failed", which would also leave the
    // tree not running. The next test shows the failed start, with its one message.
    EXPECT_TRUE(Errors.Messages.empty()) << "no tree is started at all";
}

TEST_F(EnemyTest, ATreeWithoutABlackboardAssetIsStartedWithoutTheBlackboardAndDoesNotCrash)
{
    FTreeErrors Errors;
    UBehaviorTree* Tree = MakeTree(false);
    const AVQVelquinTestTurret* Turret = PlaceTurret(Tree);

    const AVQAIController* Controller = ControllerOf(Turret);
    ASSERT_NE(Controller, nullptr);
    EXPECT_FALSE(Controller->GetBlackboard()->HasValidAsset());
    // Must stop the test on failure, because the next line reads the first message by index.
    ASSERT_EQ(Errors.Messages.size(), 1u) << "the tree was asked to start";
    EXPECT_NE(Errors.Messages[0].find("no blackboard asset"), std::string::npos) << Errors.Messages[0];
    // A few frames with the failed tree show that ticking the component neither crashes nor starts
    // the tree later.
    TickFrames(3);
    EXPECT_FALSE(TreeOf(Controller)->IsRunning());
}

TEST_F(EnemyTest, ASpawnedEnemyGetsNoControllerButPossessingItStartsItsTree)
{
    UBehaviorTree* Tree = MakeTree(true);
    // Spawned directly, without the startup mark that PlaceTurret sets, so no controller takes it
    // over.
    AVQVelquinTestTurret* Turret = Spawn<AVQVelquinTestTurret>();
    EXPECT_EQ(Turret->GetController(), nullptr);
    // The tree has to be set before Possess, which is the call that starts it.
    Turret->SetPawnBehavior(Tree);

    AVQAIController* Controller = Spawn<AVQAIController>();
    Controller->Possess(Turret);
    EXPECT_EQ(TreeOf(Controller)->GetCurrentTree(), Tree);
    EXPECT_EQ(Controller->GetBlackboard()->GetBlackboardAsset(), Tree->BlackboardAsset);
}

TEST_F(EnemyTest, APawnOfAnotherClassGetsNoTree)
{
    AVQAIController* Controller = Spawn<AVQAIController>();
    APawn* Pawn = Spawn<APawn>();
    Controller->Possess(Pawn);
    EXPECT_EQ(Controller->GetPawn(), Pawn);
    // The controller does hold the pawn, but this getter answers just for enemies of the template
    // class, so a plain pawn gives null and no tree is started.
    EXPECT_EQ(Controller->GetAIControlledPawnTemplate(), nullptr);
    EXPECT_EQ(TreeOf(Controller)->GetCurrentTree(), nullptr);
}

TEST_F(EnemyTest, TheBlackboardAndTheTreeComponentExistBeforeAnyPawn)
{
    const AVQAIController* Controller = Spawn<AVQAIController>();
    // No Possess call is made here: both components must already exist on a controller that has
    // been spawned and nothing more.
    UBlackboardComponent* Blackboard = Controller->GetBlackboard();
    ASSERT_NE(Blackboard, nullptr);
    EXPECT_EQ(Blackboard->GetName(), TEXT("BlackboardComponent"));
    EXPECT_EQ(Blackboard->GetOwner(), Controller);
    EXPECT_EQ(Controller->GetBlackboardComponent(), Blackboard);
    ASSERT_NE(TreeOf(Controller), nullptr);
    EXPECT_EQ(TreeOf(Controller)->GetName(), TEXT("BrainComponent"));
    EXPECT_EQ(Controller->GetAIControlledPawnTemplate(), nullptr);
}

struct FKindCase
{
    const char* Name;
    // A function pointer, not the class itself, because the table is initialised before main runs.
    // The class is first asked for inside the test body, when the engine's class system is up.
    UClass* (*Class)();
};

class EnemyKindTest : public EnemyTest, public ::testing::WithParamInterface<FKindCase>
{
};

TEST_P(EnemyKindTest, EachKindIsAnEnemyOfOneHealthPointDrivenByTheGamesController)
{
    UClass* Class = GetParam().Class();
    // Each kind derives from the enemy template itself.
    EXPECT_EQ(Class == AVQEnemyTemplate::StaticClass() ? Class : Class->GetSuperClass(),
              AVQEnemyTemplate::StaticClass());
    AVQEnemyTemplate* Enemy = World->SpawnActor<AVQEnemyTemplate>(Class);
    ASSERT_NE(Enemy, nullptr);
    EXPECT_EQ(Enemy->FullHealth, 1.0f);
    EXPECT_EQ(Enemy->CurrentHealth, 1.0f);
    EXPECT_EQ(Enemy->AIControllerClass.Get(), AVQAIController::StaticClass());

    // The first damage of 1 destroys it.
    EXPECT_EQ(Enemy->TakeDamage(1.0f, FDamageEvent(), nullptr, nullptr), 1.0f);
    // The pointer is still not null, but IsValid is false for an actor marked for destruction.
    EXPECT_FALSE(IsValid(Enemy));
}

// A new enemy kind needs a row here to be tested. The name becomes part of the test name, so it
// must be unique and hold only letters, digits or underscores.
const FKindCase KindCases[] = {
    {"Template", &AVQEnemyTemplate::StaticClass},
    {"Mine", &AVQMineEnemy::StaticClass},
    {"PathMoving", &AVQPathMovingEnemy::StaticClass},
    {"Rocket", &AVQRocketEnemy::StaticClass},
    {"RocketLauncher", &AVQRocketLauncherEnemy::StaticClass},
    {"Tracking", &AVQTrackingEnemy::StaticClass},
    {"Turret", &AVQTurretEnemy::StaticClass},
};

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyKindTest, ::testing::ValuesIn(KindCases),
                         [](const ::testing::TestParamInfo<FKindCase>& Info) { return std::string(Info.param.Name); });
}
