// Blackboards: typed values by key name and id, parent keys first, refused assets, change notifications.

#include "AITestFixture.h"

namespace
{
// Gives each test its own blackboard component, set up with the fixture's asset and independent of
// any running tree.
class BlackboardTest : public FAITest
{
protected:
    void SetUp() override
    {
        // Must come first: the lines below use the Controller and Blackboard of the base fixture.
        // If the assertion fails, GoogleTest skips the test body, so the tests can use Component
        // without checking it.
        FAITest::SetUp();
        Component = NewObject<UBlackboardComponent>(Controller);
        ASSERT_TRUE(Component->InitializeBlackboard(*Blackboard));
    }

    UBlackboardComponent* Component = nullptr;
};
}

TEST_F(BlackboardTest, EachKeyKeepsValuesOfItsOwnTypeAndRefusesOthers)
{
    UBlackboardComponent& B = *Component;
    B.SetValueAsBool(TEXT("HasTarget"), true);
    B.SetValueAsInt(TEXT("Shots"), 7);
    B.SetValueAsFloat(TEXT("Speed"), 2.5f);
    B.SetValueAsEnum(TEXT("Mode"), 3);
    B.SetValueAsName(TEXT("Label"), TEXT("Turret"));
    B.SetValueAsString(TEXT("Note"), TEXT("armed"));
    B.SetValueAsVector(TEXT("Home"), FVector(1.0f, 2.0f, 3.0f));
    B.SetValueAsObject(TEXT("Target"), Pawn);

    // Values of another type, and keys that do not exist, change nothing.
    B.SetValueAsFloat(TEXT("HasTarget"), 0.0f);
    // The refused writes carry values that differ from the stored ones, such as 9 against 2.5 for
    // Speed, so a write that slipped through would show in the reads below.
    B.SetValueAsBool(TEXT("Shots"), false);
    B.SetValueAsInt(TEXT("Speed"), 9);
    B.SetValueAsObject(TEXT("Home"), Controller);
    B.SetValueAsVector(TEXT("Target"), FVector(9.0f, 9.0f, 9.0f));
    B.SetValueAsInt(TEXT("Missing"), 1);

    EXPECT_TRUE(B.GetValueAsBool(TEXT("HasTarget")));
    EXPECT_EQ(B.GetValueAsInt(TEXT("Shots")), 7);
    EXPECT_FLOAT_EQ(B.GetValueAsFloat(TEXT("Speed")), 2.5f);
    EXPECT_EQ(B.GetValueAsEnum(TEXT("Mode")), 3);
    EXPECT_EQ(B.GetValueAsName(TEXT("Label")), FName(TEXT("Turret")));
    EXPECT_EQ(B.GetValueAsString(TEXT("Note")), FString(TEXT("armed")));
    EXPECT_EQ(B.GetValueAsVector(TEXT("Home")), FVector(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(B.GetValueAsObject(TEXT("Target")), Pawn);
    // Reading a key as another type gives that type's default.
    EXPECT_EQ(B.GetValueAsInt(TEXT("HasTarget")), 0);
    EXPECT_EQ(B.GetValueAsInt(TEXT("Missing")), 0);
    EXPECT_FALSE(B.IsVectorValueSet(TEXT("Target")));
}

TEST_F(BlackboardTest, ClearedKeysReadAsUnsetAndObjectKeysLetGoOfDestroyedObjects)
{
    UBlackboardComponent& B = *Component;
    EXPECT_FALSE(B.IsVectorValueSet(TEXT("Home"))) << "a vector key starts unset";
    // Writes the zero vector on purpose: a key counts as set because it was written, even when the
    // value is all zeros.
    B.SetValueAsVector(TEXT("Home"), FVector(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(B.IsVectorValueSet(TEXT("Home")));
    B.ClearValue(TEXT("Home"));
    EXPECT_FALSE(B.IsVectorValueSet(TEXT("Home")));

    APawn* Other = World()->SpawnActor<APawn>();
    B.SetValueAsObject(TEXT("Target"), Other);
    Other->Destroy();
    // Read straight after Destroy with no frame in between, so the key must already stop returning
    // the actor.
    EXPECT_EQ(B.GetValueAsObject(TEXT("Target")), nullptr);
}

// Parent keys take the first ids and the child's own follow: Alive 0, Enemy 1, Range 2.
TEST_F(BlackboardTest, KeyIdsCountTheParentKeysFirst)
{
    UBlackboardData* Parent = Keep(NewObject<UBlackboardData>(GetTransientPackage(), TEXT("BB_Parent")));
    Parent->AddKey<UBlackboardKeyType_Bool>(TEXT("Alive"));
    Parent->AddKey<UBlackboardKeyType_Object>(TEXT("Enemy"));
    UBlackboardData* Child = Keep(NewObject<UBlackboardData>(GetTransientPackage(), TEXT("BB_Child")));
    Child->Parent = Parent;
    Child->AddKey<UBlackboardKeyType_Float>(TEXT("Range"));

    UBlackboardComponent* Values = NewObject<UBlackboardComponent>(Controller);
    ASSERT_TRUE(Values->InitializeBlackboard(*Child));
    EXPECT_EQ(Values->GetNumKeys(), 3);
    EXPECT_EQ(Values->GetKeyID(TEXT("Alive")), 0);
    EXPECT_EQ(Values->GetKeyID(TEXT("enemy")), 1) << "key names ignore case";
    EXPECT_EQ(Values->GetKeyID(TEXT("Range")), 2);
    EXPECT_EQ(Values->GetKeyID(TEXT("Missing")), FBlackboard::InvalidKey);
    EXPECT_EQ(Values->GetKeyName(2), FName(TEXT("Range")));
    EXPECT_EQ(Values->GetKeyType(1), UBlackboardKeyType_Object::StaticClass());
    EXPECT_TRUE(Values->IsCompatibleWith(Parent));
    EXPECT_TRUE(Values->IsCompatibleWith(Child));
    // Compatibility needs the asset itself or one of its ancestors. Child's board serves Parent,
    // whose ids 0 and 1 mean the same in both, but the fixture's asset is unrelated to Child.
    EXPECT_FALSE(Component->IsCompatibleWith(Child));

    EXPECT_TRUE(Values->SetValue<UBlackboardKeyType_Float>(2, 1500.0f));
    EXPECT_FALSE(Values->SetValue<UBlackboardKeyType_Float>(0, 1.0f)) << "key 0 is a bool";
    EXPECT_FLOAT_EQ(Values->GetValueAsFloat(TEXT("Range")), 1500.0f);
}

// Tries each bad asset on a component that already has a good one, so a refusal must also leave
// the earlier setup in place.
TEST_F(BlackboardTest, AnAssetThatIsNotSoundIsRefusedAndTheOldOneKept)
{
    struct FCase
    {
        const char* Name;
        std::function<void(UBlackboardData&)> Spoil;
    };
    // The entries go straight into Keys because AddKey refuses a taken name and could not build
    // the duplicate. "hastarget" collides with the HasTarget key each asset starts with. An asset
    // that is its own parent would make a walk up the parents endless.
    const FCase Cases[] = {
        {"a name twice (ignoring case)",
         [](UBlackboardData& Asset) {
             Asset.Keys.Add(FBlackboardEntry{TEXT("hastarget"), NewObject<UBlackboardKeyType_Bool>(&Asset)});
         }},
        {"a key without a type", [](UBlackboardData& Asset) { Asset.Keys.Add(FBlackboardEntry{TEXT("Loose")}); }},
        {"a key without a name",
         [](UBlackboardData& Asset) {
             Asset.Keys.Add(FBlackboardEntry{NAME_None, NewObject<UBlackboardKeyType_Int>(&Asset)});
         }},
        {"its own parent", [](UBlackboardData& Asset) { Asset.Parent = &Asset; }},
    };
    for (const FCase& Case : Cases)
    {
        UBlackboardData* Bad = Keep(NewObject<UBlackboardData>(GetTransientPackage()));
        Bad->AddKey<UBlackboardKeyType_Bool>(TEXT("HasTarget"));
        Case.Spoil(*Bad);
        FCapturedLog Log(TEXT("LogBehaviorTree"));
        EXPECT_FALSE(Component->InitializeBlackboard(*Bad)) << Case.Name;
        // Exactly one message: a refusal is neither silent nor reported twice.
        EXPECT_EQ(Log.Messages.Num(), 1) << Case.Name;
        EXPECT_EQ(Component->GetBlackboardAsset(), Blackboard) << Case.Name;
    }
    EXPECT_EQ(Blackboard->AddKey<UBlackboardKeyType_Int>(TEXT("SHOTS")), nullptr) << "the name is taken";
}

TEST_F(BlackboardTest, ListenersHearOfEachChangeOnce)
{
    TArray<FName> Changed;
    // The listener gets a key id and turns it into a name through the component that sent it.
    Component->OnValueChanged.AddLambda([&Changed](const UBlackboardComponent& Values, FBlackboard::FKey Key) {
        Changed.Add(Values.GetKeyName(Key));
    });
    Component->SetValueAsInt(TEXT("Shots"), 1);
    Component->SetValueAsInt(TEXT("Shots"), 1);
    Component->SetValueAsFloat(TEXT("Shots"), 2.0f);
    Component->SetValueAsBool(TEXT("HasTarget"), true);
    Component->ClearValue(TEXT("HasTarget"));
    // Five calls give three entries. Writing 1 to Shots again changes nothing, and the float write
    // to an integer key is refused, so neither is announced. Clearing HasTarget is a change from
    // true to unset and is.
    EXPECT_EQ(Changed, (TArray<FName>{TEXT("Shots"), TEXT("HasTarget"), TEXT("HasTarget")}));
}
