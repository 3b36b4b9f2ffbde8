// Primitive components: collision profiles and settings, the Custom rename, physics switches, hit results, and
// the bounds of the sprite and arrow primitives.

#include "Components/ArrowComponent.h"
#include "Components/BillboardComponent.h"
#include "Components/BoxComponent.h"
#include "Components/MaterialBillboardComponent.h"
#include "Components/SphereComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/CollisionProfile.h"
#include "Engine/Texture2D.h"
#include "Engine/HitResult.h"
#include "ComponentTestWorld.h"

using PrimitiveComponentTest = FComponentTestWorld;

namespace
{
// One row of the profile table: a name to apply and the settings the box must show afterwards. Two
// channels are sampled, chosen so that a profile such as Pawn, which blocks pawns but ignores
// visibility, shows a different answer on each.
struct FProfileCase
{
    const TCHAR* Name;
    ECollisionEnabled::Type Enabled;
    ECollisionChannel ObjectType;
    ECollisionResponse ResponseToPawn;
    ECollisionResponse ResponseToVisibility;
};

// Neighbouring rows differ in mode, object type or responses, so a setting left over from the
// previous row shows up as a failure.
const FProfileCase ProfileCases[] = {
    {TEXT("NoCollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, ECR_Ignore},
    {TEXT("PawnOverlapAll"), ECollisionEnabled::QueryOnly, ECC_Pawn, ECR_Overlap, ECR_Overlap},
    {TEXT("BlockAll"), ECollisionEnabled::QueryAndPhysics, ECC_WorldStatic, ECR_Block, ECR_Block},
    {TEXT("OverlapAllDynamic"), ECollisionEnabled::QueryOnly, ECC_WorldDynamic, ECR_Overlap, ECR_Overlap},
    {TEXT("Pawn"), ECollisionEnabled::QueryAndPhysics, ECC_Pawn, ECR_Block, ECR_Ignore},
    // Names compare ignoring case.
    {TEXT("nocollision"), ECollisionEnabled::NoCollision, ECC_WorldStatic, ECR_Ignore, ECR_Ignore},
};
}

TEST_F(PrimitiveComponentTest, NamedProfilesSetModeObjectTypeAndResponses)
{
    // One box runs through the whole table without a reset, which makes the test cover switching
    // between profiles as well as applying them.
    UBoxComponent* Box = AddComponent<UBoxComponent>();
    for (const FProfileCase& Case : ProfileCases)
    {
        // Adds the profile name to any failure message inside the loop; otherwise the failing row
        // could not be told from the line.
        SCOPED_TRACE(FStringConv::ToUtf8(FString(Case.Name)));
        Box->SetCollisionProfileName(FName(Case.Name));
        EXPECT_EQ(Box->GetCollisionProfileName(), FName(Case.Name));
        EXPECT_EQ(Box->GetCollisionEnabled(), Case.Enabled);
        EXPECT_EQ(Box->GetCollisionObjectType(), Case.ObjectType);
        EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), Case.ResponseToPawn);
        EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Visibility), Case.ResponseToVisibility);
    }
}

TEST_F(PrimitiveComponentTest, UnknownProfileKeepsTheSettingsAndTheName)
{
    UBoxComponent* Box = AddComponent<UBoxComponent>();
    // Starts from a profile unlike the box's default. If the unknown name reset the box to its
    // defaults, the mode would come back as QueryAndPhysics and the test would catch it.
    Box->SetCollisionProfileName(TEXT("NoCollision"));
    Box->SetCollisionProfileName(TEXT("NoSuchProfile"));
    // The unknown name is kept although nothing was applied, which lets a profile added later
    // under that name take effect on registration.
    EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("NoSuchProfile")));
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
}

TEST_F(PrimitiveComponentTest, ProfileNamedAsDataOrAddedLaterAppliesOnRegistration)
{
    UProfileDataBox* Box = NewObject<UProfileDataBox>(SpawnActor());
    // Stores the name without applying it, as loaded data would. The box therefore still shows its
    // default QueryAndPhysics until it is registered.
    Box->SetProfileNameData(TEXT("NoCollision"));
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryAndPhysics);
    Box->RegisterComponent();
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);

    // No such profile exists yet, so this call leaves just the name behind. The profile is added
    // afterwards, and registering again looks the name up anew and applies it.
    Box->SetCollisionProfileName(TEXT("LateProfile"));
    FCollisionResponseTemplate Late;
    Late.Name = TEXT("LateProfile");
    Late.CollisionEnabled = ECollisionEnabled::QueryOnly;
    Late.ObjectType = ECC_GameTraceChannel2;
    UCollisionProfile::Get()->AddProfile(Late);
    // Adding a profile does not touch components that already carry its name; the round trip
    // through unregister and register is what makes the box pick it up.
    Box->UnregisterComponent();
    Box->RegisterComponent();
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Box->GetCollisionObjectType(), ECC_GameTraceChannel2);
    EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("LateProfile")));
}

TEST_F(PrimitiveComponentTest, ChangingASettingMakesTheProfileCustom)
{
    UBoxComponent* Box = AddComponent<UBoxComponent>();
    Box->SetCollisionProfileName(TEXT("BlockAll"));

    // Setting a value the profile already has keeps its name.
    Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
    Box->SetCollisionObjectType(ECC_WorldStatic);
    Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);
    // A container filled with Block equals what BlockAll already holds, so even a whole-container
    // write counts as no change.
    Box->SetCollisionResponseToChannels(FCollisionResponseContainer(ECR_Block));
    EXPECT_EQ(Box->GetCollisionProfileName(), FName(TEXT("BlockAll")));

    // One changed channel is enough to lose the profile name. The other channels keep what the
    // profile gave them, as Camera shows by still blocking.
    Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Overlap);
    EXPECT_EQ(Box->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Camera), ECR_Block);

    // Applying the name again restores every setting and drops Custom, so the next change is
    // tested from a named profile rather than from one that is already Custom.
    Box->SetCollisionProfileName(TEXT("BlockAll"));
    Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Box->GetCollisionProfileName(), UCollisionProfile::CustomCollisionProfileName);
    // QueryOnly answers traces and overlaps but takes no part in simulation, so the two questions
    // must give different answers.
    EXPECT_TRUE(Box->IsQueryCollisionEnabled());
    EXPECT_FALSE(Box->IsPhysicsCollisionEnabled());
}

TEST_F(PrimitiveComponentTest, CopyingSettingsThroughTheSettersEndsWithTheSourceValues)
{
    UBoxComponent* Source = AddComponent<UBoxComponent>();
    // The two changes that follow turn the source's profile name into Custom, so the name alone no
    // longer describes its settings and each value has to be copied.
    Source->SetCollisionProfileName(TEXT("OverlapAll"));
    Source->SetCollisionObjectType(ECC_GameTraceChannel1);
    Source->SetCollisionResponseToChannel(ECC_Pawn, ECR_Block);

    USphereComponent* Target = AddComponent<USphereComponent>();
    // The name goes first because applying a known profile overwrites mode, object type and
    // responses. Set last, it could wipe out the values copied before it.
    Target->SetCollisionProfileName(Source->GetCollisionProfileName());
    Target->SetCollisionEnabled(Source->GetCollisionEnabled());
    Target->SetCollisionObjectType(Source->GetCollisionObjectType());
    Target->SetCollisionResponseToChannels(Source->GetCollisionResponseToChannels());

    EXPECT_EQ(Target->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
    EXPECT_EQ(Target->GetCollisionObjectType(), ECC_GameTraceChannel1);
    EXPECT_EQ(Target->GetCollisionResponseToChannel(ECC_Pawn), ECR_Block);
    // WorldStatic was never changed on the source, so its Overlap shows that the responses given
    // by OverlapAll were copied along with the edited Pawn channel.
    EXPECT_EQ(Target->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Overlap);
    EXPECT_EQ(Target->GetCollisionResponseToChannels(), Source->GetCollisionResponseToChannels());
}

TEST_F(PrimitiveComponentTest, ProfilesAddedAtRunTimeCanBeApplied)
{
    FCollisionResponseTemplate Profile;
    Profile.Name = TEXT("TestExtension");
    Profile.CollisionEnabled = ECollisionEnabled::PhysicsOnly;
    Profile.ObjectType = ECC_Destructible;
    // Ignores all channels first and then opens WorldStatic. The order matters, since assigning
    // the container afterwards would erase the single response.
    Profile.ResponseToChannels = FCollisionResponseContainer(ECR_Ignore);
    Profile.ResponseToChannels.SetResponse(ECC_WorldStatic, ECR_Block);
    UCollisionProfile::Get()->AddProfile(Profile);

    UBoxComponent* Box = AddComponent<UBoxComponent>();
    Box->SetCollisionProfileName(TEXT("TestExtension"));
    EXPECT_EQ(Box->GetCollisionEnabled(), ECollisionEnabled::PhysicsOnly);
    EXPECT_EQ(Box->GetCollisionObjectType(), ECC_Destructible);
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_WorldStatic), ECR_Block);
    EXPECT_EQ(Box->GetCollisionResponseToChannel(ECC_Pawn), ECR_Ignore);
}

TEST(PrimitiveComponentResponses, ContainerSettersReportChangesAndIgnoreBadChannels)
{
    // A default container blocks. The setters return whether a stored value changed, so writing
    // Block over Block answers false.
    FCollisionResponseContainer Responses;
    EXPECT_EQ(Responses.GetResponse(ECC_Pawn), ECR_Block);
    EXPECT_FALSE(Responses.SetResponse(ECC_Pawn, ECR_Block));
    EXPECT_TRUE(Responses.SetResponse(ECC_Pawn, ECR_Ignore));
    // ECC_MAX is one past the last channel: writing to it is refused and reading it answers
    // Ignore, rather than reaching outside the stored responses.
    EXPECT_FALSE(Responses.SetResponse(ECC_MAX, ECR_Ignore));
    EXPECT_EQ(Responses.GetResponse(ECC_MAX), ECR_Ignore);

    // Only channels that hold Block are rewritten. Camera goes from Block to Overlap, while Pawn,
    // set to Ignore above, is left as it is.
    EXPECT_TRUE(Responses.ReplaceChannels(ECR_Block, ECR_Overlap));
    EXPECT_EQ(Responses.GetResponse(ECC_Camera), ECR_Overlap);
    EXPECT_EQ(Responses.GetResponse(ECC_Pawn), ECR_Ignore);

    // Takes the weaker response for each channel, in the order Ignore, Overlap, Block. Against a
    // container that blocks everything, the result is simply Responses: Ignore for Pawn and
    // Overlap for Camera.
    const FCollisionResponseContainer Min =
        FCollisionResponseContainer::CreateMinContainer(Responses, FCollisionResponseContainer(ECR_Block));
    EXPECT_EQ(Min.GetResponse(ECC_Pawn), ECR_Ignore);
    EXPECT_EQ(Min.GetResponse(ECC_Camera), ECR_Overlap);
}

TEST_F(PrimitiveComponentTest, PhysicsSwitchesAreKeptAndSeenThroughTheSceneComponent)
{
    UBoxComponent* Box = AddComponent<UBoxComponent>();
    EXPECT_FALSE(Box->IsSimulatingPhysics());
    EXPECT_TRUE(Box->IsGravityEnabled());

    Box->SetSimulatePhysics(true);
    Box->SetEnableGravity(false);
    EXPECT_TRUE(Box->IsSimulatingPhysics());
    // Asks through the base class pointer, so the primitive's answer has to be reached by virtual
    // dispatch; a function that merely hid the base one would fail here.
    EXPECT_TRUE(static_cast<USceneComponent*>(Box)->IsSimulatingPhysics());
    EXPECT_FALSE(Box->IsGravityEnabled());
}

TEST(PrimitiveComponentHitResult, DefaultAndFourArgumentForms)
{
    const FHitResult Default;
    // Time is the fraction of the move that was completed, so a result with no hit starts at 1,
    // the full path.
    EXPECT_FLOAT_EQ(Default.Time, 1.0f);
    EXPECT_FALSE(Default.bBlockingHit);
    EXPECT_EQ(Default.GetActor(), nullptr);
    EXPECT_EQ(Default.BoneName, NAME_None);

    // The short form takes one point and one normal and fills both pairs with them: Location and
    // ImpactPoint, Normal and ImpactNormal. Time becomes 0 here, unlike the default form.
    const FHitResult Hit(nullptr, nullptr, FVector(1.0f, 2.0f, 3.0f), FVector(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Hit.Location, FVector(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Hit.ImpactPoint, FVector(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Hit.Normal, FVector(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Hit.ImpactNormal, FVector(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(Hit.Time, 0.0f);
}

TEST_F(PrimitiveComponentTest, HitResultHoldsItsActorWeakly)
{
    AActor* Actor = SpawnActor();
    UBoxComponent* Box = AddComponent<UBoxComponent>(Actor);
    const FHitResult Hit(Actor, Box, FVector::ZeroVector, FVector(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Hit.GetActor(), Actor);
    EXPECT_EQ(Hit.GetComponent(), Box);

    // The hit is const and is not written after this, so the null answers come from its references
    // noticing the destruction. Code that keeps a hit must check both pointers before using them.
    Actor->Destroy();
    EXPECT_EQ(Hit.GetActor(), nullptr);
    EXPECT_EQ(Hit.GetComponent(), nullptr);
}

TEST_F(PrimitiveComponentTest, SpriteBoundsFaceTheCameraAndIgnoreScreenSizedElements)
{
    // The uneven scale shows which axis the sprites use: the extents below follow the largest one,
    // 3.
    AActor* Actor = SpawnActor(FTransform(FRotator::ZeroRotator, FVector(0.0f, 0.0f, 10.0f), FVector(1.0f, 3.0f, 1.0f)));
    UMaterialBillboardComponent* Bar = AddComponent<UMaterialBillboardComponent>(Actor);
    // Half of the larger side times the largest scale: 40 / 2 * 3 = 60. The extent is the same on
    // all axes because the sprite may turn toward a camera in any direction.
    Bar->AddElement(nullptr, nullptr, false, 40.0f, 8.0f, nullptr);
    // This element is sized by the screen and has no fixed world size. Counted like the first it
    // would give 500 / 2 * 3 = 750, so it would be noticed at once.
    Bar->AddElement(nullptr, nullptr, true, 500.0f, 500.0f, nullptr);
    EXPECT_VECTOR_NEAR(Bar->Bounds.Origin, FVector(0.0f, 0.0f, 10.0f), 1e-4f);
    EXPECT_VECTOR_NEAR(Bar->Bounds.BoxExtent, FVector(60.0f), 1e-4f);
    EXPECT_EQ(Bar->GetCollisionEnabled(), ECollisionEnabled::NoCollision);

    UTexture2D* Icon = NewObject<UTexture2D>();
    Icon->SizeX = 16;
    Icon->SizeY = 32;
    UBillboardComponent* Sprite = AddComponent<UBillboardComponent>(Actor);
    Sprite->SetSprite(Icon);
    // The texture's longer side counts: 32 / 2 * 3 = 48, where the width of 16 would give 24.
    EXPECT_VECTOR_NEAR(Sprite->Bounds.BoxExtent, FVector(48.0f), 1e-4f);
}

TEST_F(PrimitiveComponentTest, ArrowBoundsRunAlongItsForwardAxis)
{
    UArrowComponent* Arrow = AddComponent<UArrowComponent>();
    Arrow->ArrowLength = 80.0f;
    Arrow->ArrowSize = 1.0f;
    // Writing the two fields above does not recompute the bounds; this rotation does. It must come
    // after them, or the bounds would still be built from the earlier values.
    Arrow->SetWorldRotation(FRotator(0.0f, 90.0f, 0.0f));
    // Turned 90 degrees, the arrow runs along +Y from its origin to 80 and reaches 10 to either
    // side. The box starts at the arrow's tail and is not centred on the component.
    EXPECT_VECTOR_NEAR(Arrow->Bounds.GetBox().Min, FVector(-10.0f, 0.0f, -10.0f), 1e-3f);
    EXPECT_VECTOR_NEAR(Arrow->Bounds.GetBox().Max, FVector(10.0f, 80.0f, 10.0f), 1e-3f);

    Arrow->SetArrowColor(FLinearColor(0.0f, 1.0f, 0.0f, 1.0f));
    // The values 0 and 1 map to 0 and 255 with or without gamma encoding, so this check does not
    // depend on which conversion is used.
    EXPECT_EQ(Arrow->ArrowColor, FColor(0, 255, 0, 255));
}

TEST(PrimitiveComponentCurves, FloatCurveJoinsItsKeysWithLines)
{
    UCurveFloat* Curve = NewObject<UCurveFloat>();
    // A curve without keys answers 0 for any time.
    EXPECT_FLOAT_EQ(Curve->GetFloatValue(3.0f), 0.0f);
    // Keys are added out of order and must end up sorted by time. The second key at 20 replaces
    // the first instead of joining it, which leaves three keys.
    Curve->AddKey(10.0f, 1.0f);
    Curve->AddKey(0.0f, 0.0f);
    Curve->AddKey(20.0f, 5.0f);
    Curve->AddKey(20.0f, 3.0f);
    ASSERT_EQ(Curve->Keys.Num(), 3);
    EXPECT_FLOAT_EQ(Curve->GetFloatValue(-5.0f), 0.0f);
    // Halfway from (0, 0) to (10, 1) gives 0.5. At 15 the curve is halfway from 1 to 3, giving 2;
    // with the replaced value 5 it would have been 3. Outside the keys the nearest end value
    // holds.
    EXPECT_FLOAT_EQ(Curve->GetFloatValue(5.0f), 0.5f);
    EXPECT_FLOAT_EQ(Curve->GetFloatValue(15.0f), 2.0f);
    EXPECT_FLOAT_EQ(Curve->GetFloatValue(100.0f), 3.0f);
    // A plain TEST has no fixture to clean up after it, so it makes the reset call itself.
    UObjectTesting::ResetForTesting();
}
