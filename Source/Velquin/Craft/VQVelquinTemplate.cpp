/*
 * Judges the craft's contacts on the server and turns them into damage. NotifyHit sorts a contact
 * by kind: a projectile deals its own damage, harmless contacts end there, and the rest are
 * measured by speed and, for obstacles, by how many came shortly before. Both damage routes go
 * through TakeDamage with a point damage event. Die settles the match and the player's result
 * before it hands over to the base class.
 */
#include "Craft/VQVelquinTemplate.h"

#include "Craft/VQDamageType.h"
#include "Craft/VQLandingGearComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQBlueprintPhysicsHelper.h"
#include "Foundation/VQNames.h"
#include "GameFramework/Controller.h"
#include "LevelObjects/VQEnemyTemplate.h"
#include "LevelObjects/VQPlatformTemplate.h"
#include "LevelObjects/VQProjectileTemplate.h"
#include "LevelObjects/VQWallTemplate.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"
#include "PhysicsEngine/DestructibleActor.h"

namespace
{
const FName LandingGearTag(TEXT("IsLandingGear"));
constexpr float SlowHitMemorySeconds = 1.0f;
}

AVQVelquinTemplate::AVQVelquinTemplate()
{
    FullHealth = 1.0f;
}

int32 AVQVelquinTemplate::GetTeamNum() const
{
    const AVQPlayerState* State = GetPlayerState<AVQPlayerState>();
    return State != nullptr ? State->TeamNum : -1;
}

// The order of the tests matters. Enemies are tested before in-game pawns, so an enemy that is
// also such a pawn still counts as Enemy. A hit without an actor counts as an obstacle.
AVQVelquinTemplate::EHitKind AVQVelquinTemplate::ClassifyHit(const UPrimitiveComponent* MyComp, const AActor* Other)
{
    if (Other == nullptr)
    {
        return EHitKind::Obstacle;
    }
    if (Other->IsA<ADestructibleActor>())
    {
        return EHitKind::Harmless;
    }
    if (Other->IsA<AVQEnemyTemplate>())
    {
        return EHitKind::Enemy;
    }
    if (Other->IsA<AVQInGamePawnTemplate>())
    {
        return EHitKind::Harmless;
    }
    if (Other->IsA<AVQProjectileTemplate>())
    {
        return EHitKind::Projectile;
    }
    // Gear is known by its component class or by its tag, so a plain mesh with the tag counts too.
    // Gear touching anything but a platform, and any other part touching a platform, end up as
    // Obstacle.
    const bool bGear =
        MyComp != nullptr && (MyComp->IsA<UVQLandingGearComponent>() || MyComp->ComponentHasTag(LandingGearTag));
    if (bGear && Other->IsA<AVQPlatformTemplate>())
    {
        return EHitKind::GearOnPlatform;
    }
    return EHitKind::Obstacle;
}

void AVQVelquinTemplate::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
                                   bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
                                   const FHitResult& Hit)
{
    Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
    // Clients get the base class's handling only; damage is decided on the server.
    if (!HasAuthority())
    {
        return;
    }
    const EHitKind Kind = ClassifyHit(MyComp, Other);
    if (Kind == EHitKind::Harmless)
    {
        return;
    }
    if (Kind == EHitKind::Projectile)
    {
        // The checked cast holds because ClassifyHit answers Projectile only after testing for
        // this class.
        TakeProjectileDamage(*CastChecked<AVQProjectileTemplate>(Other), HitNormal, Hit);
        return;
    }
    // The speed test comes first and cuts the second one short, so a fatal fast hit is not
    // stamped. Slow contacts with enemies, or of gear on a platform, leave no stamp either.
    const bool bFatal =
        IsTooFast(Kind, MyComp, HitLocation) || (Kind == EHitKind::Obstacle && RecordSlowObstacleHit());
    if (bFatal)
    {
        TakeFatalHit(Other, HitNormal, Hit);
    }
}

bool AVQVelquinTemplate::IsTooFast(EHitKind Kind, UPrimitiveComponent* MyComp, const FVector& HitLocation) const
{
    const FVector Velocity = UVQBlueprintPhysicsHelper::GetComponentVelocityAtPoint(MyComp, HitLocation);
    // Gear that is not extended falls through to the wall limit, which counts speed in every
    // direction. For extended gear a fall of 900 has a Z of -900 and stays below any limit of zero
    // or more.
    if (Kind == EHitKind::GearOnPlatform && IsLandingGearExtended)
    {
        // Only a rebound upwards counts against the gear: a landing moves down.
        return Velocity.Z > MaxLandingCollisionImpulseToSurvive;
    }
    // A limit of zero makes a touch with an enemy fatal as soon as the contact point moves at all.
    // The comparison is strict: at a wall limit of 5000, a speed of exactly 5000 survives.
    const float Limit = Kind == EHitKind::Enemy ? 0.0f : MaxWallCollisionImpulseToSurvive;
    return Velocity.Size() > Limit;
}

bool AVQVelquinTemplate::RecordSlowObstacleHit()
{
    const float Now = GetWorld()->GetTimeSeconds();
    // Stamped before the clean-up, so the new hit counts itself; its age is 0 and the loop always
    // stops at it at the latest.
    TimeStampsOfLastWallCollisions.Add(Now);
    int32 Forgotten = 0;
    // Stamps are added in time order, so the expired ones sit at the front and the walk can stop
    // at the first younger one. With stamps 10.0, 10.5 and 10.75 and a hit at 11.0, the first is
    // exactly one second old and goes; three remain, which a maximum of 3 survives. Had the first
    // been 10.25, four would remain and the hit would be fatal.
    while (Forgotten < TimeStampsOfLastWallCollisions.Num() &&
           Now - TimeStampsOfLastWallCollisions[Forgotten] >= SlowHitMemorySeconds)
    {
        ++Forgotten;
    }
    TimeStampsOfLastWallCollisions.RemoveAt(0, Forgotten);
    return TimeStampsOfLastWallCollisions.Num() > MaxWallCollisionsInASecondToSurvive;
}

void AVQVelquinTemplate::TakeProjectileDamage(AVQProjectileTemplate& Projectile, const FVector& HitNormal,
                                              const FHitResult& Hit)
{
    // Stays empty unless the projectile names a class derived from UVQDamageType.
    TSubclassOf<UDamageType> DamageClass;
    UClass* ProjectileDamageClass = Projectile.GetDamageType().GetRaw();
    if (ProjectileDamageClass != nullptr && ProjectileDamageClass->IsChildOf(UVQDamageType::StaticClass()))
    {
        DamageClass = ProjectileDamageClass;
    }
    const float Damage = static_cast<float>(Projectile.GetDamage());
    const FPointDamageEvent Event(Damage, Hit, HitNormal, DamageClass);
    // A projectile without an instigating pawn still deals its damage, with no controller to
    // credit; the projectile itself is passed as the causer.
    const APawn* Shooter = Projectile.GetInstigator<APawn>();
    TakeDamage(Damage, Event, Shooter != nullptr ? Shooter->GetController() : nullptr, &Projectile);
}

void AVQVelquinTemplate::TakeFatalHit(AActor* Other, const FVector& HitNormal, const FHitResult& Hit)
{
    const APawn* OtherPawn = Cast<APawn>(Other);
    // A fatal contact with a pawn is credited to that pawn's controller; a wall or a missing actor
    // gives null.
    AController* Instigator = OtherPawn != nullptr ? OtherPawn->GetController() : nullptr;
    TSubclassOf<UDamageType> DamageClass = StaticLoadClass(
        UDamageType::StaticClass(), this, *GetLoadableDamageTypeClassPath(TEXT("KineticDamageType")));
    // The class is looked up by path at run time, so a failed load falls back to the engine's base
    // damage type and the hit still counts.
    if (DamageClass.Get() == nullptr)
    {
        DamageClass = UDamageType::StaticClass();
    }
    // Exactly what is left: at a health of 0.4 the event and the call both carry 0.4.
    const float Damage = CurrentHealth;
    const FPointDamageEvent Event(Damage, Hit, HitNormal, DamageClass);
    TakeDamage(Damage, Event, Instigator, Other);
}

// Decided by the class of the causing actor, walls first; a null causer gets the general text at
// the end.
FText AVQVelquinTemplate::GetLooseReason(const AActor* DamageCauser)
{
    if (DamageCauser != nullptr && DamageCauser->IsA<AVQWallTemplate>())
    {
        return NSLOCTEXT("", "You crashed", "You crashed");
    }
    if (DamageCauser != nullptr && DamageCauser->IsA<AVQEnemyTemplate>())
    {
        return NSLOCTEXT("", "You were killed", "You were killed");
    }
    return NSLOCTEXT("", "You died", "You died");
}

void AVQVelquinTemplate::Die(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                             AActor* damageCauser)
{
    AVQPlayerController* Player = Cast<AVQPlayerController>(GetController());
    // Null on clients, where no game mode exists; State then stays null as well and the block
    // below is skipped.
    AVQInGameMode* Mode = GetWorld()->GetAuthGameMode<AVQInGameMode>();
    const AVQGameState* State = Mode != nullptr ? Mode->GetGameState<AVQGameState>() : nullptr;
    // Requiring Playing keeps a craft that is destroyed after the match has ended from changing
    // the result. A craft without an AVQPlayerController ends no match.
    if (HasAuthority() && Player != nullptr && State != nullptr &&
        State->GetInGameState() == VQInGameState::Playing)
    {
        Mode->GotoInGameState(VQInGameState::Ended);
        Player->SetInGamePlayerStateToLost(GetLooseReason(damageCauser));
    }
    // Runs in every case, and last, so the controller and the match state above are read before
    // the base class acts on the death.
    Super::Die(damage, damageEvent, eventInstigator, damageCauser);
}
