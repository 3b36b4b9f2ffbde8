// The content's level objects in a played match, doing what their script parts add to the native classes: the
// exit's volume lets out a craft with enough cargo, pickups are collected by flying into them, a key's door
// slides open, hint and tutorial markers show when the craft comes, the rescue person is rescued, the ridge builds
// its mesh, and the enemies shoot, patrol, hunt and kill.

#include "Blueprints/InGame/Actors/Entities/Enemies/BP_PathMovingEnemy.h"
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_Rocket.h"
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_TrackingEnemy.h"
#include "Blueprints/InGame/Actors/LevelObjects/BP_MapExit.h"
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoDestinationPlatform.h"
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/BP_CargoSourcePlatform.h"
#include "Blueprints/InGame/Actors/LevelObjects/Platforms/PlatformContent.h"
#include "Blueprints/InGame/Actors/LevelObjects/Popups/BP_PopupMessage.h"
#include "Blueprints/InGame/Actors/LevelObjects/Popups/BP_TutorialMessage.h"
#include "Blueprints/InGame/Actors/LevelObjects/Scenery/BP_RescuePerson.h"
#include "Blueprints/InGame/Actors/LevelObjects/Walls/BP_Door.h"
#include "Blueprints/InGame/Actors/LevelObjects/Walls/BP_ProceduralWall_Ridge.h"
#include "Blueprints/InGame/Actors/Projectiles/BP_Bullet.h"
#include "Blueprints/InGame/Actors/Projectiles/BP_Shell.h"
#include "Components/PointLightComponent.h"
#include "ContentPlayTest.h"
#include "LevelObjects/VQCargoIndicatorComponent.h"
#include "LevelObjects/VQPickupTemplate.h"
#include "Materials/Material.h"
#include "Materials/Platforms/CargoIndicatorMaterials.h"
#include "MatchFlow/VQGameState.h"
#include "ProceduralMeshComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
// Counted in frames, not seconds: the tests write durations as multiples or fractions of it, so 3
// * OneSecond is 180 frames and OneSecond / 4 is 15.
constexpr int32 OneSecond = 60;

// Adds two readers that turn engine names and texts into std::string, so that EXPECT_EQ can
// compare and print them directly. They reach through the game mode and the controller, so the
// tests call them only after starting a map.
class ContentLevelObjectTest : public FContentPlayTest
{
protected:
    std::string MatchState() const { return U8(GameMode()->GetInGameState().ToString()); }
    std::string LostReason() const { return U8(Controller()->GetLooseReasonText().ToString()); }
};

// ---- The exit ----

struct FExitCase
{
    const char* Name;
    // Put straight into the hold by the test, without a visit to a cargo platform.
    int32 CargoOnBoard;
    int32 CargoNeeded;
    // Also decides the expected state of the match and whether the beacon is lit.
    bool bWins;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const FExitCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ContentExitTest : public ContentLevelObjectTest, public ::testing::WithParamInterface<FExitCase>
{
};

TEST_P(ContentExitTest, ACraftInsideTheExitWinsWhenItCarriesEnoughCargo)
{
    const FExitCase& Case = GetParam();
    // An entry holds the class path, the actor's name, its X and its height, and the placed
    // properties as name and value pairs. The name is what FindActor looks for later.
    WriteTestMap("Exit", {{"Actors/LevelObjects/BP_MapExit", "Exit", 800.0f, 300.0f,
                           "\"CargoNeededForActivation\": " + std::to_string(Case.CargoNeeded)}});
    AVQVelquinTemplate* Pawn = PlayTestMapWithCraft("Exit");
    ASSERT_NE(Pawn, nullptr);
    // Loaded before the craft is moved, so the exit meets a hold that is already filled; the test
    // of the waiting craft covers the other order.
    Pawn->LoadCargo(Case.CargoOnBoard);
    const ABP_MapExit_C* Exit = FindActor<ABP_MapExit_C>(TEXT("Exit"));
    ASSERT_NE(Exit, nullptr);

    PlaceCraft(800.0f, 300.0f);
    // Leaves a few frames for the exit to notice the craft and for the match to end before both
    // states are read.
    TickFrames(3);
    EXPECT_EQ(PlayerState(), Case.bWins ? "Won" : "Playing");
    EXPECT_EQ(MatchState(), Case.bWins ? "Ended" : "Playing");
    // The beacon is lit while the player's craft would be let out.
    EXPECT_EQ(Exit->GetBeacon()->IsVisible(), Case.bWins);
}

// The cases lie on both sides of the limit: 1 of 1 and 0 of 0 are equal and win, while 0 of 1 and
// 1 of 2 are one short and stay in.
const FExitCase ExitCases[] = {
    {"OneOfOneWins", 1, 1, true},
    {"MoreThanNeededWins", 3, 2, true},
    {"NoCargoNeededLetsAnEmptyHoldOut", 0, 0, true},
    {"AnEmptyHoldStaysIn", 0, 1, false},
    {"TooLittleStaysIn", 1, 2, false},
};

// The case names become part of the test names, so GoogleTest needs them to be unique in the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cargo, ContentExitTest, ::testing::ValuesIn(ExitCases),
                         [](const ::testing::TestParamInfo<FExitCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ContentLevelObjectTest, ACraftWaitingInTheExitLeavesOnceItHasTheCargo)
{
    WriteTestMap("Exit", {{"Actors/LevelObjects/BP_MapExit", "Exit", 800.0f, 300.0f,
                           "\"CargoNeededForActivation\": 1"}});
    AVQVelquinTemplate* Pawn = PlayTestMapWithCraft("Exit");
    ASSERT_NE(Pawn, nullptr);
    PlaceCraft(800.0f, 300.0f);
    TickFrames(2);
    ASSERT_EQ(PlayerState(), "Playing");
    // The cargo comes while the craft is already inside and does not move, so an exit that looked
    // only at the moment of entry would fail here.
    Pawn->LoadCargo(1);
    TickFrames(2);
    EXPECT_EQ(PlayerState(), "Won");
}

// ---- Cargo platforms ----

// The material the platform's indicator shows: "active", "inactive" or "none".
std::string IndicatorShows(const UVQCargoIndicatorComponent* Indicator)
{
    // Materials are compared by identity, as loading a path again finds the object that is already
    // in memory. The null test comes first so that an empty slot cannot equal the null of a failed
    // load.
    const UMaterialInterface* Shown = Indicator->GetMaterial(0);
    if (Shown != nullptr && Shown == LoadObject<UMaterial>(nullptr, VQCargoIndicatorMaterials::ActivePath))
    {
        return "active";
    }
    if (Shown != nullptr && Shown == LoadObject<UMaterial>(nullptr, VQCargoIndicatorMaterials::InactivePath))
    {
        return "inactive";
    }
    // Reached for an empty slot and also for a material that is neither of the two.
    return "none";
}

TEST_F(ContentLevelObjectTest, TheCargoIndicatorsFollowTheCargoLeftAndWaiting)
{
    // The craft stands on the gear's skids, 25 above a slab's top.
    constexpr float StandingHeight = VQPlatformContent::SlabHalfHeight + 25.0f;
    WriteTestMap("Cargo", {{"Actors/LevelObjects/Platforms/BP_CargoSourcePlatform", "Source", -800.0f, 0.0f,
                            "\"InitialCargoAmount\": 1"},
                           {"Actors/LevelObjects/Platforms/BP_CargoDestinationPlatform", "Destination", 800.0f, 0.0f,
                            ""}});
    AVQVelquinTemplate* Pawn = PlayTestMapWithCraft("Cargo");
    ASSERT_NE(Pawn, nullptr);
    const ABP_CargoSourcePlatform_C* Source = FindActor<ABP_CargoSourcePlatform_C>(TEXT("Source"));
    const ABP_CargoDestinationPlatform_C* Destination =
        FindActor<ABP_CargoDestinationPlatform_C>(TEXT("Destination"));
    ASSERT_NE(Source, nullptr);
    ASSERT_NE(Destination, nullptr);
    // The source starts with its one unit to give away, while nobody is waiting at the destination
    // with cargo.
    EXPECT_EQ(IndicatorShows(Source->GetCargoIndicator()), "active");
    EXPECT_EQ(IndicatorShows(Destination->GetCargoIndicator()), "inactive");

    // Loading the source's only unit empties it.
    PlaceCraft(-800.0f, StandingHeight);
    // The wait ends as soon as the unit is aboard, after 120 frames at the latest, so the
    // indicator is read right at the change. A wait that runs out fails the test here.
    ASSERT_TRUE(TickUntil([Pawn] { return Pawn->GetUsedCargoSpace() == 1; }, 2 * OneSecond));
    EXPECT_EQ(IndicatorShows(Source->GetCargoIndicator()), "inactive");

    // The destination is active while the craft stands on it with cargo, until the unit is delivered.
    PlaceCraft(800.0f, StandingHeight);
    // Stops at the landing because the active state lasts only until the delivery; a fixed number
    // of frames could run past it and find the indicator inactive again.
    ASSERT_TRUE(TickUntil([Pawn] { return Pawn->IsLanded(); }, OneSecond / 2));
    EXPECT_EQ(IndicatorShows(Destination->GetCargoIndicator()), "active");
    ASSERT_TRUE(TickUntil([Pawn] { return Pawn->GetUsedCargoSpace() == 0; }, 2 * OneSecond));
    EXPECT_EQ(IndicatorShows(Destination->GetCargoIndicator()), "inactive");
    EXPECT_EQ(Destination->GetTotalCargoAmountUnloaded(), 1);
}

TEST_F(ContentLevelObjectTest, TheFuelPlatformFillsALandedCraftsTank)
{
    WriteTestMap("Fuel", {{"Actors/LevelObjects/Platforms/BP_FuelPlatform", "Fuel", 800.0f, 0.0f, ""}});
    AVQVelquinTemplate* Pawn = PlayTestMapWithCraft("Fuel");
    ASSERT_NE(Pawn, nullptr);
    // Makes room in the tank, so that the 100 units expected below are not cut off by its limit.
    Pawn->ConsumeFuel(500.0f);
    PlaceCraft(800.0f, VQPlatformContent::SlabHalfHeight + 25.0f);
    ASSERT_TRUE(TickUntil([Pawn] { return Pawn->IsLanded(); }, OneSecond / 2));
    // Read only after the landing, so the time the craft takes to settle does not count.
    const float Landed = Pawn->GetRemainingFuel();
    TickFrames(OneSecond);
    // One frame of filling is 100 / 60 = 1.67 units, so the tolerance of 2 lets the filling begin
    // a frame early or late.
    EXPECT_NEAR(Pawn->GetRemainingFuel() - Landed, 100.0f, 2.0f) << "100 a second";
}

// ---- The map's edge ----

struct FBoundsCase
{
    const char* Name;
    // Measured from the centre of the boundaries, which the test places at the origin.
    float X;
    bool bLost;
};

void PrintTo(const FBoundsCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ContentBoundsTest : public ContentLevelObjectTest, public ::testing::WithParamInterface<FBoundsCase>
{
};

TEST_P(ContentBoundsTest, ACraftBeyondTheMarginOfTheEdgeIsLost)
{
    // The default box reaches 1920 to each side; the content's margin is 150.
    WriteTestMap("Bounds", {{"Actors/LevelObjects/BP_MapBoundaries", "Boundaries", 0.0f, 0.0f, ""}});
    ASSERT_NE(PlayTestMapWithCraft("Bounds"), nullptr);
    PlaceCraft(GetParam().X, 0.0f);
    TickFrames(2);
    EXPECT_EQ(PlayerState(), GetParam().bLost ? "Lost" : "Playing");
}

// The craft is lost past 1920 + 150 = 2070: 2050 is outside the box but 20 short of that, and 2100
// is 30 beyond it.
const FBoundsCase BoundsCases[] = {
    {"InsideTheBox", 1800.0f, false},
    {"WithinTheMargin", 2050.0f, false},
    {"BeyondTheMargin", 2100.0f, true},
};

INSTANTIATE_TEST_SUITE_P(Edge, ContentBoundsTest, ::testing::ValuesIn(BoundsCases),
                         [](const ::testing::TestParamInfo<FBoundsCase>& Info)
                         { return std::string(Info.param.Name); });

// ---- Pickups ----

struct FPickupCase
{
    const char* Name;
    const char* ClassPath;
    // The pickup's placed values: the key lists the door placed with it.
    const char* Properties;
    // The expected changes are 0 for what a kind leaves alone, so each case also checks that the
    // pickup has no effect besides its own.
    float FuelAdded;
    float TimeAdded;
    bool bOpensTheDoor;
};

void PrintTo(const FPickupCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ContentPickupTest : public ContentLevelObjectTest, public ::testing::WithParamInterface<FPickupCase>
{
};

TEST_P(ContentPickupTest, FlyingIntoThePickupCollectsIt)
{
    const FPickupCase& Case = GetParam();
    // The door is placed for every kind, 1600 away from the pickup, so that the fuel and time
    // cases can show that it stays shut.
    WriteTestMap("Pickup", {{"Actors/LevelObjects/Walls/BP_Door", "Door", -800.0f, 150.0f, ""},
                            {Case.ClassPath, "Pickup", 800.0f, 300.0f, Case.Properties}});
    AVQVelquinTemplate* Pawn = PlayTestMapWithCraft("Pickup");
    ASSERT_NE(Pawn, nullptr);
    // Leaves room in the tank for the 200 units of the fuel extension.
    Pawn->ConsumeFuel(500.0f);
    const float FuelBefore = Pawn->GetRemainingFuel();
    const float TimeBefore = World()->GetGameState<AVQGameState>()->GetRemainingGameTimeSeconds();
    // Proves that the name finds the pickup while it exists; otherwise the null expected after the
    // contact would say nothing.
    ASSERT_NE(FindActor<AVQPickupTemplate>(TEXT("Pickup")), nullptr);

    PlaceCraft(800.0f, 300.0f);
    TickFrames(2);
    EXPECT_EQ(FindActor<AVQPickupTemplate>(TEXT("Pickup")), nullptr) << "the pickup is gone once collected";
    EXPECT_NEAR(Pawn->GetRemainingFuel() - FuelBefore, Case.FuelAdded, 0.01f);
    // The clock ran for the two frames.
    EXPECT_NEAR(World()->GetGameState<AVQGameState>()->GetRemainingGameTimeSeconds() - TimeBefore,
                Case.TimeAdded - 2.0f / OneSecond, 0.001f);
    const ABP_Door_C* Door = FindActor<ABP_Door_C>(TEXT("Door"));
    ASSERT_NE(Door, nullptr);
    // Two frames after the contact the door is still on its way, so the test asks whether it is
    // opening, not whether it is open.
    EXPECT_EQ(Door->IsOpeningDoor(), Case.bOpensTheDoor);
}

// With the two frames taken off, the clock should gain 15 - 2/60 = 14.967 from the time extension
// and lose 0.033 with the others. The key names its door by full object path, so that text must
// agree with the map name Pickup and the actor name Door used in the test.
const FPickupCase PickupCases[] = {
    {"FuelExtension", "Actors/LevelObjects/Pickups/BP_Pickup_FuelExtension", "", 200.0f, 0.0f, false},
    {"TimeExtension", "Actors/LevelObjects/Pickups/BP_Pickup_TimeExtension", "", 0.0f, 15.0f, false},
    {"DoorKey", "Actors/LevelObjects/Pickups/BP_Pickup_DoorKey",
     "\"DoorsToOpen\": \"(/Game/Maps/Test/Pickup.Pickup:PersistentLevel.Door)\"", 0.0f, 0.0f, true},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ContentPickupTest, ::testing::ValuesIn(PickupCases),
                         [](const ::testing::TestParamInfo<FPickupCase>& Info)
                         { return std::string(Info.param.Name); });

// ---- The door ----

TEST_F(ContentLevelObjectTest, TheDoorSlidesOpenAndShutSettingItsStateOnTheWay)
{
    WriteTestMap("Door", {{"Actors/LevelObjects/Walls/BP_Door", "Door", 800.0f, 150.0f,
                           "\"OpenHeight\": 300.0, \"OpenDurationSeconds\": 1.0"}});
    ASSERT_NE(PlayTestMapWithCraft("Door"), nullptr);
    ABP_Door_C* Door = FindActor<ABP_Door_C>(TEXT("Door"));
    ASSERT_NE(Door, nullptr);
    const FVector Closed = Door->GetActorLocation();
    ASSERT_TRUE(Door->IsDoorClosed());

    Door->OpenDoor();
    EXPECT_TRUE(Door->IsOpeningDoor());
    TickFrames(OneSecond / 2);
    EXPECT_TRUE(Door->IsOpeningDoor());
    // The door covers 300 in 60 frames, 5 a frame on average, so the tolerance of 10 is about two
    // frames of travel.
    EXPECT_NEAR(Door->GetActorLocation().Z - Closed.Z, 150.0f, 10.0f) << "half-way after half the time";
    // The two extra frames keep rounding in the summed frame times from leaving the door just
    // short of its end.
    TickFrames(OneSecond / 2 + 2);
    EXPECT_TRUE(Door->IsDoorOpen());
    EXPECT_NEAR(Door->GetActorLocation().Z - Closed.Z, 300.0f, 0.01f);

    Door->CloseDoor();
    EXPECT_TRUE(Door->IsClosingDoor());
    TickFrames(OneSecond / 4);
    // Opening again during the closing turns back from where the door stands.
    Door->OpenDoor();
    EXPECT_TRUE(Door->IsOpeningDoor());
    // A quarter second of closing takes about as long to undo. A door that began again from shut
    // would need the full second and fail the next check.
    TickFrames(OneSecond / 4 + 2);
    EXPECT_TRUE(Door->IsDoorOpen());
    Door->CloseDoor();
    TickFrames(OneSecond + 2);
    EXPECT_TRUE(Door->IsDoorClosed());
    EXPECT_NEAR(Door->GetActorLocation().Z, Closed.Z, 0.01f);
}

// ---- Markers and scenery ----

TEST_F(ContentLevelObjectTest, TheHintShowsWhileTheCraftIsInsideItsVolume)
{
    // The inner escaped quotes are part of the value: the message is a quoted string inside the
    // quoted property text.
    WriteTestMap("Hint", {{"Actors/LevelObjects/Popups/BP_PopupMessage", "Hint", 800.0f, 300.0f,
                           "\"MessageText\": \"\\\"Land here\\\"\""}});
    ASSERT_NE(PlayTestMapWithCraft("Hint"), nullptr);
    ABP_PopupMessage_C* Hint = FindActor<ABP_PopupMessage_C>(TEXT("Hint"));
    ASSERT_NE(Hint, nullptr);
    EXPECT_FALSE(Hint->GetIsMessageShown());
    PlaceCraft(800.0f, 300.0f);
    TickFrames(2);
    EXPECT_TRUE(Hint->GetIsMessageShown());
    EXPECT_EQ(MatchState(), "Playing") << "a hint does not pause the match";
    // Moves the craft 1600 away, clear of the volume, to see the hint go out again.
    PlaceCraft(-800.0f, 300.0f);
    TickFrames(2);
    EXPECT_FALSE(Hint->GetIsMessageShown());
}

TEST_F(ContentLevelObjectTest, TheTutorialPausesTheMatchOnceWhenTheCraftArrives)
{
    // The lines are an array in text form: quoted strings, separated by commas, within
    // parentheses.
    WriteTestMap("Tutorial", {{"Actors/LevelObjects/Popups/BP_TutorialMessage", "Tutorial", 800.0f, 300.0f,
                               "\"MessageLines\": \"(\\\"Climb\\\",\\\"Land\\\")\""}});
    ASSERT_NE(PlayTestMapWithCraft("Tutorial"), nullptr);
    ABP_TutorialMessage_C* Tutorial = FindActor<ABP_TutorialMessage_C>(TEXT("Tutorial"));
    ASSERT_NE(Tutorial, nullptr);
    PlaceCraft(800.0f, 300.0f);
    TickFrames(2);
    ASSERT_TRUE(Tutorial->GetIsMessageShown());
    EXPECT_EQ(MatchState(), "Pause");
    // The craft is still inside the volume when the message is hidden, so a match that is playing
    // two frames later shows that merely staying does not bring the message back.
    Tutorial->HideMessage();
    TickFrames(2);
    EXPECT_EQ(MatchState(), "Playing");
    // Flying out and in again does not show it a second time.
    PlaceCraft(-800.0f, 300.0f);
    TickFrames(2);
    PlaceCraft(800.0f, 300.0f);
    TickFrames(2);
    EXPECT_FALSE(Tutorial->GetIsMessageShown());
}

TEST_F(ContentLevelObjectTest, ATutorialForTheStartShowsAsPlayBegins)
{
    WriteTestMap("Start", {{"Actors/LevelObjects/Popups/BP_TutorialMessage", "Tutorial", 800.0f, 300.0f,
                            "\"ShowAtBeginPlay\": true"}});
    // The test places no craft and ticks no frames of its own after the travel, so the message has
    // to come from the start of play and not from an arrival.
    BootGame();
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/Test/Start"));
    TravelTo(TEXT("/Game/Maps/Test/Start"));
    const ABP_TutorialMessage_C* Tutorial = FindActor<ABP_TutorialMessage_C>(TEXT("Tutorial"));
    ASSERT_NE(Tutorial, nullptr);
    EXPECT_TRUE(Tutorial->GetIsMessageShown()) << "shown before any craft came near";
}

TEST_F(ContentLevelObjectTest, TheCraftRescuesThePersonItReaches)
{
    WriteTestMap("Rescue", {{"Actors/LevelObjects/Scenery/BP_RescuePerson", "Person", 800.0f, 300.0f, ""}});
    ASSERT_NE(PlayTestMapWithCraft("Rescue"), nullptr);
    const ABP_RescuePerson_C* Person = FindActor<ABP_RescuePerson_C>(TEXT("Person"));
    ASSERT_NE(Person, nullptr);
    EXPECT_FALSE(Person->GetIsRescued());
    PlaceCraft(800.0f, 300.0f);
    TickFrames(2);
    EXPECT_TRUE(Person->GetIsRescued());
    // The rescued person is expected to be hidden, not destroyed, so the pointer found before the
    // contact is still read here.
    EXPECT_TRUE(Person->IsHidden());
}

TEST_F(ContentLevelObjectTest, TheRidgeBuildsOneClosedStripFromItsSegments)
{
    WriteTestMap("Ridge", {{"Actors/LevelObjects/Walls/BP_ProceduralWall_Ridge", "Ridge", 800.0f, -200.0f,
                            "\"SegmentCount\": 4, \"Length\": 400.0, \"PeakHeight\": 300.0"}});
    // The mesh is looked at without moving a craft or ticking further frames, so travelling to the
    // map is enough.
    BootGame();
    Game()->GotoPlayingState_Url(TEXT("/Game/Maps/Test/Ridge"));
    TravelTo(TEXT("/Game/Maps/Test/Ridge"));
    ABP_ProceduralWall_Ridge_C* Ridge = FindActor<ABP_ProceduralWall_Ridge_C>(TEXT("Ridge"));
    ASSERT_NE(Ridge, nullptr);
    UProceduralMeshComponent* Mesh = Ridge->GetProceduralMeshComponent();
    // Asserted before section 0 is fetched, and it also shows that the whole ridge is a single
    // section.
    ASSERT_EQ(Mesh->GetNumSections(), 1);
    const FProcMeshSection* Section = Mesh->GetProcMeshSection(0);
    ASSERT_NE(Section, nullptr);
    // Five segments of four vertices; four joins of 24 indices and two caps of 6.
    EXPECT_EQ(Section->ProcVertexBuffer.Num(), 20);
    // That is 108 indices or 36 triangles: 8 for each join, two on each of its four sides, and 2
    // for each cap.
    EXPECT_EQ(Section->ProcIndexBuffer.Num(), 4 * 24 + 12);
    // The box is in the mesh's own space, so the placement at 800 does not appear in it: a length
    // of 400 centred on the origin reaches from -200 to 200.
    EXPECT_NEAR(Section->SectionLocalBox.Min.X, -200.0f, 0.01f);
    EXPECT_NEAR(Section->SectionLocalBox.Max.X, 200.0f, 0.01f);
    EXPECT_NEAR(Section->SectionLocalBox.Max.Z, 300.0f, 0.01f);
}

// ---- Enemies ----

TEST_F(ContentLevelObjectTest, TouchingAMineKillsTheCraft)
{
    WriteTestMap("Mine", {{"Actors/Entities/Enemies/BP_Mine", "Mine", 800.0f, 100.0f, ""}});
    ASSERT_NE(PlayTestMapWithCraft("Mine"), nullptr);
    // Dropped onto the mine from just above it.
    PlaceCraft(800.0f, 230.0f);
    ASSERT_TRUE(TickUntil([this] { return PlayerState() == "Lost"; }, OneSecond));
    EXPECT_EQ(LostReason(), "You were killed");
    // The end of the match may follow the loss of the player, so one more frame passes before its
    // state is read.
    TickFrames(1);
    EXPECT_EQ(MatchState(), "Ended");
}

struct FTurretCase
{
    const char* Name;
    float TurretX;
    bool bFires;
};

void PrintTo(const FTurretCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ContentTurretTest : public ContentLevelObjectTest, public ::testing::WithParamInterface<FTurretCase>
{
};

TEST_P(ContentTurretTest, TheTurretShootsTheCraftOnlyWithinItsRange)
{
    // The craft rests on the spawn platform at the origin; the turret hangs 600 above it, beside it or far away.
    WriteTestMap("Turret", {{"Actors/Entities/Enemies/BP_Turret", "Turret", GetParam().TurretX, 600.0f,
                             "\"FireIntervalSeconds\": 0.5, \"FireRange\": 1000.0"}});
    ASSERT_NE(PlayTestMapWithCraft("Turret"), nullptr);
    bool bShellSeen = false;
    // Shells are looked for in every frame, as one that has hit may be gone by the end. The result
    // of the wait is not asserted, because a turret out of range is expected to use up all 180
    // frames.
    TickUntil([&]
              {
                  bShellSeen |= CountActors<ABP_Shell_C>() > 0;
                  return PlayerState() == "Lost";
              },
              3 * OneSecond);
    EXPECT_EQ(bShellSeen, GetParam().bFires);
    EXPECT_EQ(PlayerState(), GetParam().bFires ? "Lost" : "Playing");
    if (GetParam().bFires)
    {
        EXPECT_EQ(LostReason(), "You died") << "a shell is neither a wall nor an enemy";
    }
}

// With the turret 600 up, the distances are about 600, 781 (the root of 500 squared plus 600
// squared) and 1616, against a range of 1000.
const FTurretCase TurretCases[] = {
    {"Above", 0.0f, true},
    {"AtAnAngle", 500.0f, true},
    {"OutOfRange", 1500.0f, false},
};

INSTANTIATE_TEST_SUITE_P(Range, ContentTurretTest, ::testing::ValuesIn(TurretCases),
                         [](const ::testing::TestParamInfo<FTurretCase>& Info)
                         { return std::string(Info.param.Name); });

TEST_F(ContentLevelObjectTest, ABulletFliesAtItsSpeedUntilItHitsAWall)
{
    WriteTestMap("Bullet", {{"Actors/LevelObjects/Walls/BP_Wall", "Wall", 1000.0f, 500.0f, ""}});
    ASSERT_NE(PlayTestMapWithCraft("Bullet"), nullptr);
    FActorSpawnParameters Parameters;
    // Spawns the bullet even if something already overlaps its starting point.
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    ABP_Bullet_C* Bullet =
        World()->SpawnActor<ABP_Bullet_C>(FVector(300.0f, 0.0f, 500.0f), FRotator::ZeroRotator, Parameters);
    ASSERT_NE(Bullet, nullptr);
    Bullet->InitVelocity(FVector(1.0f, 0.0f, 0.0f), 1200.0f);
    // The frames collect the destroyed bullet: it is watched weakly.
    const TWeakObjectPtr<ABP_Bullet_C> Watched(Bullet);
    TickFrames(OneSecond / 4);
    // Asserted before the raw pointer is read below, which is valid only while the bullet lives.
    // In these 15 frames it covers 300, and the tolerance of 25 is a little more than the 20 it
    // flies in one frame.
    ASSERT_TRUE(Watched.IsValid());
    EXPECT_NEAR(Bullet->GetActorLocation().X, 600.0f, 25.0f) << "a quarter second at 1200";
    EXPECT_NEAR(Bullet->GetActorLocation().Z, 500.0f, 0.01f) << "no drop: bullets ignore gravity";
    // The wall's face is at 900: the bullet is gone once it gets there.
    TickFrames(OneSecond / 2);
    // From 600 the face is 300 further on, 15 frames away; the 30 ticked leave time for the hit
    // and the removal.
    EXPECT_FALSE(Watched.IsValid());
}

TEST_F(ContentLevelObjectTest, ThePatrolTurnsAtBothEndsOfItsPath)
{
    // The offset counts from the placed position, so the path runs from 600 to 800, and at a speed
    // of 200 each leg takes a second.
    WriteTestMap("Patrol", {{"Actors/Entities/Enemies/BP_PathMovingEnemy", "Patrol", 600.0f, 500.0f,
                             "\"PathOffset\": \"(X=200.0,Y=0.0,Z=0.0)\", \"Speed\": 200.0"}});
    ASSERT_NE(PlayTestMapWithCraft("Patrol"), nullptr);
    const ABP_PathMovingEnemy_C* Patrol = FindActor<ABP_PathMovingEnemy_C>(TEXT("Patrol"));
    ASSERT_NE(Patrol, nullptr);
    float MaxX = Patrol->GetActorLocation().X;
    float MinX = MaxX;
    for (int32 Frame = 0; Frame < 3 * OneSecond; ++Frame)
    {
        TickFrames(1);
        // The extremes are gathered in every frame, so a patrol that overshoots an end is noticed
        // even if it has come back by the last frame.
        MaxX = FMath::Max(MaxX, Patrol->GetActorLocation().X);
        MinX = FMath::Min(MinX, Patrol->GetActorLocation().X);
    }
    // One second out, one back, one out again.
    EXPECT_NEAR(MinX, 600.0f, 0.5f);
    EXPECT_NEAR(MaxX, 800.0f, 0.5f);
    // One frame of movement is 200 / 60 = 3.3, so being a frame early or late at the turn still
    // passes.
    EXPECT_NEAR(Patrol->GetActorLocation().X, 800.0f, 5.0f);
    EXPECT_NEAR(Patrol->GetActorLocation().Z, 500.0f, 0.01f);
}

TEST_F(ContentLevelObjectTest, TheHunterClosesInOnlyOnACraftWithinRange)
{
    // From a craft near the origin the first hunter is about 670 away, inside its range of 800,
    // and the second about 1530, outside it.
    WriteTestMap("Hunter", {{"Actors/Entities/Enemies/BP_TrackingEnemy", "Near", 600.0f, 300.0f,
                             "\"TrackingRange\": 800.0, \"Speed\": 150.0"},
                            {"Actors/Entities/Enemies/BP_TrackingEnemy", "Far", -1500.0f, 300.0f,
                             "\"TrackingRange\": 800.0, \"Speed\": 150.0"}});
    AVQVelquinTemplate* Pawn = PlayTestMapWithCraft("Hunter");
    ASSERT_NE(Pawn, nullptr);
    const ABP_TrackingEnemy_C* Near = FindActor<ABP_TrackingEnemy_C>(TEXT("Near"));
    const ABP_TrackingEnemy_C* Far = FindActor<ABP_TrackingEnemy_C>(TEXT("Far"));
    ASSERT_NE(Near, nullptr);
    ASSERT_NE(Far, nullptr);
    const FVector NearStart = Near->GetActorLocation();
    const float DistanceBefore = FVector::Dist(NearStart, Pawn->GetActorLocation());
    TickFrames(OneSecond);
    EXPECT_NEAR(FVector::Dist(Near->GetActorLocation(), NearStart), 150.0f, 1.0f) << "a second at its speed";
    // The check before measures only how far the hunter went; this one shows the direction, as
    // more than 100 of the 150 must have closed the gap.
    EXPECT_LT(FVector::Dist(Near->GetActorLocation(), Pawn->GetActorLocation()), DistanceBefore - 100.0f);
    EXPECT_NEAR(Far->GetActorLocation().X, -1500.0f, 0.01f);
}

TEST_F(ContentLevelObjectTest, TheLauncherFiresRocketsThatClimbAndBurnOut)
{
    // The interval is longer than the roughly four seconds ticked here, so only the first rocket
    // appears and the final count is not disturbed by a second.
    WriteTestMap("Launcher", {{"Actors/Entities/Enemies/BP_RocketLauncher", "Launcher", 1200.0f, -500.0f,
                               "\"LaunchIntervalSeconds\": 10.0"}});
    ASSERT_NE(PlayTestMapWithCraft("Launcher"), nullptr);
    TickFrames(2);
    ASSERT_EQ(CountActors<ABP_Rocket_C>(), 1);
    // The iterator may be dereferenced without a test because the count above has just been
    // asserted to be 1.
    const ABP_Rocket_C* Rocket = *TActorIterator<ABP_Rocket_C>(World());
    const float StartZ = Rocket->GetActorLocation().Z;
    TickFrames(OneSecond);
    // A climb of 600 in a second is 10 a frame, so the tolerance allows for a frame more or less.
    EXPECT_NEAR(Rocket->GetActorLocation().Z - StartZ, 600.0f, 15.0f);
    EXPECT_NEAR(Rocket->GetActorLocation().X, 1200.0f, 0.01f);
    // From here on only the count is read: the rocket may be destroyed during these frames, and
    // its pointer must not be used after them.
    TickFrames(3 * OneSecond);
    EXPECT_EQ(CountActors<ABP_Rocket_C>(), 0) << "the rocket burns out; the next comes after the interval";
}
}
