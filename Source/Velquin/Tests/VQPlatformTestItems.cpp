/*
 * Builds the actors of the platform tests with fixed shapes and turns the events they hear into
 * lines of text. Small helpers give crafts, gear holders and platforms sizes that fit together, so
 * that a sensor overlaps a platform body instead of being stopped by it. The platform handlers
 * write to their own Log, while the hub listener puts platform and cargo events into one Heard
 * array, which keeps their order. It hears nothing until Listen has bound it.
 */
#include "VQPlatformTestItems.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "Engine/CollisionProfile.h"
#include "MatchFlow/VQInGameEvents_CollectCargo.h"
#include "MatchFlow/VQPlayerController.h"

namespace
{
FString NameOf(const UObject* Object)
{
    return Object != nullptr ? Object->GetName() : FString(TEXT("none"));
}

// Call this from a constructor alone, because CreateDefaultSubobject works only while the owner is
// being constructed, and give each box of an owner its own Name. Extent holds half sizes.
UBoxComponent* MakeBox(AActor& Owner, const TCHAR* Name, const FVector& Extent)
{
    UBoxComponent* Box = Owner.CreateDefaultSubobject<UBoxComponent>(Name);
    Box->SetBoxExtent(Extent, false);
    Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
    return Box;
}

// The platforms' body: the root box.
void MakePlatformBody(AActor& Platform)
{
    Platform.SetRootComponent(MakeBox(Platform, TEXT("Body"), FVector(100.0f, 50.0f, 20.0f)));
}

// Z -10 with a half size of 10 puts the sensor's top level with its parent. In
// SpawnCraftOnPlatform the craft is at Z 45, the gear at 25 and the sensor over 5 to 25, so it
// reaches 15 into a body whose top is at 20.
UVQPlatformSensorComponent* MakeSensor(AActor& Owner, USceneComponent* Parent, const TCHAR* Name, float X)
{
    UVQPlatformSensorComponent* Sensor = Owner.CreateDefaultSubobject<UVQPlatformSensorComponent>(Name);
    Sensor->SetupAttachment(Parent);
    Sensor->SetRelativeLocation(FVector(X, 0.0f, -10.0f));
    Sensor->SetBoxExtent(FVector(10.0f, 10.0f, 10.0f), false);
    Sensor->SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
    return Sensor;
}
}

AVQPlatformTestCraft::AVQPlatformTestCraft()
{
    // Radius and half height are both 20, so the capsule is a sphere. For a craft at Z 45 it ends
    // at 25, which is 5 clear of a platform top at 20.
    CapsuleComponent->SetCapsuleSize(20.0f, 20.0f, false);
    CapsuleComponent->SetSimulatePhysics(false);
    CapsuleComponent->SetEnableGravity(false);
    IsFuelConsumptionDisabled = true;
    Gear = CreateDefaultSubobject<UVQLandingGearComponent>(TEXT("Gear"));
    Gear->SetupAttachment(CapsuleComponent);
    Gear->SetRelativeLocation(FVector(0.0f, 0.0f, -20.0f));
    Gear->OnIsLandedChanged.AddDynamic(this, &AVQPlatformTestCraft::HeardIsLandedChanged);
    // The sensors cover X -30 to -10 and 10 to 30 from the craft. For a craft at X 100 the back
    // one is over the body and the front one is past its edge, or over the second box of a two-box
    // platform.
    BackSensor = MakeSensor(*this, Gear, TEXT("BackSensor"), -20.0f);
    FrontSensor = MakeSensor(*this, Gear, TEXT("FrontSensor"), 20.0f);
}

void AVQPlatformTestCraft::HeardIsLandedChanged(UVQLandingGearComponent*, bool bIsLanded)
{
    Log.Add(bIsLanded ? TEXT("landed true") : TEXT("landed false"));
}

AVQPlatformTestGearHolder::AVQPlatformTestGearHolder()
{
    Gear = CreateDefaultSubobject<UVQLandingGearComponent>(TEXT("Gear"));
    RootComponent = Gear;
    MakeSensor(*this, Gear, TEXT("Sensor"), 0.0f);
}

UVQPlatformTestQuietSensor::UVQPlatformTestQuietSensor()
{
    // Size and profile match those of MakeSensor, so this flag makes the difference.
    bGenerateOverlapEvents = false;
    SetBoxExtent(FVector(10.0f, 10.0f, 10.0f), false);
    SetCollisionProfileName(UCollisionProfile::OverlapAllDynamic_ProfileName);
}

AVQPlatformTestPlatform::AVQPlatformTestPlatform()
{
    MakePlatformBody(*this);
}

AVQPlatformTestTwoBoxPlatform::AVQPlatformTestTwoBoxPlatform()
{
    SecondBox = MakeBox(*this, TEXT("SecondBox"), FVector(50.0f, 50.0f, 20.0f));
    SecondBox->SetupAttachment(RootComponent);
    SecondBox->SetRelativeLocation(FVector(150.0f, 0.0f, 0.0f));
}

AVQPlatformTestWall::AVQPlatformTestWall()
{
    RootComponent = MakeBox(*this, TEXT("Body"), FVector(100.0f, 50.0f, 20.0f));
}

AVQPlatformTestFuelPlatform::AVQPlatformTestFuelPlatform()
{
    MakePlatformBody(*this);
}

void AVQPlatformTestFuelPlatform::OnFuelAdded_Implementation(float amount, AVQFuelUsingPawnTemplate* pawn)
{
    Log.Add(FString::Printf(TEXT("fuel %g %s"), amount, *NameOf(pawn)));
    // Calling an empty std::function throws, so a test may leave Script unset. The log line is
    // already written and precedes whatever the script logs.
    if (Script)
    {
        Script(pawn);
    }
}

AVQPlatformTestSourcePlatform::AVQPlatformTestSourcePlatform()
{
    MakePlatformBody(*this);
}

void AVQPlatformTestSourcePlatform::OnCargoLoaded_Implementation(AVQCargoTransportingPawnTemplate* pawn)
{
    Log.Add(FString::Printf(TEXT("loaded %s"), *NameOf(pawn)));
    if (Script)
    {
        Script(pawn);
    }
}

AVQPlatformTestDestinationPlatform::AVQPlatformTestDestinationPlatform()
{
    MakePlatformBody(*this);
}

void AVQPlatformTestDestinationPlatform::OnCargoUnloaded_Implementation(AVQCargoTransportingPawnTemplate* pawn)
{
    Log.Add(FString::Printf(TEXT("unloaded %s"), *NameOf(pawn)));
}

void UVQPlatformTestHubListener::Listen(UVQInGameEvents* Events)
{
    Events->OnPawnLandedOnPlatform.AddDynamic(this, &UVQPlatformTestHubListener::HeardLanded);
    Events->OnPawnLiftedOffFromPlatform.AddDynamic(this, &UVQPlatformTestHubListener::HeardLiftedOff);
    // A hub of another kind makes the cast null; the platform handlers are bound all the same and
    // no cargo events are heard.
    if (UVQInGameEvents_CollectCargo* CargoEvents = Cast<UVQInGameEvents_CollectCargo>(Events))
    {
        CargoEvents->OnCargoLoaded.AddDynamic(this, &UVQPlatformTestHubListener::HeardCargoLoaded);
        CargoEvents->OnCargoUnloaded.AddDynamic(this, &UVQPlatformTestHubListener::HeardCargoUnloaded);
    }
}

void UVQPlatformTestHubListener::HeardLanded(AVQLandablePawnTemplate* Pawn, AVQPlatformTemplate* Platform)
{
    Heard.Add(FString::Printf(TEXT("landed %s %s"), *NameOf(Pawn), *NameOf(Platform)));
}

void UVQPlatformTestHubListener::HeardLiftedOff(AVQLandablePawnTemplate* Pawn, AVQPlatformTemplate* Platform)
{
    Heard.Add(FString::Printf(TEXT("lifted %s %s"), *NameOf(Pawn), *NameOf(Platform)));
}

void UVQPlatformTestHubListener::HeardCargoLoaded(AVQPlayerController* PlayerController, int32 Amount)
{
    Heard.Add(FString::Printf(TEXT("cargo loaded %s %d"), *NameOf(PlayerController), Amount));
}

void UVQPlatformTestHubListener::HeardCargoUnloaded(AVQPlayerController* PlayerController, int32 Amount)
{
    Heard.Add(FString::Printf(TEXT("cargo unloaded %s %d"), *NameOf(PlayerController), Amount));
}
