// Collision queries (traces, sweeps, overlap tests), profile responses and spawn collision handling.

#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/StaticMesh.h"
#include "Misc/ConfigCacheIni.h"
#include "PhysicsEngine/PhysicsFilter.h"
#include "PhysicsTestFixture.h"

using PhysicsQuery = FPhysicsTest;

TEST_F(PhysicsQuery, LineTraceByChannelStopsAtTheFirstBlockAndReportsTouchesBeforeIt)
{
    // Each box has a half-size of 50, so along the line from x = 0 to x = 1000 the overlapping box
    // spans 150 to 250, the near blocker 450 to 550 and the far blocker 750 to 850.
    FBoxSetup Setup;
    Setup.Location = FVector(200.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::OverlapAll_ProfileName;
    APhysicsBoxActor* Touch = SpawnBox(Setup);
    Setup.Location = FVector(500.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::BlockAll_ProfileName;
    APhysicsBoxActor* Near = SpawnBox(Setup);
    // Only the location changes here; the far box keeps the BlockAll profile set for the near one.
    Setup.Location = FVector(800.0f, 0.0f, 0.0f);
    APhysicsBoxActor* Far = SpawnBox(Setup);
    // This box fills 300 to 400, between the touch and the near blocker, so it would turn up in
    // the results below if a box without collision could be hit.
    Setup.Location = FVector(350.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::NoCollision_ProfileName;
    SpawnBox(Setup);

    const FVector Start(0.0f, 0.0f, 0.0f);
    const FVector End(1000.0f, 0.0f, 0.0f);
    FHitResult Hit;
    ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility));
    EXPECT_EQ(Hit.GetActor(), Near);
    EXPECT_TRUE(Hit.bBlockingHit);
    // The impact lies on the face turned towards the start, 500 - 50 = 450, not at the actor's
    // centre.
    EXPECT_NEAR(Hit.ImpactPoint.X, 450.0f, 0.01f);
    // Time is the fraction of the whole trace: 450 / 1000 = 0.45.
    EXPECT_NEAR(Hit.Time, 0.45f, 1e-4f);
    EXPECT_NEAR(Hit.Distance, 450.0f, 0.01f);
    EXPECT_VECTOR_NEAR(Hit.ImpactNormal, FVector(-1.0f, 0.0f, 0.0f), 1e-4f);
    EXPECT_EQ(Hit.TraceStart, Start);
    EXPECT_EQ(Hit.TraceEnd, End);

    TArray<FHitResult> Hits;
    ASSERT_TRUE(World->LineTraceMultiByChannel(Hits, Start, End, ECC_Visibility));
    // The multi trace ends with its first block. The far box blocks too but lies behind it, so it
    // must not be listed.
    ASSERT_EQ(Hits.Num(), 2);
    EXPECT_EQ(Hits[0].GetActor(), Touch);
    EXPECT_FALSE(Hits[0].bBlockingHit);
    EXPECT_EQ(Hits[1].GetActor(), Near);

    // Ignored actors are passed over.
    FCollisionQueryParams Params;
    // With the near box ignored, the trace has to go on to the next blocker instead of failing.
    Params.AddIgnoredActor(Near);
    ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params));
    EXPECT_EQ(Hit.GetActor(), Far);

    // A channel the boxes ignore finds nothing; nothing beyond the end is hit.
    Near->Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
    // Both blockers need the override, since one left blocking would still stop the camera trace.
    // The box at 200 needs none, because it only overlaps and a single trace returns blocking
    // hits.
    Far->Box->SetCollisionResponseToChannel(ECC_Camera, ECR_Ignore);
    EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, Start, End, ECC_Camera));
    // Hit still holds the block on the far box from the trace before, so this passes only if a
    // failed trace clears the flag.
    EXPECT_FALSE(Hit.bBlockingHit);
    // Ending at x = 300, the line crosses the overlapping box but stops 150 short of the near
    // blocker's face at 450. A touch alone does not make the single trace succeed.
    EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, Start, FVector(300.0f, 0.0f, 0.0f), ECC_Visibility));
}

// The line runs along Y, so it has no length in the X-Z plane that the shapes are tested in. The
// result depends on whether its X-Z point lies inside an outline.
TEST_F(PhysicsQuery, TraceAcrossThePlaneHitsTheShapeUnderThePoint)
{
    // As from a side-view camera: along Y, through the play plane.
    FBoxSetup Setup;
    Setup.Location = FVector(300.0f, 0.0f, 100.0f);
    Setup.Profile = UCollisionProfile::BlockAllDynamic_ProfileName;
    APhysicsBoxActor* Box = SpawnBox(Setup);

    FHitResult Hit;
    // The box covers x 250 to 350 and z 50 to 150, so the point (320, 120) is inside it, away from
    // its centre.
    ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(320.0f, -1000.0f, 120.0f),
                                                FVector(320.0f, 1000.0f, 120.0f), ECC_WorldDynamic));
    EXPECT_EQ(Hit.GetActor(), Box);
    // Y runs from -1000 to 1000 and meets the plane Y = 0 halfway. A hit on the box's face at Y =
    // -50 would give 0.475 instead, so this shows that the depth extent plays no part.
    EXPECT_NEAR(Hit.Time, 0.5f, 1e-4f);
    EXPECT_VECTOR_NEAR(Hit.ImpactPoint, FVector(320.0f, 0.0f, 120.0f), 1e-2f);
    // The same line moved to x = 500 is 150 past the box's right edge at 350 and must miss.
    EXPECT_FALSE(World->LineTraceSingleByChannel(Hit, FVector(500.0f, -1000.0f, 120.0f),
                                                 FVector(500.0f, 1000.0f, 120.0f), ECC_WorldDynamic));
}

// A query by object type picks shapes by what they are, not by how they respond to a channel. The
// pawn box stands in front of the wall, so the order of the two shows which types were let
// through.
TEST_F(PhysicsQuery, TraceByObjectTypeFindsOnlyTheListedTypes)
{
    FBoxSetup Setup;
    Setup.Location = FVector(200.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::Pawn_ProfileName;
    APhysicsBoxActor* Pawn = SpawnBox(Setup);
    Setup.Location = FVector(500.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::BlockAll_ProfileName;
    APhysicsBoxActor* Wall = SpawnBox(Setup);

    FHitResult Hit;
    // With only WorldStatic listed, the nearer pawn box is passed over and the wall behind it is
    // the hit.
    ASSERT_TRUE(World->LineTraceSingleByObjectType(Hit, FVector::ZeroVector, FVector(1000.0f, 0.0f, 0.0f),
                                                   FCollisionObjectQueryParams(ECC_WorldStatic)));
    EXPECT_EQ(Hit.GetActor(), Wall);
    FCollisionObjectQueryParams Both(ECC_WorldStatic);
    // Once both types are listed, distance decides again and the pawn box at 200 comes before the
    // wall at 500.
    Both.AddObjectTypesToQuery(ECC_Pawn);
    ASSERT_TRUE(World->LineTraceSingleByObjectType(Hit, FVector::ZeroVector, FVector(1000.0f, 0.0f, 0.0f), Both));
    EXPECT_EQ(Hit.GetActor(), Pawn);
    TArray<FHitResult> Hits;
    // Neither box is of the Vehicle type, so the call reports failure and the array stays empty.
    EXPECT_FALSE(World->LineTraceMultiByObjectType(Hits, FVector::ZeroVector, FVector(1000.0f, 0.0f, 0.0f),
                                                   FCollisionObjectQueryParams(ECC_Vehicle)));
    EXPECT_EQ(Hits.Num(), 0);
}

// The box stands at the origin and spans -50 to 50, so a start at x = 10 is already inside. The
// hit must be reported at time 0 and flagged as penetrating, not found at the exit face at x = 50.
TEST_F(PhysicsQuery, TraceStartingInsideAShapeHitsAtTheStart)
{
    FBoxSetup Setup;
    APhysicsBoxActor* Box = SpawnBox(Setup);
    FHitResult Hit;
    ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, FVector(10.0f, 0.0f, 0.0f), FVector(1000.0f, 0.0f, 0.0f),
                                                ECC_Visibility));
    EXPECT_EQ(Hit.GetActor(), Box);
    EXPECT_TRUE(Hit.bStartPenetrating);
    EXPECT_FLOAT_EQ(Hit.Time, 0.0f);
}

TEST_F(PhysicsQuery, OverlapTestsAndSweepsByChannelAndObjectType)
{
    // Along X the blocker spans -50 to 50, the overlap-only box 70 to 170 and the last box 950 to
    // 1050. The last one is out of reach of the queries below, so finding it would be an error.
    FBoxSetup Setup;
    Setup.Location = FVector(0.0f, 0.0f, 0.0f);
    APhysicsBoxActor* Blocker = SpawnBox(Setup);
    Setup.Location = FVector(120.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::OverlapAllDynamic_ProfileName;
    APhysicsBoxActor* Toucher = SpawnBox(Setup);
    Setup.Location = FVector(1000.0f, 0.0f, 0.0f);
    Setup.Profile = UCollisionProfile::BlockAll_ProfileName;
    SpawnBox(Setup);

    TArray<FOverlapResult> Overlaps;
    // The sphere covers x 30 to 90 and so reaches both the blocker's edge at 50 and the
    // overlapping box's edge at 70.
    EXPECT_TRUE(World->OverlapMultiByChannel(Overlaps, FVector(60.0f, 0.0f, 0.0f), FQuat::Identity, ECC_WorldDynamic,
                                             FCollisionShape::MakeSphere(30.0f)));
    ASSERT_EQ(Overlaps.Num(), 2);
    // The results are checked by index, so the test also relies on the blocker being listed before
    // the overlapping box.
    EXPECT_EQ(Overlaps[0].GetActor(), Blocker);
    EXPECT_TRUE(Overlaps[0].bBlockingHit);
    EXPECT_EQ(Overlaps[1].GetActor(), Toucher);
    EXPECT_FALSE(Overlaps[1].bBlockingHit);
    // This box covers 450 to 550, in the gap between 170 and 950. The array still holds the two
    // results from above, so the call also has to empty it.
    EXPECT_FALSE(World->OverlapMultiByChannel(Overlaps, FVector(500.0f, 0.0f, 0.0f), FQuat::Identity,
                                              ECC_WorldDynamic, FCollisionShape::MakeBox(FVector(50.0f))));
    EXPECT_EQ(Overlaps.Num(), 0);
    // The overlap-only box is found and the call returns true although nothing blocks: a query by
    // object type counts a match of type, whereas the channel query reports whether something
    // blocks.
    EXPECT_TRUE(World->OverlapMultiByObjectType(Overlaps, FVector(150.0f, 0.0f, 0.0f), FQuat::Identity,
                                                FCollisionObjectQueryParams(ECC_WorldDynamic),
                                                FCollisionShape::MakeCapsule(10.0f, 40.0f)));
    ASSERT_EQ(Overlaps.Num(), 1);
    EXPECT_EQ(Overlaps[0].GetActor(), Toucher);

    FHitResult Hit;
    // The sweep runs from right to left, so it meets the overlap-only box first and the blocker's
    // face at x = 50 after it.
    ASSERT_TRUE(World->SweepSingleByChannel(Hit, FVector(500.0f, 0.0f, 0.0f), FVector(-500.0f, 0.0f, 0.0f),
                                            FQuat::Identity, ECC_WorldDynamic, FCollisionShape::MakeSphere(20.0f)));
    // The sphere passes the overlap-only box and stops against the blocker's right face.
    EXPECT_EQ(Hit.GetActor(), Blocker);
    // Location is the centre of the swept sphere when it touches: face at 50 plus radius 20 gives
    // 70. ImpactPoint, checked below, is the contact on the face itself.
    EXPECT_NEAR(Hit.Location.X, 70.0f, 1.5f);
    EXPECT_VECTOR_NEAR(Hit.ImpactNormal, FVector(1.0f, 0.0f, 0.0f), 1e-3f);
    EXPECT_NEAR(Hit.ImpactPoint.X, 50.0f, 1.5f);
}

// One pair of profiles and the outcome expected of it. Blocking and overlap events exclude each
// other, and both are false when the pair ignores each other.
struct FResponseCase
{
    // It becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* Name;
    const TCHAR* ProfileA;
    const TCHAR* ProfileB;
    bool bBlock;
    bool bOverlapEvents;
};

// FPhysicsTest already brings in the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class PhysicsProfileResponses : public FPhysicsTest, public ::testing::WithParamInterface<FResponseCase>
{
};

TEST_P(PhysicsProfileResponses, ProfilesDecideBlockOverlapOrNothing)
{
    const FResponseCase& Case = GetParam();
    // The location is left at its default, so both boxes stand at the origin and overlap fully.
    // Only their profiles can make a difference.
    FBoxSetup Setup;
    Setup.Profile = FName(Case.ProfileA);
    APhysicsBoxActor* A = SpawnBox(Setup);
    Setup.Profile = FName(Case.ProfileB);
    APhysicsBoxActor* B = SpawnBox(Setup);

    // The rule is asked in both orders because the answer must not depend on which component comes
    // first.
    EXPECT_EQ(ComponentsBlockInSimulation(*A->Box, *B->Box), Case.bBlock);
    EXPECT_EQ(ComponentsBlockInSimulation(*B->Box, *A->Box), Case.bBlock);
    // The two boxes share a place: the overlap events follow the same rule, on both sides.
    EXPECT_EQ(A->IsOverlappingActor(B), Case.bOverlapEvents);
    EXPECT_EQ(B->IsOverlappingActor(A), Case.bOverlapEvents);
    // SpawnBox creates B as a BlockAll box and sets its profile afterwards, so the overlap state
    // can be worked out more than once. The count shows that the pair is still announced a single
    // time.
    EXPECT_EQ(A->BeginOverlaps.Num(), Case.bOverlapEvents ? 1 : 0);
}

// The weaker of the two responses decides: a block on one side and an overlap on the other give an
// overlap, and a side without collision gives nothing. Both sides must block for the pair to
// block.
INSTANTIATE_TEST_SUITE_P(
    Profiles, PhysicsProfileResponses,
    ::testing::Values(FResponseCase{"BlockAllWithBlockAll", TEXT("BlockAll"), TEXT("BlockAll"), true, false},
                      FResponseCase{"OverlapAllWithBlockAll", TEXT("OverlapAll"), TEXT("BlockAll"), false, true},
                      FResponseCase{"OverlapAllWithOverlapAll", TEXT("OverlapAll"), TEXT("OverlapAll"), false, true},
                      FResponseCase{"NoCollisionWithBlockAll", TEXT("NoCollision"), TEXT("BlockAll"), false, false},
                      FResponseCase{"PawnOverlapAllWithPawn", TEXT("PawnOverlapAll"), TEXT("Pawn"), false, true},
                      FResponseCase{"PawnWithPhysicsActor", TEXT("Pawn"), TEXT("PhysicsActor"), true, false},
                      FResponseCase{"BlockAllDynamicWithOverlapAllDynamic", TEXT("BlockAllDynamic"),
                                    TEXT("OverlapAllDynamic"), false, true}),
    [](const ::testing::TestParamInfo<FResponseCase>& Info) { return Info.param.Name; });

// No frame is run between the steps, so each change of response has to refresh the overlaps within
// the call itself rather than at the next tick.
TEST_F(PhysicsQuery, ChangingAResponseUpdatesContactsAndOverlapsAtOnce)
{
    FBoxSetup Setup;
    APhysicsBoxActor* A = SpawnBox(Setup);
    APhysicsBoxActor* B = SpawnBox(Setup);
    // The boxes share the origin but block each other, and a blocking pair is not reported as
    // overlapping.
    ASSERT_FALSE(A->IsOverlappingActor(B));
    // B is a BlockAll box and thus of the WorldStatic type, so this is the channel that decides
    // how A answers B. B still blocks A, yet A's weaker response turns the pair into an overlap.
    A->Box->SetCollisionResponseToChannel(ECC_WorldStatic, ECR_Overlap);
    // Changing a single channel departs from the named profile, so the component must no longer
    // report BlockAll.
    EXPECT_EQ(A->Box->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
    EXPECT_TRUE(A->IsOverlappingActor(B));
    // Switching collision off has to end the overlap and also tell the other actor, which is why
    // B's list is checked for exactly one entry, A.
    A->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
    EXPECT_FALSE(A->IsOverlappingActor(B));
    EXPECT_EQ(B->EndOverlaps, TArray<AActor*>{A});
}

TEST_F(PhysicsQuery, ProfilesAndChannelsComeFromConfig)
{
    // A config of the test's own, in memory.
    FConfigCacheIni TestConfig;
    FConfigCacheIni* const SavedConfig = GConfig;
    // GConfig is a global pointer, so from here on config reads made through it see only the
    // entries set below, until Restore puts the old pointer back.
    GConfig = &TestConfig;
    // A destructor does the restoring because a failed ASSERT returns from the test early. Restore
    // is declared after TestConfig and so is destroyed before it, which keeps GConfig from
    // pointing at a dead object.
    struct FRestore
    {
        FConfigCacheIni* Saved;
        ~FRestore() { GConfig = Saved; }
    } Restore{SavedConfig};
    const FString Filename = TEXT("PhysicsQueryProfiles.ini");
    // The channel's default is overlap on purpose: the profile below lists the channel without a
    // response and is expected to block, so the two cannot be confused.
    GConfig->SetString(TEXT("/Script/Engine.CollisionProfile"), TEXT("DefaultChannelResponses"),
                       TEXT("(Channel=ECC_GameTraceChannel2,Name=\"Shot\",DefaultResponse=ECR_Overlap)"), Filename);
    // The help text holds a comma and parentheses inside quotes, and the responses are nested
    // lists. The parser has to leave quoted text whole and match the brackets to read this entry.
    GConfig->SetString(TEXT("/Script/Engine.CollisionProfile"), TEXT("Profiles"),
                       TEXT("(Name=\"Chunk\",CollisionEnabled=QueryAndPhysics,ObjectTypeName=\"Destructible\","
                            "CustomResponses=((Channel=\"Pawn\",Response=ECR_Ignore),(Channel=\"Shot\")),"
                            "HelpMessage=\"Pieces, (of things)\")"),
                       Filename);
    UCollisionProfile* Profiles = UCollisionProfile::Get();
    // Both entries must be in the config before this call, which reads them from the given file
    // name.
    Profiles->LoadProfileConfig(Filename);

    // It starts at a value that is no usable channel, so the check below fails unless the lookup
    // writes its result.
    ECollisionChannel Shot = ECC_MAX;
    ASSERT_TRUE(Profiles->FindChannelByName(FName(TEXT("Shot")), Shot));
    EXPECT_EQ(Shot, ECC_GameTraceChannel2);
    EXPECT_EQ(Profiles->GetChannelName(ECC_GameTraceChannel2), FName(TEXT("Shot")));
    const FCollisionResponseTemplate* Chunk = Profiles->FindProfile(FName(TEXT("Chunk")));
    ASSERT_NE(Chunk, nullptr);
    EXPECT_EQ(Chunk->CollisionEnabled, ECollisionEnabled::QueryAndPhysics);
    // The config gives the object type as a bare name, which must resolve to the matching channel
    // value.
    EXPECT_EQ(Chunk->ObjectType, ECC_Destructible);
    EXPECT_EQ(Chunk->ResponseToChannels.GetResponse(ECC_Pawn), ECR_Ignore);
    // A custom response without its own answer blocks; untouched channels keep their defaults.
    EXPECT_EQ(Chunk->ResponseToChannels.GetResponse(ECC_GameTraceChannel2), ECR_Block);
    EXPECT_EQ(Chunk->ResponseToChannels.GetResponse(ECC_WorldStatic), ECR_Block);

    // The profile is used like the engine's own.
    FBoxSetup Setup;
    // SpawnBox applies the profile by name, so this shows that a component can look up a loaded
    // profile and take its object type from it.
    Setup.Profile = FName(TEXT("Chunk"));
    APhysicsBoxActor* Box = SpawnBox(Setup);
    EXPECT_EQ(Box->Box->GetCollisionObjectType(), ECC_Destructible);
    EXPECT_EQ(Box->Box->GetCollisionProfileName(), FName(TEXT("Chunk")));
}

// ---- Spawn collision handling ----

struct FSpawnCase
{
    const char* Name;
    ESpawnActorCollisionHandlingMethod Method;
    // Free room next to the blocker, or a blocker too big to get out of.
    bool bEnclosed;
    // When this is false, SpawnActor must return null and bMoved is not looked at.
    bool bSpawns;
    bool bMoved;
};

class PhysicsSpawnCollision : public FPhysicsTest, public ::testing::WithParamInterface<FSpawnCase>
{
};

TEST_P(PhysicsSpawnCollision, MethodDecidesWhetherAndWhereTheActorSpawns)
{
    const FSpawnCase& Case = GetParam();
    FBoxSetup Setup;
    // The small blocker reaches 60 from the origin and the new box 50 from its own centre, so
    // moving 110 away along X or Z frees it. The enclosing one reaches 5000 both ways, too far for
    // the adjustment. Y stays at 50, as depth does not matter in the plane.
    Setup.Extent = Case.bEnclosed ? FVector(5000.0f, 50.0f, 5000.0f) : FVector(60.0f, 50.0f, 60.0f);
    SpawnBox(Setup);

    FActorSpawnParameters Parameters;
    // SpawnBox takes no spawn parameters, so the actor under test is spawned directly. It keeps
    // the extent of 50 and the BlockAll profile from its constructor.
    Parameters.SpawnCollisionHandlingOverride = Case.Method;
    // Ten units off the blocker's centre is still deep inside it, so the wanted place is blocked
    // in every case.
    const FVector Wanted(10.0f, 0.0f, 0.0f);
    APhysicsBoxActor* Spawned = World->SpawnActor<APhysicsBoxActor>(APhysicsBoxActor::StaticClass(), Wanted,
                                                                    FRotator::ZeroRotator, Parameters);
    ASSERT_EQ(Spawned != nullptr, Case.bSpawns);
    if (Spawned == nullptr)
    {
        return;
    }
    // The comparison is exact: an actor that is not adjusted has to stand precisely where it was
    // asked for.
    EXPECT_EQ(Spawned->GetActorLocation() != Wanted, Case.bMoved);
    if (Case.bMoved)
    {
        // An adjusted actor must end in free room, not just somewhere else. An unmoved one still
        // stands in the blocker, so this is asked only after a move.
        EXPECT_FALSE(World->EncroachingBlockingGeometry(Spawned, Spawned->GetActorLocation(), FRotator::ZeroRotator));
    }
}

// The enclosed cases separate the two adjusting methods: when no free place is found, one spawns
// at the wanted place anyway and the other gives up. Undefined falls back on the class's own
// setting, which here means always spawning.
INSTANTIATE_TEST_SUITE_P(
    Methods, PhysicsSpawnCollision,
    ::testing::Values(
        FSpawnCase{"AlwaysSpawn", ESpawnActorCollisionHandlingMethod::AlwaysSpawn, false, true, false},
        FSpawnCase{"ClassDefaultAlwaysSpawns", ESpawnActorCollisionHandlingMethod::Undefined, false, true, false},
        FSpawnCase{"AdjustAlwaysSpawn", ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn, false,
                   true, true},
        FSpawnCase{"AdjustAlwaysSpawnEnclosed", ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn,
                   true, true, false},
        FSpawnCase{"AdjustDontSpawn", ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding,
                   false, true, true},
        FSpawnCase{"AdjustDontSpawnEnclosed",
                   ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding, true, false, false},
        FSpawnCase{"DontSpawnIfColliding", ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding, false, false,
                   false}),
    [](const ::testing::TestParamInfo<FSpawnCase>& Info) { return Info.param.Name; });

// The world is still empty at the first spawn, so even the strictest method must succeed and leave
// the location alone.
TEST_F(PhysicsQuery, SpawnInFreeSpaceIsNotMovedByAnyMethod)
{
    FActorSpawnParameters Parameters;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding;
    const FVector Wanted(10.0f, 0.0f, 0.0f);
    APhysicsBoxActor* Spawned = World->SpawnActor<APhysicsBoxActor>(APhysicsBoxActor::StaticClass(), Wanted,
                                                                    FRotator::ZeroRotator, Parameters);
    ASSERT_NE(Spawned, nullptr);
    EXPECT_EQ(Spawned->GetActorLocation(), Wanted);
    // An overlap-only neighbour does not count as encroaching.
    FBoxSetup Setup;
    Setup.Profile = UCollisionProfile::OverlapAll_ProfileName;
    Setup.Location = FVector(500.0f, 0.0f, 0.0f);
    SpawnBox(Setup);
    // The question is put for x = 500, exactly where the overlap-only box stands, while the actor
    // was spawned at x = 10. A blocking box there would give true.
    EXPECT_FALSE(World->EncroachingBlockingGeometry(Spawned, FVector(500.0f, 0.0f, 0.0f), FRotator::ZeroRotator));
    // The actor's own shapes never count.
    EXPECT_FALSE(World->EncroachingBlockingGeometry(Spawned, Wanted, FRotator::ZeroRotator));
}

// ---- Shapes ----

struct FShapeCase
{
    const char* Name;
    // 0: sphere r 50; 1: capsule r 30 hh 80; 2: box 50; 3: mesh (a triangular prism 100 wide, 100 high).
    int32 Kind;
    // The cases turn only the pitch, which rotates a shape within the X-Z plane and so changes its
    // outline there.
    FRotator Rotation;
    FVector TraceStart;
    FVector TraceEnd;
    FVector ExpectedImpact;
};

class PhysicsShapes : public FPhysicsTest, public ::testing::WithParamInterface<FShapeCase>
{
};

// Each case builds one component of the given kind on an otherwise bare actor, turns it and traces
// a line against it. The impact point then tells whether the outline has the right form and size
// at that spot.
TEST_P(PhysicsShapes, ShapesCollideAsTheirOutlinesInThePlane)
{
    const FShapeCase& Case = GetParam();
    AComponentTestActor* Owner = SpawnActor();
    UPrimitiveComponent* Primitive = nullptr;
    switch (Case.Kind)
    {
    case 0:
    {
        USphereComponent* Sphere = AddComponent<USphereComponent>(Owner);
        Sphere->SetSphereRadius(50.0f);
        Primitive = Sphere;
        break;
    }
    case 1:
    {
        UCapsuleComponent* Capsule = AddComponent<UCapsuleComponent>(Owner);
        Capsule->SetCapsuleSize(30.0f, 80.0f);
        Primitive = Capsule;
        break;
    }
    case 2:
    {
        UBoxComponent* Box = AddComponent<UBoxComponent>(Owner);
        Box->SetBoxExtent(FVector(50.0f));
        Primitive = Box;
        break;
    }
    default:
    {
        UStaticMesh* Mesh = NewObject<UStaticMesh>();
        // The reference points into the ConvexPieces array, so no further piece may be added while
        // it is in use.
        FMeshConvexPiece& Piece = Mesh->Shape.ConvexPieces.Emplace_GetRef();
        // The three corners are added once at the front and once at the back. Seen in the plane
        // the two sets coincide, so six vertices must reduce to one triangle.
        for (const float Y : {-50.0f, 50.0f})
        {
            Piece.Vertices.Add(FVector(-50.0f, Y, 0.0f));
            Piece.Vertices.Add(FVector(50.0f, Y, 0.0f));
            Piece.Vertices.Add(FVector(0.0f, Y, 100.0f));
        }
        UStaticMeshComponent* MeshComponent = AddComponent<UStaticMeshComponent>(Owner);
        // The mesh is handed over only after its piece is filled, so the component finds complete
        // geometry.
        MeshComponent->SetStaticMesh(Mesh);
        Primitive = MeshComponent;
        break;
    }
    }
    Primitive->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
    // The rotation comes after the shape is set up, so the collision shape has to follow it before
    // the trace below.
    Primitive->SetWorldRotation(Case.Rotation);

    FHitResult Hit;
    ASSERT_TRUE(World->LineTraceSingleByChannel(Hit, Case.TraceStart, Case.TraceEnd, ECC_Visibility));
    EXPECT_EQ(Hit.GetComponent(), Primitive);
    EXPECT_VECTOR_NEAR(Hit.ImpactPoint, Case.ExpectedImpact, 0.05f);
}

// SphereOffCentre: sqrt(50² - 30²) = 40. CapsuleCapSide: the cap's centre is at 80 - 30 = 50, and
// sqrt(30² - 20²) = 22.3607 is added. CapsuleLyingDown: a pitch of 90 puts the tip at x = -80.
// BoxOnItsCorner: half the diagonal is 50 * sqrt(2) = 70.7107. MeshSlope: the side falls from (0,
// 100) to (50, 0), so at x = 25 it is at z = 50.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PhysicsShapes,
    ::testing::Values(
        FShapeCase{"SphereTop", 0, FRotator::ZeroRotator, FVector(0, 0, 1000), FVector(0, 0, -1000), FVector(0, 0, 50)},
        FShapeCase{"SphereOffCentre", 0, FRotator::ZeroRotator, FVector(30, 0, 1000), FVector(30, 0, -1000),
                   FVector(30, 0, 40)},
        FShapeCase{"CapsuleTop", 1, FRotator::ZeroRotator, FVector(0, 0, 1000), FVector(0, 0, -1000),
                   FVector(0, 0, 80)},
        FShapeCase{"CapsuleCapSide", 1, FRotator::ZeroRotator, FVector(20, 0, 1000), FVector(20, 0, -1000),
                   FVector(20, 0, 50.0f + 22.3607f)},
        FShapeCase{"CapsuleFlank", 1, FRotator::ZeroRotator, FVector(-1000, 0, 0), FVector(1000, 0, 0),
                   FVector(-30, 0, 0)},
        FShapeCase{"CapsuleLyingDown", 1, FRotator(90, 0, 0), FVector(-1000, 0, 0), FVector(1000, 0, 0),
                   FVector(-80, 0, 0)},
        FShapeCase{"BoxOnItsCorner", 2, FRotator(45, 0, 0), FVector(0, 0, 1000), FVector(0, 0, -1000),
                   FVector(0, 0, 70.7107f)},
        FShapeCase{"MeshApex", 3, FRotator::ZeroRotator, FVector(0, 0, 1000), FVector(0, 0, -1000), FVector(0, 0, 100)},
        FShapeCase{"MeshSlope", 3, FRotator::ZeroRotator, FVector(25, 0, 1000), FVector(25, 0, -1000),
                   FVector(25, 0, 50)}),
    [](const ::testing::TestParamInfo<FShapeCase>& Info) { return Info.param.Name; });
