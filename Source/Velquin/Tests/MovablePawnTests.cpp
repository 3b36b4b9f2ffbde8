// Thrust: the four thruster groups from the four input axes, the firing flags around the input ticks, the
// body's physics set-up, and the movement component's input ticks on every copy of the craft.

#include "Components/CapsuleComponent.h"
#include "Craft/VQInGamePawnMovementComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"
#include "InputCoreTypes.h"
#include "VQCraftNetTest.h"
#include "VQCraftTestItems.h"
#include "VQTestText.h"
#include "VQTestWorld.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Frame length for the world ticks. The duration given to SetInputThisTick is separate, so the
// powers expected below do not depend on this value.
constexpr float Step = 1.0f / 60.0f;
// The list fixes the order in which FiringThrusters names them. The lower-case entry belongs to
// the up group just as the first does, while N_Thruster_UpExtra is expected in no group: its name
// lacks the underscore after Up.
const TCHAR* const AllThrusters[] = {TEXT("N_Thruster_Up_0"),   TEXT("n_thruster_up_1"),    TEXT("N_Thruster_Down_0"),
                                     TEXT("N_Thruster_Left_0"), TEXT("N_Thruster_Right_0"), TEXT("N_Thruster_UpExtra")};

// Reads the log and empties it, so each call returns what was logged since the previous one.
std::vector<std::string> TakeLog(AVQCraftTestMovablePawn* Pawn)
{
    std::vector<std::string> Lines;
    for (const FString& Line : Pawn->InputLog)
    {
        Lines.push_back(U8(Line));
    }
    Pawn->InputLog.Empty();
    return Lines;
}

// Joins the names of the firing thrusters with spaces, and gives an empty string when none fires.
// Each listed thruster must exist on the pawn, since the lookup result is used unchecked.
std::string FiringThrusters(const AVQCraftTestMovablePawn* Pawn)
{
    std::string Firing;
    for (const TCHAR* Name : AllThrusters)
    {
        if (Pawn->FindThruster(Name)->GetIsThrusterFiring())
        {
            Firing += (Firing.empty() ? "" : " ") + U8(FString(Name));
        }
    }
    return Firing;
}
}

class MovablePawnTest : public FVQTestWorld
{
protected:
    AVQCraftTestMovablePawn* SpawnPawn() { return Spawn<AVQCraftTestMovablePawn>(); }

    void TickWorld(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, Step);
        }
    }
};

TEST_F(MovablePawnTest, EachAxisFiresItsGroupAndPushesItsWay)
{
    // Firing is the exact text FiringThrusters should give after the first tick. The last row
    // shows that a negative axis is not thrust the other way but none at all.
    const struct
    {
        const char* Axis;
        float Left, Right, Up, Down;
        const char* Firing;
        FVector Direction;
    } Cases[] = {
        {"up", 0, 0, 1, 0, "N_Thruster_Up_0 n_thruster_up_1", FVector(0, 0, 1)},
        {"down", 0, 0, 0, 1, "N_Thruster_Down_0", FVector(0, 0, -1)},
        {"left", 1, 0, 0, 0, "N_Thruster_Left_0", FVector(-1, 0, 0)},
        {"right", 0, 1, 0, 0, "N_Thruster_Right_0", FVector(1, 0, 0)},
        {"nothing below zero", -1, -1, -1, -1, "", FVector(0, 0, 0)},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Axis);
        AVQCraftTestMovablePawn* Pawn = SpawnPawn();
        Pawn->GetInGameMovementComponent()->SetInputThisTick(Case.Left, Case.Right, Case.Up, Case.Down, 0.5f);
        TickWorld(1);
        EXPECT_EQ(FiringThrusters(Pawn), Case.Firing);
        TickWorld(1);
        const FVector Velocity = Pawn->GetCapsuleComponent()->GetPhysicsLinearVelocity();
        // Power 0.5 x thrust strength 100 per thruster on a body of 100 kg.
        const float Thrusters = Case.Up > 0 ? 2.0f : 1.0f;
        const FVector Expected = Case.Direction * (Thrusters * 0.5f * 100.0f / 100.0f);
        EXPECT_NEAR(Velocity.X, Expected.X, 0.02f);
        // For the sideways cases this also shows that the body does not fall: the engine's default
        // gravity of 980 would add about 33 in two frames.
        EXPECT_NEAR(Velocity.Z, Expected.Z, 0.02f);
        // The first tick without input switches the thrusters off on the server.
        EXPECT_EQ(FiringThrusters(Pawn), "");
        // The next case spawns its own pawn, so it starts at rest, and this body is no longer in
        // the world to touch it.
        Pawn->Destroy();
    }
}

TEST_F(MovablePawnTest, AFrozenPawnFiresNothingAndItsThrustersGoOut)
{
    AVQCraftTestMovablePawn* Pawn = SpawnPawn();
    // Lit directly, outside an input tick, so that there are burning thrusters to go out once the
    // pawn is frozen.
    Pawn->ApplyThrusters(VQThrusterGroup::Up, 1.0f);
    ASSERT_EQ(FiringThrusters(Pawn), "N_Thruster_Up_0 n_thruster_up_1");
    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(true);
    // The request is placed between start and end, as in a normal input tick. On a frozen pawn it
    // must neither fire the group nor mark it as fired in this tick, and by the end of the tick
    // the thrusters are out.
    Pawn->StartInputTick();
    Pawn->PlayerRequestApplyUpwardsThrusters(1.0f);
    Pawn->EndInputTick();
    EXPECT_EQ(FiringThrusters(Pawn), "");
    EXPECT_FALSE(Pawn->FindThruster(TEXT("N_Thruster_Up_0"))->GetDidReceiveFireThrusterThisInputTick());
}

TEST_F(MovablePawnTest, TheBodyAndThePlaneAreSetUpFromTheClassDefaults)
{
    AVQCraftTestMovablePawn* Pawn = SpawnPawn();
    UVQInGamePawnMovementComponent* Movement = Pawn->GetInGameMovementComponent();
    EXPECT_EQ(Pawn->GetMovementComponent(), Movement);
    EXPECT_EQ(Movement->UpdatedComponent, Pawn->GetCapsuleComponent());
    EXPECT_TRUE(Movement->bConstrainToPlane);
    EXPECT_TRUE(Movement->bSnapToPlaneAtStart);
    // The plane holds the position of the craft and leaves its rotation free of this constraint.
    EXPECT_FALSE(Movement->ConstrainRotationToPlane);
    // This bare world has no game instance of the game: the axis stays the component's own.
    EXPECT_EQ(Movement->GetPlaneConstraintAxisSetting(), EPlaneConstraintAxisSetting::Custom);
    EXPECT_FLOAT_EQ(Pawn->GetCapsuleComponent()->GetMass(), 100.0f);
    // With this flag set, the engine would turn the pawn to its controller's yaw.
    EXPECT_FALSE(Pawn->bUseControllerRotationYaw);
}

TEST_F(MovablePawnTest, StandaloneInputTicksFollowTheInput)
{
    AVQCraftTestMovablePawn* Pawn = SpawnPawn();
    // Throws away whatever was logged while spawning, so the comparisons below see their own ticks
    // alone.
    TakeLog(Pawn);
    UVQInGamePawnMovementComponent* Movement = Pawn->GetInGameMovementComponent();
    Movement->SetInputThisTick(0.0f, 1.0f, 1.0f, 0.0f, 0.25f);
    TickWorld(1);
    // Each logged power is the axis times the duration, 1 x 0.25. Up comes first in the line and
    // right last.
    EXPECT_EQ(TakeLog(Pawn), (std::vector<std::string>{"start", "apply 0.25 0 0 0.25", "end"}));
    TickWorld(1);
    // The first tick without input still applies zeros once, which ends the thrust; the ticks
    // after it have a start and an end but no apply.
    EXPECT_EQ(TakeLog(Pawn), (std::vector<std::string>{"start", "apply 0 0 0 0", "end"}));
    TickWorld(1);
    EXPECT_EQ(TakeLog(Pawn), (std::vector<std::string>{"start", "end"}));
    // A value that is not a number is no input.
    Movement->SetInputThisTick(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f, 0.25f);
    TickWorld(1);
    EXPECT_EQ(TakeLog(Pawn), (std::vector<std::string>{"start", "end"}));
}

class MovementNetworkTest : public TVQCraftNetTest<AVQCraftTestMovablePawn>
{
protected:
    // Each axis is mapped to one key of scale 1 and one of scale -1, so a real client gives values within
    // [-2, 2].
    void PrepareEngine() override
    {
        UInputSettings* Settings = UInputSettings::GetInputSettings();
        for (const TCHAR* Axis : {TEXT("Left"), TEXT("Right"), TEXT("Up"), TEXT("Down")})
        {
            TArray<FInputAxisKeyMapping> Existing;
            Settings->GetAxisMappingByName(Axis, Existing);
            // Mappings already configured would widen the range a client can reach, so they are
            // removed first. The loop runs over a copy of the list, so removing from the settings
            // does not disturb it.
            for (const FInputAxisKeyMapping& Mapping : Existing)
            {
                Settings->RemoveAxisMapping(Mapping, false);
            }
            Settings->AddAxisMapping(FInputAxisKeyMapping(Axis, EKeys::A, 1.0f), false);
            Settings->AddAxisMapping(FInputAxisKeyMapping(Axis, EKeys::B, -1.0f), false);
        }
    }

    void StartWithCraft()
    {
        StartWithPawn();
        // A fatal assertion leaves just the method it stands in, so without this check the code
        // would go on to use pawns that may not exist.
        if (HasFatalFailure())
        {
            return;
        }
        // One step before clearing, so that input ticks from the start of the session do not show
        // up in a test's logs.
        Net->Step();
        ClearLogs();
    }

    // The server's pawn, the owner's copy on client 0 and the onlooker's copy on client 1 each
    // keep a log of their own.
    void ClearLogs()
    {
        for (AVQCraftTestMovablePawn* Pawn : {ServerPawn, Copy(0), Copy(1)})
        {
            Pawn->InputLog.Empty();
        }
    }
};

TEST_F(MovementNetworkTest, EachCopyRunsItsOwnShareOfTheInputTicks)
{
    StartWithCraft();
    ASSERT_EQ(Copy(0)->GetLocalRole(), ROLE_AutonomousProxy);
    // One frame of the owning client's input, then frames without.
    Copy(0)->GetInGameMovementComponent()->SetInputThisTick(0.0f, 0.0f, 1.0f, 0.0f, 0.25f);
    Net->Step();
    EXPECT_EQ(TakeLog(Copy(0)), (std::vector<std::string>{"start", "apply 0.25 0 0 0", "end"}));
    EXPECT_TRUE(TakeLog(Copy(1)).empty()) << "another client's copy has no input ticks";
    Net->Step();
    // The zeros are sent as well, once, and that is how the server learns that the input has
    // stopped.
    EXPECT_EQ(TakeLog(Copy(0)), (std::vector<std::string>{"start", "apply 0 0 0 0", "end"}));
    Net->Step();
    Net->Step();
    EXPECT_TRUE(TakeLog(Copy(0)).empty()) << "the owning client sends nothing more";
    EXPECT_TRUE(TakeLog(Copy(1)).empty());

    // The server ran its own empty tick every frame and applied both received calls in between.
    const std::vector<std::string> ServerLog = TakeLog(ServerPawn);
    // Where a received call falls among the server's own start and end lines is not fixed, so the
    // apply lines are picked out and compared in order.
    std::vector<std::string> Applied;
    for (const std::string& Line : ServerLog)
    {
        if (Line.rfind("apply", 0) == 0)
        {
            Applied.push_back(Line);
        }
    }
    EXPECT_EQ(Applied, (std::vector<std::string>{"apply 0.25 0 0 0", "apply 0 0 0 0"}));
    // Four frames with a start and an end each make 8 lines, and the two received calls bring it
    // to 10. It is a lower bound, so further start and end lines are allowed.
    EXPECT_GE(ServerLog.size(), 4u * 2u + 2u);
}

TEST_F(MovementNetworkTest, TheServerIgnoresInputNoRealClientCanSend)
{
    StartWithCraft();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const float Inf = std::numeric_limits<float>::infinity();
    // The limits themselves are accepted: an axis of 2 is the sum of the two mapping scales, and a
    // tick may last 0.5 seconds. The value 1e30 is finite, so it is the range that has to refuse
    // it.
    const struct
    {
        const char* Name;
        float Left, Right, Up, Down, Duration;
        bool bApplied;
    } Cases[] = {
        {"plain input", 0.0f, 0.0f, 2.0f, 0.0f, 0.5f, true},
        {"negative within the mappings", -2.0f, 0.0f, 1.0f, 0.0f, 0.1f, true},
        {"an axis beyond its mappings", 0.0f, 0.0f, 2.5f, 0.0f, 0.1f, false},
        {"a huge axis", 0.0f, 1e30f, 0.0f, 0.0f, 0.1f, false},
        {"a NaN axis", NaN, 0.0f, 1.0f, 0.0f, 0.1f, false},
        {"an infinite axis", 0.0f, 0.0f, 0.0f, Inf, 0.1f, false},
        {"a tick longer than half a second", 0.0f, 0.0f, 1.0f, 0.0f, 0.51f, false},
        {"a negative tick", 0.0f, 0.0f, 1.0f, 0.0f, -0.1f, false},
        {"a NaN tick", 0.0f, 0.0f, 1.0f, 0.0f, NaN, false},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // The check is first called directly, which covers every row, and then the same values go
        // through a client to show that the server applies it.
        EXPECT_EQ(UVQInGamePawnMovementComponent::IsPlausibleClientInput(Case.Left, Case.Right, Case.Up, Case.Down,
                                                                         Case.Duration),
                  Case.bApplied);
        if (std::isnan(Case.Left) || std::isnan(Case.Duration))
        {
            // The link carries a NaN as 0, so only the check itself can be shown.
            continue;
        }
        Copy(0)->GetInGameMovementComponent()->SetInputThisTick(Case.Left, Case.Right, Case.Up, Case.Down,
                                                                Case.Duration);
        // Three steps leave room for the input, the zero call that follows it and their way to the
        // server.
        Net->Step();
        Net->Step();
        Net->Step();
        int32 Applied = 0;
        for (const FString& Line : ServerPawn->InputLog)
        {
            // The conditional covers the whole condition, so a line adds 1 if it is an apply with
            // some power. The all-zero call that ends an input is not counted.
            Applied += Line.StartsWith(TEXT("apply")) && Line != TEXT("apply 0 0 0 0") ? 1 : 0;
        }
        EXPECT_EQ(Applied, Case.bApplied ? 1 : 0) << U8(FString::Join(ServerPawn->InputLog, TEXT("; ")));
        // The count starts from an empty log for each case, so a call applied in one row cannot be
        // credited to the next.
        ClearLogs();
    }
}
