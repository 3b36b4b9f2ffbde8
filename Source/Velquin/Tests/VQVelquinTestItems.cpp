/*
 * Builds a craft, a wall, a shot and an explosion with fixed collision and sound settings, and
 * notes the damage the craft is asked to take. The craft carries two kinds of gear, one known by
 * its component class and one by its tag, next to a hull that is neither. TakeDamage records each
 * request first and then hands it to the base class, so the log shows what was asked for and not
 * what the base made of it.
 */
#include "VQVelquinTestItems.h"

#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Controller.h"
#include "Craft/VQLandingGearComponent.h"
#include "Engine/DamageEvents.h"
#include "Sound/SoundBase.h"

namespace
{
FString NameOrNone(const UObject* Object)
{
    return Object != nullptr ? Object->GetName() : FString(TEXT("none"));
}
}

AVQVelquinTestCraft::AVQVelquinTestCraft()
{
    CapsuleComponent->SetCapsuleSize(50.0f, 50.0f, false);
    CapsuleComponent->SetSimulatePhysics(true);
    CapsuleComponent->SetEnableGravity(false);

    Hull = CreateDefaultSubobject<UBoxComponent>(TEXT("Hull"));
    Hull->SetupAttachment(CapsuleComponent);
    // The hull reaches X 50, as far as the capsule's radius, but its corners are about 62 from the
    // centre and stick out of the capsule.
    Hull->SetBoxExtent(FVector(50.0f, 30.0f, 20.0f), false);
    Hull->SetCollisionProfileName(TEXT("BlockAllDynamic"));

    Gear = CreateDefaultSubobject<UVQLandingGearComponent>(TEXT("Gear"));
    Gear->SetupAttachment(CapsuleComponent);

    TaggedGear = CreateDefaultSubobject<UBoxComponent>(TEXT("TaggedGear"));
    TaggedGear->SetupAttachment(CapsuleComponent);
    TaggedGear->ComponentTags.Add(FName(TEXT("IsLandingGear")));
}

float AVQVelquinTestCraft::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent,
                                      AController* EventInstigator, AActor* DamageCauser)
{
    DamageLog.Add(FString::Printf(TEXT("%g %s %d %s %s"), DamageAmount,
                                  *NameOrNone(DamageEvent.DamageTypeClass.Get()), DamageEvent.GetTypeID(),
                                  *NameOrNone(EventInstigator), *NameOrNone(DamageCauser)));
    // The cast is valid only for a point event, so the type is checked first. Other events leave
    // the Last fields as the previous point damage set them.
    if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
    {
        const FPointDamageEvent& Point = static_cast<const FPointDamageEvent&>(DamageEvent);
        LastPointDamage = Point.Damage;
        LastShotDirection = Point.ShotDirection;
        LastImpactPoint = Point.HitInfo.ImpactPoint;
    }
    return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

AVQVelquinTestWall::AVQVelquinTestWall()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    Box->SetBoxExtent(FVector(50.0f, 50.0f, 500.0f), false);
    Box->SetCollisionProfileName(TEXT("BlockAll"));
    RootComponent = Box;
}

AVQVelquinTestShot::AVQVelquinTestShot()
{
    Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
    Sphere->SetSphereRadius(5.0f, false);
    Sphere->SetCollisionProfileName(TEXT("NoCollision"));
    RootComponent = Sphere;
}

AVQVelquinTestLoudExplosion::AVQVelquinTestLoudExplosion()
{
    ExplosionSound = CreateDefaultSubobject<USoundBase>(TEXT("Bang"));
    ExplosionSound->Duration = 2.0f;
}
