// The AI controller's logic components: found among its own components, made when missing, and a blackboard
// that keeps its values for the asset it already uses.

#include "AITestFixture.h"
#include "Engine/Level.h"

using AIControllerTest = FAITest;

// A controller that brings its own brain and blackboard must offer them through its getters while
// it still has no pawn, and RunBehaviorTree must then use those two.
TEST_F(AIControllerTest, ComponentsMadeInTheConstructorAreItsBrainAndBlackboardBeforePossession)
{
    ATestAIControllerWithComponents* Turret = World()->SpawnActor<ATestAIControllerWithComponents>();
    ASSERT_NE(Turret, nullptr);
    EXPECT_EQ(Turret->GetBlackboardComponent(), Turret->BlackboardComponent);
    EXPECT_EQ(Turret->GetBrainComponent(), Turret->BrainComponent);
    EXPECT_EQ(Turret->BrainComponent->GetBlackboardComponent(), Turret->BlackboardComponent);
    EXPECT_EQ(Turret->BrainComponent->GetAIOwner(), Turret);
    EXPECT_EQ(Turret->GetPawn(), nullptr);

    UBehaviorTree* Tree = NewTree(Blackboard);
    // The task needs 100 ticks and the test runs one frame, so it cannot finish and the log holds
    // only its start.
    Tree->RootNode->AddChild(Latent(*Tree, TEXT("Patrol"), 100));
    Turret->Possess(Pawn);
    ASSERT_TRUE(Turret->RunBehaviorTree(Tree));
    EXPECT_EQ(Turret->BlackboardComponent->GetBlackboardAsset(), Blackboard);
    // The two are the brain and the blackboard; a third would mean that RunBehaviorTree had made a
    // duplicate.
    EXPECT_EQ(Turret->GetComponents().Num(), 2) << "nothing new was made";
    TickFrames(1);
    EXPECT_EQ(FAITestLog::Joined(), "Execute Patrol");
}

TEST_F(AIControllerTest, RunBehaviorTreeMakesTheMissingComponents)
{
    EXPECT_EQ(Controller->GetBlackboardComponent(), nullptr);
    EXPECT_EQ(Controller->GetBrainComponent(), nullptr);
    // The refused null tree comes first on the same controller, so the refusal must not hinder the
    // real run below.
    EXPECT_FALSE(Controller->RunBehaviorTree(nullptr));

    UBehaviorTree* Tree = NewTree(Blackboard);
    Tree->RootNode->AddChild(Latent(*Tree, TEXT("Patrol"), 100));
    ASSERT_TRUE(Controller->RunBehaviorTree(Tree));
    ASSERT_NE(Controller->GetBlackboardComponent(), nullptr);
    ASSERT_NE(TreeComponent(), nullptr);
    EXPECT_EQ(TreeComponent()->GetCurrentTree(), Tree);
    // The call names no execution mode, so this fixes looping as the default.
    EXPECT_EQ(TreeComponent()->GetExecutionMode(), EBTExecutionMode::Looped);
}

TEST_F(AIControllerTest, UseBlackboardKeepsTheValuesOfTheAssetInUse)
{
    UBlackboardComponent* Board = nullptr;
    EXPECT_FALSE(Controller->UseBlackboard(nullptr, Board));
    ASSERT_TRUE(Controller->UseBlackboard(Blackboard, Board));
    ASSERT_NE(Board, nullptr);
    // 4 differs from the default 0, so a second initialisation with the same asset would show up
    // below as 0.
    Board->SetValueAsInt(TEXT("Shots"), 4);

    UBlackboardComponent* Again = nullptr;
    ASSERT_TRUE(Controller->UseBlackboard(Blackboard, Again));
    EXPECT_EQ(Again, Board);
    EXPECT_EQ(Board->GetValueAsInt(TEXT("Shots")), 4);

    UBlackboardData* Other = Keep(NewObject<UBlackboardData>(GetTransientPackage(), TEXT("BB_Other")));
    Other->AddKey<UBlackboardKeyType_Int>(TEXT("Shots"));
    // The same component changes its asset. The new key has the old one's name and type, yet the 4
    // must not carry over.
    ASSERT_TRUE(Controller->UseBlackboard(Other, Again));
    EXPECT_EQ(Board->GetBlackboardAsset(), Other);
    EXPECT_EQ(Board->GetValueAsInt(TEXT("Shots")), 0) << "a new asset starts from the defaults";
}

namespace
{
// Worlds whose maps place pawns.
class AutoPossession : public FEngineTest
{
};
}

TEST_F(AutoPossession, APlacedPawnGetsAnAIControllerAtTheStartOfPlayAndASpawnedOneDoesNot)
{
    Maps.AddMap(TEXT("/Game/Maps/Enemies"), [](UWorld& World) {
        FActorSpawnParameters Params;
        Params.Name = TEXT("PlacedTurret");
        APawn* Placed = World.SpawnActor<APawn>(Params);
        ASSERT_NE(Placed, nullptr);
        // The pawn is spawned by code even here, so this flag marks it as placed by the map; the
        // pawn spawned later goes without it.
        Placed->bNetStartup = true;
    });
    ASSERT_EQ(Boot(TEXT("/Game/Maps/Enemies")), 0) << U8(Loop.GetError());
    APawn* Placed = FindObject<APawn>(World()->PersistentLevel, TEXT("PlacedTurret"));
    ASSERT_NE(Placed, nullptr);
    ASSERT_NE(Placed->GetController(), nullptr);
    // Compares the exact class, so a controller of a derived class would fail.
    EXPECT_EQ(Placed->GetController()->GetClass(), AAIController::StaticClass());

    APawn* Spawned = World()->SpawnActor<APawn>();
    // One frame gives a late possession the chance to happen before the check.
    TickFrames(1);
    EXPECT_EQ(Spawned->GetController(), nullptr);
}
