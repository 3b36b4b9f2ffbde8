/*
 * Turns engine notifications into lists that a test can read after the event. The box actor
 * overrides the actor-level notifications, while the recorder's handlers match the component and
 * projectile events they can be bound to. Entries are appended in the order of arrival and are not
 * removed here, so counts cover the object's whole life.
 */
#include "PhysicsTestActors.h"

#include "Engine/CollisionProfile.h"
#include "Engine/World.h"

APhysicsBoxActor::APhysicsBoxActor()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    // The false skips the overlap update, which has no use while the object is still being
    // constructed.
    Box->SetBoxExtent(FVector(50.0f, 50.0f, 50.0f), false);
    Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
    SetRootComponent(Box);
}

void APhysicsBoxActor::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp,
                                 bool bSelfMoved, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
                                 const FHitResult& Hit)
{
    Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
    // The hit is stored before the destroying below, so the record is complete even when this hit
    // ends one or both actors.
    Hits.Add({MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit,
              GetWorld()->GetFrameCount()});
    if (bDestroyOtherOnHit && Other != nullptr)
    {
        Other->Destroy();
    }
    // Both flags may be set; the other actor then goes first and this one last.
    if (bDestroySelfOnHit)
    {
        Destroy();
    }
}

void APhysicsBoxActor::NotifyActorBeginOverlap(AActor* OtherActor)
{
    Super::NotifyActorBeginOverlap(OtherActor);
    BeginOverlaps.Add(OtherActor);
}

void APhysicsBoxActor::NotifyActorEndOverlap(AActor* OtherActor)
{
    Super::NotifyActorEndOverlap(OtherActor);
    EndOverlaps.Add(OtherActor);
}

void UPhysicsEventRecorder::OnBeginOverlap(UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, int32, bool,
                                           const FHitResult&)
{
    Begins.Add(OtherComp);
}

void UPhysicsEventRecorder::OnEndOverlap(UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, int32)
{
    Ends.Add(OtherComp);
}

void UPhysicsEventRecorder::OnHit(UPrimitiveComponent*, AActor*, UPrimitiveComponent* OtherComp, FVector,
                                  const FHitResult&)
{
    HitOthers.Add(OtherComp);
}

void UPhysicsEventRecorder::OnProjectileBounce(const FHitResult&, const FVector& ImpactVelocity)
{
    BounceVelocities.Add(ImpactVelocity);
}

void UPhysicsEventRecorder::OnProjectileStop(const FHitResult& ImpactResult)
{
    StoppedBy.Add(ImpactResult.GetActor());
}
