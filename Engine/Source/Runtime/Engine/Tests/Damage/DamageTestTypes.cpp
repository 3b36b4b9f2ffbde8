/*
 * Gives the damage tests actors whose damage hooks append to one list, Calls, so that a test can
 * check which hooks ran, in what order and with which values. The native overrides and the
 * delegate handlers both write through Record. The handlers are bound in BeginPlay, so a victim
 * that has not begun play logs the native side alone. Tests read the list back with HookNames and
 * CallOf. The other classes supply a blast target with collision, an obstacle, an actor that deals
 * damage while it ends play and an instigating controller.
 */
#include "DamageTestTypes.h"

#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"

#include <gtest/gtest.h>

UDamageTestDamageType::UDamageTestDamageType()
{
    // Differs from the 800 that the impulse tests expect without a damage type, so the resulting
    // speed shows which type was used.
    DamageImpulse = 1500.0f;
}

ADamageTestVictim::ADamageTestVictim()
{
    bCanBeDamaged = true;
}

void ADamageTestVictim::BeginPlay()
{
    Super::BeginPlay();
    // AddDynamic binds by function name, so the handlers must stay UFUNCTIONs whose parameters
    // match the delegate's signature.
    OnTakeAnyDamage.AddDynamic(this, &ADamageTestVictim::HandleAnyDamage);
    OnTakePointDamage.AddDynamic(this, &ADamageTestVictim::HandlePointDamage);
    OnTakeRadialDamage.AddDynamic(this, &ADamageTestVictim::HandleRadialDamage);
}

std::vector<std::string> ADamageTestVictim::HookNames() const
{
    std::vector<std::string> Names;
    for (const FDamageHookCall& Call : Calls)
    {
        Names.push_back(Call.Hook);
    }
    return Names;
}

// The reference points into Calls: a later Record may reallocate the vector and clear() empties
// it, so read the fields at once or copy the record.
const FDamageHookCall& ADamageTestVictim::CallOf(const std::string& Hook) const
{
    // Searches from the back so that the newest call wins when a hook ran more than once.
    for (auto It = Calls.rbegin(); It != Calls.rend(); ++It)
    {
        if (It->Hook == Hook)
        {
            return *It;
        }
    }
    // ADD_FAILURE does not leave the function, so a valid reference is still needed; the static
    // record outlives the call and holds zero damage and null pointers.
    ADD_FAILURE() << "no call of " << Hook;
    static const FDamageHookCall None;
    return None;
}

void ADamageTestVictim::Record(const char* Hook, float Damage, const UDamageType* DamageType,
                               AController* InstigatedBy, AActor* DamageCauser, UPrimitiveComponent* HitComponent,
                               const FVector& Location)
{
    // Values are matched by position, so a change to the field order of FDamageHookCall must be
    // repeated here.
    Calls.push_back({Hook, Damage, DamageType, InstigatedBy, DamageCauser, HitComponent, Location});
}

float ADamageTestVictim::InternalTakePointDamage(float Damage, const FPointDamageEvent& PointDamageEvent,
                                                 AController* EventInstigator, AActor* DamageCauser)
{
    // The log gets what the engine's version returned, even when the caller gets the override:
    // with 10 from Super and an override of 3, the record says 10 and the method returns 3.
    const float Given = Super::InternalTakePointDamage(Damage, PointDamageEvent, EventInstigator, DamageCauser);
    Record("InternalPoint", Given, nullptr, EventInstigator, DamageCauser);
    return bOverrideInternalDamage ? InternalDamageOverride : Given;
}

float ADamageTestVictim::InternalTakeRadialDamage(float Damage, const FRadialDamageEvent& RadialDamageEvent,
                                                  AController* EventInstigator, AActor* DamageCauser)
{
    const float Given = Super::InternalTakeRadialDamage(Damage, RadialDamageEvent, EventInstigator, DamageCauser);
    Record("InternalRadial", Given, nullptr, EventInstigator, DamageCauser);
    return bOverrideInternalDamage ? InternalDamageOverride : Given;
}

void ADamageTestVictim::ReceivePointDamage_Implementation(float Damage, const UDamageType* DamageType,
                                                          FVector HitLocation, FVector, UPrimitiveComponent* HitComponent,
                                                          FName, FVector, AController* InstigatedBy,
                                                          AActor* DamageCauser, const FHitResult&)
{
    Record("ReceivePoint", Damage, DamageType, InstigatedBy, DamageCauser, HitComponent, HitLocation);
    // Recorded before Destroy, so the call is in the list even though the actor goes away while
    // its damage is still being dealt.
    if (bDestroyOnPointDamage)
    {
        Destroy();
    }
}

void ADamageTestVictim::ReceiveRadialDamage_Implementation(float DamageReceived, const UDamageType* DamageType,
                                                           FVector Origin, const FHitResult& HitInfo,
                                                           AController* InstigatedBy, AActor* DamageCauser)
{
    // Location holds the origin of the blast here, not the point where the body was hit.
    Record("ReceiveRadial", DamageReceived, DamageType, InstigatedBy, DamageCauser, HitInfo.GetComponent(), Origin);
}

void ADamageTestVictim::ReceiveAnyDamage_Implementation(float Damage, const UDamageType* DamageType,
                                                        AController* InstigatedBy, AActor* DamageCauser)
{
    Record("ReceiveAny", Damage, DamageType, InstigatedBy, DamageCauser);
}

void ADamageTestVictim::HandleAnyDamage(AActor*, float Damage, const UDamageType* DamageType,
                                        AController* InstigatedBy, AActor* DamageCauser)
{
    Record("OnTakeAny", Damage, DamageType, InstigatedBy, DamageCauser);
}

void ADamageTestVictim::HandlePointDamage(AActor*, float Damage, AController* InstigatedBy, FVector HitLocation,
                                          UPrimitiveComponent* FHitComponent, FName, FVector,
                                          const UDamageType* DamageType, AActor* DamageCauser)
{
    Record("OnTakePoint", Damage, DamageType, InstigatedBy, DamageCauser, FHitComponent, HitLocation);
}

void ADamageTestVictim::HandleRadialDamage(AActor*, float Damage, const UDamageType* DamageType, FVector Origin,
                                           const FHitResult& HitInfo, AController* InstigatedBy,
                                           AActor* DamageCauser)
{
    Record("OnTakeRadial", Damage, DamageType, InstigatedBy, DamageCauser, HitInfo.GetComponent(), Origin);
}

ADamageTestBody::ADamageTestBody()
{
    Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
    // The radial tests count on this radius: a body centred 200 units from the blast is reached at
    // 150.
    Sphere->SetSphereRadius(50.0f);
    Sphere->SetCollisionProfileName(TEXT("PhysicsActor"));
    SetRootComponent(Sphere);
}

ADamageTestWall::ADamageTestWall()
{
    UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    // Extents are half sizes, so the wall is 40 units thick, 400 wide and 800 high around its
    // location.
    Box->SetBoxExtent(FVector(20.0f, 200.0f, 400.0f));
    Box->SetCollisionProfileName(TEXT("BlockAll"));
    SetRootComponent(Box);
}

void ADamageTestEndPlayAttacker::EndPlay(EEndPlayReason::Type EndPlayReason)
{
    if (Target != nullptr)
    {
        // Done before Super::EndPlay, so the damage is dealt before the base class ends this
        // actor's play. Without a target the result keeps its initial -1, which differs from a
        // target that took 0.
        DamageTakenAtEndPlay = Target->TakeDamage(10.0f, FDamageEvent(), nullptr, this);
    }
    Super::EndPlay(EndPlayReason);
}

ADamageTestController::ADamageTestController() = default;

void ADamageTestController::InstigatedAnyDamage(float Damage, const UDamageType* DamageType, AActor* DamagedActor,
                                                AActor* DamageCauser)
{
    Super::InstigatedAnyDamage(Damage, DamageType, DamagedActor, DamageCauser);
    // The count grows with each report, while the two fields below keep just the latest one.
    ++InstigatedCount;
    LastInstigatedDamage = Damage;
    LastDamagedActor = DamagedActor;
}
