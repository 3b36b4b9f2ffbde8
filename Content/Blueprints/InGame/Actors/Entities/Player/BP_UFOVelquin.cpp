#include "Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Craft/VQLandingGearComponent.h"
#include "Craft/VQPlatformSensorComponent.h"
#include "Craft/VQThrusterComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Meshes/Craft/LandingGearMesh.h"
#include "Particles/ParticleSystemComponent.h"
#include "UObject/ConstructorHelpers.h"

namespace
{
// Two up thrusters together lift 1.6 times the craft's weight (100 kg at 980 uu/s^2): a full up axis climbs,
// about 0.6 of it hovers.
constexpr float UpThrustStrength = 80000.0f;
constexpr float DownThrustStrength = 60000.0f;
constexpr float SideThrustStrength = 40000.0f;
constexpr float FuelPerSecondAtFullPower = 20.0f;

// The side thrusters sit this far above the centre of mass, so that side thrust also pitches the craft (and
// levelling with the gear out can turn it back upright).
constexpr float SideThrusterHeight = 10.0f;

// The platform sensors under the gear: thin boxes fore and aft whose lower half reaches below the hull's bottom
// (20 below the centre), so that they overlap a platform the hull rests on.
constexpr float SensorOffsetX = 40.0f;
constexpr float SensorCentreAboveGear = 20.0f;
const FVector SensorExtent(10.0f, 30.0f, 5.0f);
}

ABP_UFOVelquin_C::ABP_UFOVelquin_C()
{
    CapsuleComponent->SetCapsuleSize(60.0f, 60.0f, false);
    CapsuleComponent->SetSimulatePhysics(true);
    // The body reports its contacts: the craft judges crashes, enemy contact and projectile hits from them.
    CapsuleComponent->SetNotifyRigidBodyCollision(true);

    Mass = 100.0f;
    LinearStoppingFactor = 0.5f;
    AngularStoppingFactor = 4.0f;
    MaxAngularVelocity = 360.0f;
    MaxFuel = 1000.0f;
    FullHealth = 100.0f;
    DisableLeftwardsAndRightwardsThrustersWhenLandingGearIsExtended = true;
    RotateInUprightDirectionWhenLandingGearIsExtended = true;

    Hull = CreateDefaultSubobject<UBoxComponent>(TEXT("Hull"));
    Hull->SetupAttachment(CapsuleComponent);
    Hull->SetBoxExtent(FVector(60.0f, 30.0f, 20.0f), false);
    Hull->SetCollisionProfileName(TEXT("BlockAllDynamic"));

    LandingGear = CreateDefaultSubobject<UVQLandingGearComponent>(TEXT("LandingGear"));
    LandingGear->SetupAttachment(CapsuleComponent);
    LandingGear->SetRelativeLocation(FVector(0.0f, 0.0f, -40.0f));
    LandingGear->ComponentTags.Add(FName(TEXT("IsLandingGear")));
    // The craft stands on the gear's skids, not on its hull.
    const ConstructorHelpers::FObjectFinder<USkeletalMesh> GearMesh(VQLandingGearMesh::Path);
    LandingGear->SetSkeletalMesh(GearMesh.Object);
    LandingGear->SetCollisionProfileName(TEXT("BlockAllDynamic"));
    for (const float X : {-SensorOffsetX, SensorOffsetX})
    {
        UVQPlatformSensorComponent* Sensor = CreateDefaultSubobject<UVQPlatformSensorComponent>(
            X < 0.0f ? TEXT("PlatformSensor_Back") : TEXT("PlatformSensor_Front"));
        Sensor->SetupAttachment(LandingGear);
        Sensor->SetRelativeLocation(FVector(X, 0.0f, SensorCentreAboveGear));
        Sensor->SetBoxExtent(SensorExtent, false);
        Sensor->SetCollisionProfileName(TEXT("OverlapAllDynamic"));
    }

    AddThruster(TEXT("Up_0"), FVector(-30.0f, 0.0f, -20.0f), FRotator(0.0f, 0.0f, 0.0f), UpThrustStrength);
    AddThruster(TEXT("Up_1"), FVector(30.0f, 0.0f, -20.0f), FRotator(0.0f, 0.0f, 0.0f), UpThrustStrength);
    AddThruster(TEXT("Down_0"), FVector(0.0f, 0.0f, 20.0f), FRotator(0.0f, 0.0f, 180.0f), DownThrustStrength);
    // The left group pushes towards -X, the right group towards +X.
    AddThruster(TEXT("Left_0"), FVector(60.0f, 0.0f, SideThrusterHeight), FRotator(90.0f, 0.0f, 0.0f),
                SideThrustStrength);
    AddThruster(TEXT("Right_0"), FVector(-60.0f, 0.0f, SideThrusterHeight), FRotator(-90.0f, 0.0f, 0.0f),
                SideThrustStrength);
}

void ABP_UFOVelquin_C::BeginPlay()
{
    Super::BeginPlay();
    AddMaterialsForTeamColors(Hull);
}

void ABP_UFOVelquin_C::AddThruster(const TCHAR* Name, const FVector& Location, const FRotator& Rotation,
                                   float ThrustStrength)
{
    UVQThrusterComponent* Thruster =
        CreateDefaultSubobject<UVQThrusterComponent>(*(FString(TEXT("N_Thruster_")) + Name));
    Thruster->SetupAttachment(CapsuleComponent);
    Thruster->SetRelativeLocation(Location);
    Thruster->SetRelativeRotation(Rotation);
    Thruster->SetThrustStrength(ThrustStrength);
    Thruster->SetFuelConsumptionPerSecond(FuelPerSecondAtFullPower);

    UParticleSystemComponent* Particles =
        CreateDefaultSubobject<UParticleSystemComponent>(*(FString(TEXT("N_ThrustParticles_")) + Name));
    Particles->SetupAttachment(Thruster);
    Particles->bAutoActivate = false;
}
