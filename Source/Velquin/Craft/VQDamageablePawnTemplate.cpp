/*
 * Carries a hit from TakeDamage through health and the health bar to the damage events and, at
 * zero health, to Die. The server changes CurrentHealth and redraws its own bar, while clients
 * redraw theirs when the replicated value arrives. Die spawns the explosion, raises the death
 * event, multicasts the chunks and destroys the pawn, in that order. Tick keeps storing the body's
 * velocities so that the chunks can fly on with them.
 */
#include "Craft/VQDamageablePawnTemplate.h"

#include "Components/CapsuleComponent.h"
#include "Components/DestructibleComponent.h"
#include "Components/MaterialBillboardComponent.h"
#include "Craft/VQExplosionEffect.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/SpringArmComponent.h"
#include "Materials/Material.h"
#include "PhysicsEngine/DestructibleActor.h"
#include "UObject/CoreNet.h"

namespace
{
constexpr float HealthBarBaseSize = 32.0f;
constexpr float HealthBarArmMargin = 10.0f;
constexpr float HealthBarThicknessPerRadius = 0.02f;
constexpr float HighHealthShare = 0.666f;
constexpr float MediumHealthShare = 0.333f;
constexpr float ChunkDamageScale = 1000.0f;
constexpr float ChunkDamageRadius = 1000.0f;
}

AVQDamageablePawnTemplate::AVQDamageablePawnTemplate()
{
    // Without ticking, the stored velocities would stay zero and the chunks would start at rest.
    PrimaryActorTick.bCanEverTick = true;
    bCanBeDamaged = true;

    HealthBarSpringArmComponent = CreateDefaultSubobject<USpringArmComponent>(TEXT("HealthBarSpringArm"));
    HealthBarSpringArmComponent->SetupAttachment(RootComponent);
    HealthBarBillboardComponent = CreateDefaultSubobject<UMaterialBillboardComponent>(TEXT("HealthBarBillboard"));
    HealthBarBillboardComponent->SetupAttachment(HealthBarSpringArmComponent);

    // Looked up by every construction, quietly (a missing material leaves its range without one): a material
    // kept from an earlier construction may have been freed since.
    const auto FindMaterial = [](const TCHAR* Reference)
    { return LoadObject<UMaterial>(nullptr, Reference, nullptr, LOAD_NoWarn | LOAD_Quiet); };
    HealthBarHighMaterial = FindMaterial(TEXT("Material'/Game/Materials/UI/M_HealthBar_Green.M_HealthBar_Green'"));
    HealthBarMediumMaterial = FindMaterial(TEXT("Material'/Game/Materials/UI/M_HealthBar_Yellow.M_HealthBar_Yellow'"));
    HealthBarLowMaterial = FindMaterial(TEXT("Material'/Game/Materials/UI/M_HealthBar_Red.M_HealthBar_Red'"));
}

void AVQDamageablePawnTemplate::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQDamageablePawnTemplate, FullHealth);
    DOREPLIFETIME(AVQDamageablePawnTemplate, CurrentHealth);
}

void AVQDamageablePawnTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    // FullHealth must have its value by now: at its default of zero the pawn starts with no health
    // and TakeDamage turns every hit away.
    CurrentHealth = FullHealth;
    InitHealthBar();
}

void AVQDamageablePawnTemplate::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // A root that is no primitive has no physics velocity, so the stored values stay as they are.
    if (const UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent()))
    {
        LinearVelocityLastTick = Body->GetPhysicsLinearVelocity();
        AngularVelocityLastTick = Body->GetPhysicsAngularVelocity();
    }
}

void AVQDamageablePawnTemplate::InitHealthBar()
{
    // Without the collision test the arm keeps its length when something is in the way; without
    // the inherited axes it keeps its direction while the body turns.
    HealthBarSpringArmComponent->bDoCollisionTest = false;
    HealthBarSpringArmComponent->bInheritPitch = false;
    HealthBarSpringArmComponent->bInheritYaw = false;
    HealthBarSpringArmComponent->bInheritRoll = false;
    HealthBarSpringArmComponent->SetRelativeRotation(FRotator(0.0f, 90.0f, 0.0f));
    // The bar sits in front of the body, towards the viewer.
    if (const UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent()))
    {
        // Bounds.Origin is a world position: a radius of 100 centred at Y = 20 gives 100 + 20 + 10
        // = 130. It is measured once, so a later change of size is not followed.
        HealthBarSpringArmComponent->TargetArmLength =
            Body->Bounds.SphereRadius + Body->Bounds.Origin.Y + HealthBarArmMargin;
    }
    // An element already there is reused, since UpdateHealthBar changes only element 0.
    if (HealthBarBillboardComponent->Elements.IsEmpty())
    {
        HealthBarBillboardComponent->AddElement(HealthBarHighMaterial, nullptr, false, HealthBarBaseSize,
                                                HealthBarBaseSize, nullptr);
    }
    else
    {
        HealthBarBillboardComponent->SetMaterial(0, HealthBarHighMaterial);
    }
    // The bar stays hidden until the first UpdateHealthBar, so an unhurt pawn shows none at the
    // start.
    HealthBarBillboardComponent->SetVisibility(false);
}

void AVQDamageablePawnTemplate::UpdateHealthBar()
{
    if (!IsHealthBarEverVisible || HealthBarBillboardComponent->Elements.IsEmpty())
    {
        return;
    }
    FMaterialSpriteElement& Element = HealthBarBillboardComponent->Elements[0];
    if (const UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent()))
    {
        // Y is the length and shrinks with health: 50 of 100 on a box extent of 80 gives 40. X is
        // the thickness, 2 for a radius of 100.
        Element.BaseSizeY = CurrentHealth / FullHealth * Body->Bounds.BoxExtent.X;
        Element.BaseSizeX = Body->Bounds.SphereRadius * HealthBarThicknessPerRadius;
    }
    // Both limits are strict shares of full health: of 100, 67 is high, 66 and 34 are medium, 33
    // is low.
    UMaterial* Material = CurrentHealth > FullHealth * HighHealthShare     ? HealthBarHighMaterial
                          : CurrentHealth > FullHealth * MediumHealthShare ? HealthBarMediumMaterial
                                                                           : HealthBarLowMaterial;
    if (Element.Material != Material)
    {
        Element.Material = Material;
    }
    // Hiding and showing again rebuilds the bar with its new sizes.
    HealthBarBillboardComponent->SetVisibility(false);
    HealthBarBillboardComponent->SetVisibility(true);
}

// The engine calls this on clients when the value arrives, not on the server, which is why
// TakeDamage updates the bar itself.
void AVQDamageablePawnTemplate::OnRep_CurrentHealth()
{
    UpdateHealthBar();
}

float AVQDamageablePawnTemplate::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent,
                                            AController* EventInstigator, AActor* DamageCauser)
{
    // The health test keeps Die from running twice and also stops further damage to a pawn that
    // can't be destroyed once it is at zero or below. A refused hit returns 0 and raises no event.
    if (!HasAuthority() || CurrentHealth <= 0.0f || !bCanBeDamaged ||
        !ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser))
    {
        return 0.0f;
    }
    // The returned amount is not used: health falls by DamageAmount as it was passed in.
    Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
    // Only the damage type goes on to the events: point and radial details stay here.
    const FDamageEvent PlainEvent(DamageEvent.DamageTypeClass);
    // An accepted amount that isn't positive changes no health and makes no noise, but still
    // reaches the events below.
    if (DamageAmount > 0.0f)
    {
        CurrentHealth -= DamageAmount;
        // A hit of 50 on 30 health leaves -20: the pawn dies, or with CanBeDestroyed off lives on
        // at -20. The return value is 50 either way, not the 30 that were left.
        if (CurrentHealth > 0.0f || !CanBeDestroyed)
        {
            UpdateHealthBar();
        }
        else
        {
            HealthBarBillboardComponent->SetVisibility(false);
            // Die gets the full event, not the plain one, because it reads the hit place from
            // point and radial damage.
            Die(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
        }
        // Also runs after Die: Destroy marks the pawn, but the object stays in memory until
        // garbage collection, so its members can still be used here.
        APawn* NoiseInstigator = EventInstigator != nullptr ? EventInstigator->GetPawn() : this;
        MakeNoise(1.0f, NoiseInstigator);
    }
    Server_HasTakenDamage(DamageAmount, PlainEvent, EventInstigator, DamageCauser);
    Client_CallHasTakenDamage(DamageAmount, PlainEvent, EventInstigator, DamageCauser);
    return DamageAmount;
}

void AVQDamageablePawnTemplate::Die(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                                    AActor* damageCauser)
{
    const FDamageEvent PlainEvent(damageEvent.DamageTypeClass);
    if (ExplosionClass.Get() != nullptr)
    {
        const FRotator Rotation = GetRootComponent()->GetComponentRotation();
        const FVector Location = GetRootComponent()->GetComponentLocation();
        // Deferred, so that the explosion's scale is passed in before its construction finishes
        // and play begins for it.
        AActor* Spawned = GetWorld()->SpawnActorDeferred<AActor>(ExplosionClass, FTransform(Rotation, Location));
        if (AVQExplosionEffect* Explosion = Cast<AVQExplosionEffect>(Spawned))
        {
            Explosion->FinishSpawning(FTransform(Rotation, Location, ExplosionScale));
        }
    }
    // Raised while the pawn still exists, so an override can read its state.
    Server_HasDied(damage, PlainEvent, eventInstigator, damageCauser);

    FHitResult Hit;
    FVector ImpulseDir = FVector::ZeroVector;
    // Other damage events skip this, and the impact point and direction sent below stay zero.
    if (damageEvent.IsOfType(FPointDamageEvent::ClassID) || damageEvent.IsOfType(FRadialDamageEvent::ClassID))
    {
        damageEvent.GetBestHitInfo(this, damageCauser, Hit, ImpulseDir);
    }
    // Must come before Destroy: the multicast is sent through this pawn, and its receivers read
    // the pawn's position and stored velocities.
    Client_SpawnDestructedChunks(damage, Hit.ImpactPoint, ImpulseDir, eventInstigator, damageCauser);
    Destroy();
}

void AVQDamageablePawnTemplate::Client_SpawnDestructedChunks_Implementation(float damage, FVector impactPoint,
                                                                            FVector, AController*, AActor*)
{
    // Without a destructible mesh there are no chunks; the explosion and the death event don't
    // depend on it.
    if (DestructibleBody == nullptr)
    {
        return;
    }
    FActorSpawnParameters Parameters;
    Parameters.Owner = this;
    // The chunks appear where the pawn still stands, so a spawn that gives way to collisions could
    // fail or be moved.
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    ADestructibleActor* Chunks = GetWorld()->SpawnActor<ADestructibleActor>(
        GetRootComponent()->GetComponentLocation(), GetRootComponent()->GetComponentRotation(), Parameters);
    if (Chunks == nullptr)
    {
        return;
    }
    UDestructibleComponent* Destructible = Chunks->GetDestructibleComponent();
    Destructible->SetCollisionProfileName(TEXT("VelquinExtension"));
    // The mesh comes first, because physics and the velocities below need a body to act on.
    Destructible->SetDestructibleMesh(DestructibleBody);
    Destructible->SetSimulatePhysics(true);
    Destructible->SetEnableGravity(true);
    // The values of the last tick are used because the fatal impact may already have changed the
    // body's current velocity.
    Destructible->SetPhysicsLinearVelocity(LinearVelocityLastTick);
    Destructible->SetPhysicsAngularVelocity(AngularVelocityLastTick);
    // Damage of 20 becomes 20000, both as base damage and as impulse, within 1000 units of the
    // impact point and weaker with distance.
    Destructible->ApplyRadiusDamage(damage * ChunkDamageScale, impactPoint, ChunkDamageRadius,
                                    damage * ChunkDamageScale, false);
    // A lifetime of 0 would set no timer, and the chunks would stay.
    Chunks->SetLifeSpan(DestructedChunksLifetime);
}

void AVQDamageablePawnTemplate::Server_HasTakenDamage_Implementation(float, const FDamageEvent&, AController*, AActor*)
{
}

// Runs on the owning client and raises the event there, so scripts override the event and leave
// the remote call alone.
void AVQDamageablePawnTemplate::Client_CallHasTakenDamage_Implementation(float damage, const FDamageEvent& damageEvent,
                                                                         AController* eventInstigator,
                                                                         AActor* damageCauser)
{
    Client_HasTakenDamage(damage, damageEvent, eventInstigator, damageCauser);
}

void AVQDamageablePawnTemplate::Client_HasTakenDamage_Implementation(float, const FDamageEvent&, AController*, AActor*)
{
}

void AVQDamageablePawnTemplate::Server_HasHealedDamage_Implementation(float)
{
}

// Takes the same two steps as a damage taken: the remote call arrives, then the local event is
// raised.
void AVQDamageablePawnTemplate::Client_CallHasHealedDamage_Implementation(float healedAmount)
{
    Client_HasHealedDamage(healedAmount);
}

void AVQDamageablePawnTemplate::Client_HasHealedDamage_Implementation(float)
{
}

// Empty by default; Die goes on to the chunks and Destroy whatever an override does here.
void AVQDamageablePawnTemplate::Server_HasDied_Implementation(float, const FDamageEvent&, AController*, AActor*)
{
}
