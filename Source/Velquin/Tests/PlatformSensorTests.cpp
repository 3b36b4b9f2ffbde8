// Platform sensors and the landing gear bound to them: what a sensor reports, how the gear counts its reports and
// tells the platform, the nudge that reports a platform already under a new craft, and what ends a landing.

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "VQPlatformTest.h"

// Starts every test in a match under the in-game mode, because landings are announced only under
// such a mode. The tests then compare three records: the gear's list of reports, the platform's
// list of pawns, and the announcements and craft log, which are emptied as they are read.
class PlatformSensorTest : public FVQPlatformTest
{
protected:
    void SetUp() override
    {
        FVQPlatformTest::SetUp();
        StartMatch(AVQInGameMode::StaticClass());
    }

    // Builds the text of an announcement as TakeHeard returns it, craft first and platform second.
    std::string Landed(const UObject* Craft, const UObject* Platform) const
    {
        return "landed " + NameOf(Craft) + " " + NameOf(Platform);
    }
    std::string Lifted(const UObject* Craft, const UObject* Platform) const
    {
        return "lifted " + NameOf(Craft) + " " + NameOf(Platform);
    }
};

TEST_F(PlatformSensorTest, ACraftSpawnedOnAPlatformIsListedThereAtOnce)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    // Nothing moves or ticks between this spawn and the checks, so the landing has to be complete
    // when the spawn returns.
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    EXPECT_EQ(Platform->GetAllLandedPawns(), (TArray<AVQLandablePawnTemplate*>{Craft}));
    EXPECT_EQ(Craft->BackSensor->GetSensedPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));
    EXPECT_TRUE(Craft->IsLanded());
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Landed(Craft, Platform)}));
    EXPECT_EQ(Take(Craft->Log), (std::vector<std::string>{"landed true"}));

    Craft->SetIsLandingGearExtended(false);
    EXPECT_TRUE(Craft->GetIsLandingGearExtended()) << "a landed craft keeps its gear out";
}

TEST_F(PlatformSensorTest, ASensorWhoseOverlapsWereOffReportsItsPlatformAsPlayBegins)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftInTheAir();
    // Without its own two sensors the craft can't land by the move below, so the later landing can
    // come only from the sensor added by hand.
    Craft->BackSensor->DestroyComponent();
    Craft->FrontSensor->DestroyComponent();
    Craft->SetActorLocation(FVector(0.0f, 0.0f, 45.0f));
    ASSERT_FALSE(Craft->IsLanded());

    // Attached while play runs: the gear binds it; it registers without overlap events and begins play at once.
    UVQPlatformTestQuietSensor* Sensor = NewObject<UVQPlatformTestQuietSensor>(Craft);
    ASSERT_TRUE(Sensor->AttachToComponent(Craft->Gear, FAttachmentTransformRules::KeepRelativeTransform));
    // Placed before it is registered, because play begins inside RegisterComponent and the sensor
    // must already be over the platform by then.
    Sensor->SetRelativeLocation(FVector(0.0f, 0.0f, -10.0f));
    Sensor->RegisterComponent();
    EXPECT_TRUE(Sensor->HasBegunPlay());
    EXPECT_EQ(Sensor->GetSensedPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));
    EXPECT_EQ(Platform->GetAllLandedPawns(), (TArray<AVQLandablePawnTemplate*>{Craft}));
    EXPECT_NEAR(Sensor->GetRelativeLocation().Z, -10.0f, 1e-3f) << "the nudge leaves the box in place";
}

TEST_F(PlatformSensorTest, TwoSensorsOverOnePlatformAreTwoReportsButOneLanding)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    // The gear keeps one entry per sensor report, so the same platform is listed twice. The
    // platform still lists the craft once and announces one landing.
    EXPECT_EQ(Craft->Gear->GetLandedOnPlatforms(), (TArray<AVQPlatformTemplate*>{Platform, Platform}));
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Landed(Craft, Platform)}));

    // The front sensor leaves the platform's edge at X 100 first: the platform hears of the lift-off while the
    // back sensor still stands on it.
    Craft->SetActorLocation(FVector(105.0f, 0.0f, 45.0f));
    EXPECT_EQ(Craft->Gear->GetLandedOnPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));
    // The craft counts as landed while its gear has any entry left, but the platform drops it at
    // the first sensor's report. Between the two moments they disagree, and that is the expected
    // state. At X 105 the back sensor covers 75 to 95, still inside the edge at 100.
    EXPECT_TRUE(Craft->IsLanded());
    EXPECT_FALSE(Platform->IsPawnLanded(Craft));
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Lifted(Craft, Platform)}));

    Craft->SetActorLocation(FVector(200.0f, 0.0f, 45.0f));
    EXPECT_FALSE(Craft->IsLanded());
    // A platform announces a lift-off even for a pawn it doesn't list, so silence here means the
    // gear didn't tell it a second time.
    EXPECT_TRUE(TakeHeard().empty()) << "the platform no longer lists the craft";
    EXPECT_EQ(Take(Craft->Log), (std::vector<std::string>{"landed true", "landed false"}));
}

TEST_F(PlatformSensorTest, TwoGearsOverOnePlatformTellItOnceAndEachTellsItsOwnTransitions)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftInTheAir();
    // A second gear where the first is takes the front sensor over: the first lets it go, the second binds it.
    UVQLandingGearComponent* Second = NewObject<UVQLandingGearComponent>(Craft);
    ASSERT_TRUE(
        Second->AttachToComponent(Craft->GetCapsuleComponent(), FAttachmentTransformRules::KeepRelativeTransform));
    Second->SetRelativeLocation(Craft->Gear->GetRelativeLocation());
    Second->RegisterComponent();
    // Both gears report to the same handler on the craft, so its log holds one line per gear and
    // transition without saying which gear it was.
    Second->OnIsLandedChanged.AddDynamic(Craft, &AVQPlatformTestCraft::HeardIsLandedChanged);
    // Keeping the world transform leaves the sensor where it was, so it still crosses the
    // platform's edge before the back sensor does.
    ASSERT_TRUE(Craft->FrontSensor->AttachToComponent(Second, FAttachmentTransformRules::KeepWorldTransform));

    Craft->SetActorLocation(FVector(0.0f, 0.0f, 45.0f));
    EXPECT_EQ(Craft->Gear->GetLandedOnPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));
    EXPECT_EQ(Second->GetLandedOnPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));
    // The second gear to report finds the craft already listed and doesn't announce the landing
    // again.
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Landed(Craft, Platform)}));
    EXPECT_EQ(Take(Craft->Log), (std::vector<std::string>{"landed true", "landed true"}));

    // The front sensor, now the second gear's, leaves first: that gear empties, the platform hears of the
    // lift-off, and the craft stays landed on its first gear.
    Craft->SetActorLocation(FVector(105.0f, 0.0f, 45.0f));
    // Its one sensor has left, so this gear's list is empty and it tells its own transition. The
    // craft stays landed as long as either gear is.
    EXPECT_FALSE(Second->IsLanded());
    EXPECT_TRUE(Craft->Gear->IsLanded());
    EXPECT_TRUE(Craft->IsLanded());
    EXPECT_FALSE(Platform->IsPawnLanded(Craft));
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Lifted(Craft, Platform)}));
    EXPECT_EQ(Take(Craft->Log), (std::vector<std::string>{"landed false"}));

    Craft->SetActorLocation(FVector(200.0f, 0.0f, 45.0f));
    EXPECT_FALSE(Craft->IsLanded());
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_EQ(Take(Craft->Log), (std::vector<std::string>{"landed false"}));
}

TEST_F(PlatformSensorTest, APlatformOfTwoBoxesIsSensedOnceAndLeftWithEitherBox)
{
    AVQPlatformTestTwoBoxPlatform* Platform = SpawnAt<AVQPlatformTestTwoBoxPlatform>(FVector::ZeroVector);
    // The back sensor covers X 85..105, over both boxes.
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform(115.0f);
    // Both overlaps are checked first, since a single entry in the list below proves nothing
    // unless the sensor really touches two boxes.
    ASSERT_TRUE(Craft->BackSensor->IsOverlappingComponent(Platform->GetBody()));
    ASSERT_TRUE(Craft->BackSensor->IsOverlappingComponent(Platform->SecondBox));
    EXPECT_EQ(Craft->BackSensor->GetSensedPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));

    // Off the body, still over the second box: no longer sensed.
    Craft->SetActorLocation(FVector(150.0f, 0.0f, 45.0f));
    ASSERT_TRUE(Craft->BackSensor->IsOverlappingComponent(Platform->SecondBox));
    EXPECT_TRUE(Craft->BackSensor->GetSensedPlatforms().IsEmpty());
}

TEST_F(PlatformSensorTest, SensorsIgnoreWhatIsNoPlatform)
{
    AVQPlatformTestWall* Wall = SpawnAt<AVQPlatformTestWall>(FVector::ZeroVector);
    AVQPlatformTestCraft* Other = SpawnCraftInTheAir(30.0f);
    Other->SetActorLocation(FVector(30.0f, 0.0f, 45.0f));
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    // Makes sure that each sensor does overlap something, a wall and another craft; otherwise the
    // empty lists below would pass for the wrong reason.
    ASSERT_TRUE(Craft->BackSensor->IsOverlappingActor(Wall));
    ASSERT_TRUE(Craft->FrontSensor->IsOverlappingActor(Other));
    EXPECT_TRUE(Craft->BackSensor->GetSensedPlatforms().IsEmpty());
    EXPECT_TRUE(Craft->FrontSensor->GetSensedPlatforms().IsEmpty());
    EXPECT_FALSE(Craft->IsLanded());
    EXPECT_TRUE(TakeHeard().empty());
}

TEST_F(PlatformSensorTest, ADestroyedCraftLiftsOffAndADestroyedPlatformIsLeft)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    // Throws away the landing's announcement, so the next reading holds only what the destruction
    // caused.
    TakeHeard();
    Craft->Destroy();
    EXPECT_TRUE(Platform->GetAllLandedPawns().IsEmpty());
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Lifted(Craft, Platform)}));

    AVQPlatformTestCraft* Next = SpawnCraftOnPlatform();
    ASSERT_TRUE(Next->IsLanded());
    // The gear must drop its entries when the platform goes, or the craft would stay landed on
    // nothing.
    Platform->Destroy();
    EXPECT_FALSE(Next->IsLanded());
    EXPECT_EQ(Take(Next->Log), (std::vector<std::string>{"landed true", "landed false"}));
}

TEST_F(PlatformSensorTest, DetachingTheGearLiftsOffButKeepsItsList)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftOnPlatform();
    TakeHeard();
    // The sensors stay where they are and still overlap the platform, so the lift-off comes from
    // the detaching itself and not from an overlap that ends.
    Craft->Gear->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    EXPECT_FALSE(Platform->IsPawnLanded(Craft));
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{Lifted(Craft, Platform)})) << "told once for two entries";
    // The entries stay, so the gear makes no transition and the craft's log gets no "landed
    // false".
    EXPECT_EQ(Craft->Gear->GetLandedOnPlatforms().Num(), 2);
    EXPECT_EQ(Take(Craft->Log), (std::vector<std::string>{"landed true"}));
}

TEST_F(PlatformSensorTest, ADetachedSensorNoLongerReportsToTheGear)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestCraft* Craft = SpawnCraftInTheAir();
    Craft->FrontSensor->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    // Moved on its own, the sensor still senses the platform. What has ended is the gear's link to
    // it, so neither the craft nor the platform hears of this.
    Craft->FrontSensor->SetWorldLocation(FVector(0.0f, 0.0f, 15.0f));
    EXPECT_EQ(Craft->FrontSensor->GetSensedPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));
    EXPECT_FALSE(Craft->IsLanded());
    EXPECT_TRUE(Platform->GetAllLandedPawns().IsEmpty());
}

TEST_F(PlatformSensorTest, AGearOnAnActorThatIsNoCraftTellsNoPlatform)
{
    AVQPlatformTestPlatform* Platform = SpawnAt<AVQPlatformTestPlatform>(FVector::ZeroVector);
    AVQPlatformTestGearHolder* Holder = SpawnAt<AVQPlatformTestGearHolder>(FVector(0.0f, 0.0f, 25.0f));
    EXPECT_EQ(Holder->Gear->GetLandedOnPlatforms(), (TArray<AVQPlatformTemplate*>{Platform}));
    // A platform told of a null pawn would list an empty entry, so the gear has to hold back the
    // call when its owner is no craft, while still keeping its own list.
    EXPECT_TRUE(Platform->GetAllLandedPawns().IsEmpty()) << "no empty entry for a missing pawn";
    EXPECT_TRUE(TakeHeard().empty());
}
