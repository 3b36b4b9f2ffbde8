// The small script libraries: pawn sorting, collision settings, project settings and debug messages.

#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/Engine.h"
#include "Foundation/GBlueprintDebugHelper.h"
#include "Foundation/VQBlueprintCollisionProfileHelper.h"
#include "Foundation/VQBlueprintPhysicsHelper.h"
#include "Foundation/VQBlueprintSettingsHelper.h"
#include "Foundation/VQBlueprintSortHelper.h"
#include "GameFramework/Pawn.h"
#include "Misc/ConfigCacheIni.h"
#include "Tests/EngineTestFixture.h"
#include "VQTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

using SortHelperTest = FVQTestWorld;

TEST_F(SortHelperTest, SortsNearestFirstAndTheStableSortKeepsTiesInOrder)
{
    // Distances from the sort point at X = 1000. The two entries of 100, at indices 1 and 3, are
    // the tie that the stable sort has to keep in order.
    const float Distances[] = {300.0f, 100.0f, 200.0f, 100.0f, 50.0f};
    TArray<APawn*> Pawns;
    for (const float Distance : Distances)
    {
        APawn* Pawn = World->SpawnActor<APawn>();
        USceneComponent* Root = NewObject<USceneComponent>(Pawn, FName(TEXT("Root")));
        // An actor's location is that of its root component, so the root has to be in place before
        // SetActorLocation can have an effect.
        Pawn->SetRootComponent(Root);
        Root->RegisterComponent();
        Pawn->SetActorLocation(FVector(1000.0f + Distance, 0.0f, 0.0f));
        Pawns.Add(Pawn);
    }
    // A pawn without a root component counts as standing at the origin: the farthest here.
    APawn* Rootless = World->SpawnActor<APawn>();
    Pawns.Add(Rootless);
    // The sort reorders Pawns in place. This copy keeps the spawn order, so that the expectations
    // can name pawns by their index in Distances.
    const TArray<APawn*> Spawned = Pawns;

    UVQBlueprintSortHelper::SortPawnArrayByDistance(Pawns, FVector(1000.0f, 0.0f, 0.0f), true);
    // By distance this is 50, 100, 100, 200, 300 and then 1000 for the rootless pawn, whose origin
    // lies that far from the sort point. Index 1 comes before index 3 because it was added first.
    const TArray<APawn*> Expected = {Spawned[4], Spawned[1], Spawned[3], Spawned[2], Spawned[0], Rootless};
    EXPECT_EQ(Pawns, Expected);

    // Passing false asks for the sort that promises nothing about ties. Places 1 and 2 may hold
    // the tied pawns either way round, so the checks keep to places that the distances alone
    // decide.
    UVQBlueprintSortHelper::SortPawnArrayByDistance(Pawns, FVector(1000.0f, 0.0f, 0.0f), false);
    EXPECT_EQ(Pawns[0], Spawned[4]);
    EXPECT_EQ(Pawns[4], Spawned[0]);
    EXPECT_EQ(Pawns[5], Rootless);

    TArray<APawn*> Empty;
    UVQBlueprintSortHelper::SortPawnArrayByDistance(Empty, FVector::ZeroVector, true);
    EXPECT_TRUE(Empty.IsEmpty());
    TArray<APawn*> One = {Spawned[2]};
    UVQBlueprintSortHelper::SortPawnArrayByDistance(One, FVector::ZeroVector, false);
    EXPECT_EQ(One[0], Spawned[2]);
}

// Two registered boxes on one actor, with Source as the side copied from and Target as the side
// written to. Each test sets up its own difference between them and then uses ExpectSameSettings
// to see whether it is gone.
class CollisionProfileHelperTest : public FVQTestWorld
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the owner is spawned into the world it prepares.
        FVQTestWorld::SetUp();
        AActor* Owner = Spawn<AVQTestPlainActor>();
        Source = NewObject<UBoxComponent>(Owner, FName(TEXT("Source")));
        Target = NewObject<UBoxComponent>(Owner, FName(TEXT("Target")));
        Source->RegisterComponent();
        Target->RegisterComponent();
    }

    // Compares the enabled state, the object type and the response to each channel as well as the
    // profile name, because these can be changed one by one after a profile is applied and the
    // name does not tell their values.
    void ExpectSameSettings() const
    {
        EXPECT_EQ(Target->GetCollisionProfileName(), Source->GetCollisionProfileName());
        EXPECT_EQ(Target->GetCollisionEnabled(), Source->GetCollisionEnabled());
        EXPECT_EQ(Target->GetCollisionObjectType(), Source->GetCollisionObjectType());
        for (int32 Channel = 0; Channel < ECC_MAX; ++Channel)
        {
            const ECollisionChannel Typed = static_cast<ECollisionChannel>(Channel);
            EXPECT_EQ(Target->GetCollisionResponseToChannel(Typed), Source->GetCollisionResponseToChannel(Typed))
                << "channel " << Channel;
        }
    }

    UBoxComponent* Source = nullptr;
    UBoxComponent* Target = nullptr;
};

TEST_F(CollisionProfileHelperTest, CopiesTheProfileAndTheValuesChangedAfterIt)
{
    // The two boxes start from opposite profiles, so they can match only if the copy really wrote
    // to Target.
    Source->SetCollisionProfileName(UCollisionProfile::PawnOverlapAll_ProfileName);
    Target->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
    UVQBlueprintCollisionProfileHelper::CopyCollisionSettings(Source, Target);
    ExpectSameSettings();
    EXPECT_EQ(Target->GetCollisionProfileName(), UCollisionProfile::PawnOverlapAll_ProfileName);

    // Values changed after the profile was set are copied too.
    Source->SetCollisionResponseToChannel(ECC_Camera, ECR_Block);
    Source->SetCollisionObjectType(ECC_GameTraceChannel1);
    // Source now departs from its profile in a response, the object type and the enabled state.
    // Copying by profile name alone would lose all three.
    Source->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    UVQBlueprintCollisionProfileHelper::CopyCollisionSettings(Source, Target);
    ExpectSameSettings();
    // Fixed values are checked besides the comparison, which would also pass if the copy had
    // changed Source to match Target.
    EXPECT_EQ(Target->GetCollisionResponseToChannel(ECC_Camera), ECR_Block);
    EXPECT_EQ(Target->GetCollisionObjectType(), ECC_GameTraceChannel1);

    // With either side null the call has to return without touching the other one, so the boxes
    // still match afterwards.
    UVQBlueprintCollisionProfileHelper::CopyCollisionSettings(nullptr, Target);
    UVQBlueprintCollisionProfileHelper::CopyCollisionSettings(Source, nullptr);
    ExpectSameSettings();
}

TEST_F(CollisionProfileHelperTest, SetProfileAppliesTheNamedProfile)
{
    UVQBlueprintCollisionProfileHelper::SetProfile(UCollisionProfile::NoCollision_ProfileName, Target);
    EXPECT_EQ(Target->GetCollisionProfileName(), UCollisionProfile::NoCollision_ProfileName);
    // The enabled state shows that the profile's values were applied along with its name.
    EXPECT_EQ(Target->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    UVQBlueprintCollisionProfileHelper::SetProfile(UCollisionProfile::NoCollision_ProfileName, nullptr);
}

using PhysicsHelperTest = FVQTestWorld;

TEST_F(PhysicsHelperTest, TheVelocityAtAPointIsTheSimulatedBodysOnly)
{
    AActor* Owner = Spawn<AVQTestPlainActor>();
    UBoxComponent* Box = NewObject<UBoxComponent>(Owner, FName(TEXT("Body")));
    Owner->SetRootComponent(Box);
    Box->SetBoxExtent(FVector(50.0f, 50.0f, 50.0f));
    Box->RegisterComponent();
    // The extent is half the box's size, so the cube is 100 units wide and this point lies 100
    // above its centre, 50 above its top. The distance from the centre is what lets the turn
    // contribute.
    const FVector Above = Box->GetComponentLocation() + FVector(0.0f, 0.0f, 100.0f);
    // The box is registered but does not simulate yet, and such a component answers zero.
    EXPECT_EQ(UVQBlueprintPhysicsHelper::GetComponentVelocityAtPoint(Box, Above), FVector::ZeroVector);

    Box->SetEnableGravity(false);
    Box->SetSimulatePhysics(true);
    ASSERT_TRUE(Box->IsSimulatingPhysics());
    Box->SetPhysicsLinearVelocity(FVector(100.0f, 0.0f, 0.0f));
    // The rate is in degrees per second: 90 is about 1.57 radians, which at 100 units from the
    // axis adds roughly 157 units per second. The check for more than 1 therefore passes by a wide
    // margin, while an answer holding just the linear velocity would fail it.
    Box->SetPhysicsAngularVelocity(FVector(0.0f, -90.0f, 0.0f));
    const FVector AtPoint = UVQBlueprintPhysicsHelper::GetComponentVelocityAtPoint(Box, Above);
    EXPECT_TRUE(AtPoint.Equals(Box->GetPhysicsLinearVelocityAtPoint(Above), 1e-2f));
    // The turn adds to the velocity above the centre.
    EXPECT_GT((AtPoint - FVector(100.0f, 0.0f, 0.0f)).Size(), 1.0f);

    Box->SetSimulatePhysics(false);
    // Zero is expected again once simulation stops, although velocities were set on this body
    // before.
    EXPECT_EQ(UVQBlueprintPhysicsHelper::GetComponentVelocityAtPoint(Box, Above), FVector::ZeroVector);
    EXPECT_EQ(UVQBlueprintPhysicsHelper::GetComponentVelocityAtPoint(nullptr, Above), FVector::ZeroVector);
}

class ProjectSettingsTest : public FEngineTest
{
};

TEST_F(ProjectSettingsTest, ReadsNameAndVersionFromTheGameConfigurationOnEveryCall)
{
    // The file has to be written before Boot, which loads the configuration that the helper reads.
    WriteGameFile("Config/DefaultGame.ini", "[/Script/EngineSettings.GeneralProjectSettings]\n"
                                            "ProjectName=Test Flight\n"
                                            "ProjectVersion=2.5\n");
    ASSERT_EQ(Boot(), 0);
    EXPECT_EQ(U8(UVQBlueprintSettingsHelper::GetProjectName()), "Test Flight");
    EXPECT_EQ(U8(UVQBlueprintSettingsHelper::GetProjectVersion()), "2.5");
    // The value changes in the loaded configuration after it has been read once. A helper that
    // kept its first answer would still give 2.5.
    GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), TEXT("2.6"),
                       GGameIni);
    EXPECT_EQ(U8(UVQBlueprintSettingsHelper::GetProjectVersion()), "2.6");
}

TEST_F(ProjectSettingsTest, AMissingKeyGivesTheEmptyString)
{
    // The section exists but lacks ProjectName, so it is the missing key, and not a missing
    // section, that is tested.
    WriteGameFile("Config/DefaultGame.ini", "[/Script/EngineSettings.GeneralProjectSettings]\n"
                                            "ProjectVersion=1\n");
    ASSERT_EQ(Boot(), 0);
    EXPECT_EQ(U8(UVQBlueprintSettingsHelper::GetProjectName()), "");
    // The engine configuration does not count.
    GConfig->SetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectName"), TEXT("Engine"),
                       GEngineIni);
    EXPECT_EQ(U8(UVQBlueprintSettingsHelper::GetProjectName()), "");
}

using DebugHelperTest = FEngineTest;

TEST_F(DebugHelperTest, EveryMessageAddsABlueLineForFiveSeconds)
{
    // Called before Boot, when there is no engine to take the message. The call has to return
    // without using one.
    UGBlueprintDebugHelper::ShowDebugMessage(TEXT("before the engine"));
    ASSERT_EQ(Boot(), 0);
    // Clears any lines left from starting up, so that the count of 2 covers just the messages
    // added below.
    GEngine->ClearOnScreenDebugMessages();
    UGBlueprintDebugHelper::ShowDebugMessage(TEXT("first"));
    UGBlueprintDebugHelper::ShowDebugMessage(TEXT("second"));
    const TArray<FScreenMessage>& Messages = GEngine->GetOnScreenDebugMessages();
    ASSERT_EQ(Messages.Num(), 2);
    EXPECT_EQ(U8(Messages[0].Message), "first");
    EXPECT_EQ(U8(Messages[1].Message), "second");
    for (const FScreenMessage& Message : Messages)
    {
        // INDEX_NONE is the key for a message that replaces no other. With a shared key, the
        // second message would overwrite the first instead of adding a line.
        EXPECT_EQ(Message.Key, INDEX_NONE);
        EXPECT_EQ(Message.TimeToDisplay, 5.0f);
        EXPECT_EQ(Message.DisplayColor, FColor::Blue);
    }
}
