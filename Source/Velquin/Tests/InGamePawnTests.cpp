// The in-game pawn base: its capsule body, team number and team colour, the freeze flag and the match query.

#include "Components/CapsuleComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Foundation/VQNames.h"
#include "GameFramework/PlayerController.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"
#include "MatchFlow/VQTeamState.h"
#include "VQCraftTestItems.h"
#include "VQMatchTestItems.h"
#include "VQTestWorld.h"

namespace
{
// The name ties the test material to the pawn's colouring: it is the parameter given a default in
// SpawnColouredPawn and the one read back in HullColour. Both must use the same name, or the
// checks would look at another parameter.
const FName TeamColor = TEXT("TeamColor");
// Grey is the material's own default, so reading it back means that no team colour was applied. It
// must differ from White, Red and Blue for that to be visible.
const FLinearColor Grey(0.5f, 0.5f, 0.5f, 1.0f);
const FLinearColor White(1.0f, 1.0f, 1.0f, 1.0f);
const FLinearColor Red(1.0f, 0.0f, 0.0f, 1.0f);
const FLinearColor Blue(0.0f, 0.0f, 1.0f, 1.0f);
// One simulated frame in seconds; 30 frames make half a second.
constexpr float Step = 1.0f / 60.0f;
}

// The helpers leave the hull unlisted: a test calls ColourHull itself, because the order of
// listing and team changes is part of what is checked.
class InGamePawnTest : public FVQTestWorld
{
protected:
    // A pawn whose hull has two slots: a grey team-coloured material and an empty slot.
    AVQCraftTestInGamePawn* SpawnColouredPawn()
    {
        UMaterial* Material = NewObject<UMaterial>();
        FVectorParameterValue ColorDefault;
        ColorDefault.ParameterName = TeamColor;
        ColorDefault.ParameterValue = Grey;
        Material->VectorParameters.Add(ColorDefault);
        UStaticMesh* Mesh = NewObject<UStaticMesh>();
        FMeshMaterialSlot Body;
        Body.MaterialInterface = Material;
        Body.MaterialSlotName = TEXT("Body");
        Mesh->Shape.Materials.Add(Body);
        // A slot without a material, to show that listing keeps a null entry for it, so entry
        // numbers still match slot numbers.
        Mesh->Shape.Materials.Add(FMeshMaterialSlot());
        AVQCraftTestInGamePawn* Pawn = Spawn<AVQCraftTestInGamePawn>();
        // The mesh has to be on the hull before ColourHull runs, as the listing goes through the
        // slots' materials.
        Pawn->GetHull()->SetStaticMesh(Mesh);
        return Pawn;
    }

    // A game state with team states 0 (red) and 1 (blue).
    AVQGameState* SpawnGameStateWithTwoTeams()
    {
        AVQGameState* State = Spawn<AVQGameState>();
        // Pawns reach the team states through the world's game state, so it is registered before
        // any pawn is coloured.
        World->SetGameState(State);
        const FLinearColor Colours[] = {Red, Blue};
        for (int32 Number = 0; Number < 2; ++Number)
        {
            AVQTeamState* Team = Spawn<AVQTeamState>();
            Team->TeamNum = Number;
            Team->TeamColor = Colours[Number];
            State->AddTeamState(Team);
        }
        return State;
    }

    // Before ColourHull, slot 0 holds the plain material; the cast then fails and a default
    // FLinearColor comes back instead of the material's grey.
    static FLinearColor HullColour(const AVQCraftTestInGamePawn* Pawn)
    {
        const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Pawn->GetHull()->GetMaterial(0));
        return Instance != nullptr ? Instance->K2_GetVectorParameterValue(TeamColor) : FLinearColor();
    }

    void TickWorld(int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(LEVELTICK_All, Step);
        }
    }
};

TEST_F(InGamePawnTest, TheCapsuleIsTheReplicatedRootBody)
{
    AVQCraftTestInGamePawn* Pawn = Spawn<AVQCraftTestInGamePawn>();
    UCapsuleComponent* Capsule = Pawn->GetCapsuleComponent();
    ASSERT_NE(Capsule, nullptr);
    EXPECT_EQ(Capsule, Pawn->GetRootComponent());
    EXPECT_EQ(Capsule->GetFName(), FName(TEXT("Capsule")));
    EXPECT_EQ(Capsule->GetCollisionProfileName(), FName(TEXT("PawnOverlapAll")));
    EXPECT_TRUE(Capsule->IsGravityEnabled());
    EXPECT_TRUE(Pawn->GetIsReplicated());

    // Content that puts another kind of component at the root has no capsule body.
    AVQMatchTestCraft* Sphere = Spawn<AVQMatchTestCraft>();
    // Callers of the getter must therefore expect null for such a pawn.
    EXPECT_EQ(Sphere->GetCapsuleComponent(), nullptr);
}

TEST_F(InGamePawnTest, TeamColourFollowsTheControllersTeam)
{
    enum class EControl
    {
        None,
        PlainController,
        Team0,
        Team1,
        Team2,
        TeamBelowNone
    };
    // ExpectedTeam is input as well as result: for the team rows it is also the number given to
    // the player state. Team 2 lies past the two entered states and -2 is not the -1 of "No team",
    // so neither finds a colour and the hull stays grey.
    const struct
    {
        const char* Name;
        EControl Control;
        int32 ExpectedTeam;
        FLinearColor ExpectedColour;
    } Cases[] = {
        {"no controller: the No team colour", EControl::None, -1, White},
        {"not the game's controller: No team", EControl::PlainController, -1, White},
        {"team 0", EControl::Team0, 0, Red},
        {"team 1", EControl::Team1, 1, Blue},
        {"a team without a state keeps the colour", EControl::Team2, 2, Grey},
        {"a number below -1 keeps the colour", EControl::TeamBelowNone, -2, Grey},
    };
    SpawnGameStateWithTwoTeams();
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AVQCraftTestInGamePawn* Pawn = SpawnColouredPawn();
        // Listed before possession, so that the material instances exist when the team change
        // arrives.
        Pawn->ColourHull();
        if (Case.Control == EControl::PlainController)
        {
            // Possession alone brings the colour; OnTeamChanged is not called by hand in this
            // branch or the next.
            Spawn<APlayerController>()->Possess(Pawn);
        }
        else if (Case.Control != EControl::None)
        {
            AVQPlayerController* PC = Spawn<AVQPlayerController>();
            AVQPlayerState* PlayerState = Spawn<AVQPlayerState>();
            PlayerState->TeamNum = Case.ExpectedTeam;
            PC->PlayerState = PlayerState;
            PC->Possess(Pawn);
        }
        else
        {
            // Without a possession nothing announces a team, so the test does it.
            Pawn->OnTeamChanged();
        }
        EXPECT_EQ(Pawn->GetTeamNum(), Case.ExpectedTeam);
        // The static query must agree with the pawn's own, also for a null controller, where both
        // give -1.
        EXPECT_EQ(AVQInGamePawnTemplate::GetTeamNumOfController(Pawn->GetController()), Case.ExpectedTeam);
        EXPECT_EQ(HullColour(Pawn), Case.ExpectedColour);
    }
}

TEST_F(InGamePawnTest, OnlyTheListedMaterialInstancesAreColoured)
{
    // With the game state present, a colour is available from the start, so the unchanged material
    // below is due to the missing listing alone.
    SpawnGameStateWithTwoTeams();
    AVQCraftTestInGamePawn* Pawn = SpawnColouredPawn();
    Pawn->OnTeamChanged();
    EXPECT_EQ(Pawn->GetHull()->GetMaterial(0)->IsA<UMaterialInstanceDynamic>(), false)
        << "the hull is not coloured until it is listed";

    Pawn->ColourHull();
    // One entry per slot, the empty slot's as none.
    ASSERT_EQ(Pawn->GetBodyMaterialInstances().Num(), 2);
    // The list holds the very instance shown on the mesh, so setting a parameter through the list
    // changes what is seen.
    EXPECT_EQ(Pawn->GetBodyMaterialInstances()[0], Pawn->GetHull()->GetMaterial(0));
    EXPECT_EQ(Pawn->GetBodyMaterialInstances()[1], nullptr);
    EXPECT_EQ(HullColour(Pawn), Grey) << "listing colours nothing by itself";
    Pawn->OnTeamChanged();
    EXPECT_EQ(HullColour(Pawn), White);

    // Listing the same component again appends the same instances once more.
    Pawn->ColourHull();
    // Two slots listed twice give four entries. Entry 2 is slot 0 of the second pass and equals
    // entry 0: the existing instance is reused, not wrapped in a new one.
    ASSERT_EQ(Pawn->GetBodyMaterialInstances().Num(), 4);
    EXPECT_EQ(Pawn->GetBodyMaterialInstances()[2], Pawn->GetBodyMaterialInstances()[0]);
}

TEST_F(InGamePawnTest, ADedicatedServerListsNoMaterials)
{
    // Set before the pawn is spawned and listed, and put back to standalone before the fixture's
    // teardown.
    World->SetNetMode(NM_DedicatedServer);
    AVQCraftTestInGamePawn* Pawn = SpawnColouredPawn();
    Pawn->ColourHull();
    EXPECT_TRUE(Pawn->GetBodyMaterialInstances().IsEmpty());
    World->SetNetMode(NM_Standalone);
}

TEST_F(InGamePawnTest, FreezingStopsTheBodyAndReleasingStartsItFromRest)
{
    AVQCraftTestInGamePawn* Pawn = Spawn<AVQCraftTestInGamePawn>();
    UCapsuleComponent* Body = Pawn->GetCapsuleComponent();
    Body->SetSimulatePhysics(true);
    Body->SetPhysicsLinearVelocity(FVector(300.0f, 0.0f, 200.0f));
    TickWorld(3);
    // Proves that the body was really moving; otherwise standing still while frozen would show
    // nothing.
    ASSERT_GT(Body->GetPhysicsLinearVelocity().X, 100.0f);

    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(true);
    EXPECT_TRUE(Pawn->GetIsUnmovableAndIndestructibleAndIgnoringInput());
    EXPECT_FALSE(Pawn->bCanBeDamaged);
    EXPECT_FALSE(Body->IsGravityEnabled());
    EXPECT_FALSE(Body->IsSimulatingPhysics());
    // Half a second of ticks must leave the location exactly equal, which needs the simulation off
    // and not just the speed cleared.
    const FVector FrozenAt = Pawn->GetActorLocation();
    TickWorld(30);
    EXPECT_EQ(Pawn->GetActorLocation(), FrozenAt);

    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(false);
    EXPECT_TRUE(Pawn->bCanBeDamaged);
    EXPECT_TRUE(Body->IsGravityEnabled());
    EXPECT_TRUE(Body->IsSimulatingPhysics());
    // Ten frames, a sixth of a second, give gravity time to build a clear downward speed.
    TickWorld(10);
    // From rest under gravity: straight down, the old sideways speed lost.
    EXPECT_NEAR(Body->GetPhysicsLinearVelocity().X, 0.0f, 1e-3f);
    EXPECT_LT(Body->GetPhysicsLinearVelocity().Z, -10.0f);
    EXPECT_NEAR(Pawn->GetActorLocation().X, FrozenAt.X, 1e-3f);
    EXPECT_LT(Pawn->GetActorLocation().Z, FrozenAt.Z);
}

TEST_F(InGamePawnTest, AClientStoresTheFreezeFlagWithoutApplyingIt)
{
    AVQCraftTestInGamePawn* Pawn = Spawn<AVQCraftTestInGamePawn>();
    Pawn->GetCapsuleComponent()->SetSimulatePhysics(true);
    // The role is changed before the call, because it decides whether the flag takes effect. The
    // getter reports the new value, while damage, simulation and gravity stay as they were.
    Pawn->SetRole(ROLE_SimulatedProxy);
    Pawn->SetIsUnmovableAndIndestructibleAndIgnoringInput(true);
    EXPECT_TRUE(Pawn->GetIsUnmovableAndIndestructibleAndIgnoringInput());
    EXPECT_TRUE(Pawn->bCanBeDamaged);
    EXPECT_TRUE(Pawn->GetCapsuleComponent()->IsSimulatingPhysics());
    EXPECT_TRUE(Pawn->GetCapsuleComponent()->IsGravityEnabled());
}

TEST_F(InGamePawnTest, TheMatchIsPlayingOnlyInThePlayingState)
{
    AVQCraftTestInGamePawn* Pawn = Spawn<AVQCraftTestInGamePawn>();
    // A missing game state counts as not playing, so the query can be made before one exists.
    EXPECT_FALSE(Pawn->IsPlaying()) << "no game state";
    AVQGameState* State = Spawn<AVQGameState>();
    World->SetGameState(State);
    const struct
    {
        const char* Name;
        FName State;
        bool bPlaying;
    } Cases[] = {{"warm-up", VQInGameState::Warmup, false},
                 {"playing", VQInGameState::Playing, true},
                 {"pause", VQInGameState::Pause, false},
                 {"ended", VQInGameState::Ended, false}};
    // The same pawn and game state go through all the states, so the pause row also shows that the
    // answer turns back to false after playing.
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        State->SetInGameState(Case.State);
        EXPECT_EQ(Pawn->IsPlaying(), Case.bPlaying);
    }
}
