#pragma once

// Actors and listeners of the physics tests: a box actor that records the hits and overlaps it is told of,
// and a listener for the component events.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "PhysicsTestActors.generated.h"

// One NotifyHit as the actor received it.
struct FRecordedHit
{
    UPrimitiveComponent* MyComp = nullptr;
    AActor* Other = nullptr;
    UPrimitiveComponent* OtherComp = nullptr;
    bool bSelfMoved = false;
    FVector HitLocation = FVector::ZeroVector;
    FVector HitNormal = FVector::ZeroVector;
    FVector NormalImpulse = FVector::ZeroVector;
    FHitResult Hit;
    uint64 Frame = 0;
};

// A box actor (root: a 50 cm half-size box, "BlockAll") that records its hits and actor overlaps.
UCLASS()
class APhysicsBoxActor : public AActor
{
    GENERATED_BODY()

public:
    APhysicsBoxActor();

    void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                   FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;
    void NotifyActorBeginOverlap(AActor* OtherActor) override;
    void NotifyActorEndOverlap(AActor* OtherActor) override;

    UPROPERTY()
    UBoxComponent* Box = nullptr;

    TArray<FRecordedHit> Hits;
    TArray<AActor*> BeginOverlaps;
    TArray<AActor*> EndOverlaps;
    // A hit destroys the other actor, or this one.
    bool bDestroyOtherOnHit = false;
    bool bDestroySelfOnHit = false;
};

// Counts the component events it is bound to.
UCLASS()
class UPhysicsEventRecorder : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void OnBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    void OnEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                      int32 OtherBodyIndex);
    UFUNCTION()
    void OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
               FVector NormalImpulse, const FHitResult& Hit);

    UFUNCTION()
    void OnProjectileBounce(const FHitResult& ImpactResult, const FVector& ImpactVelocity);
    UFUNCTION()
    void OnProjectileStop(const FHitResult& ImpactResult);

    TArray<UPrimitiveComponent*> Begins;
    TArray<UPrimitiveComponent*> Ends;
    TArray<UPrimitiveComponent*> HitOthers;
    TArray<FVector> BounceVelocities;
    TArray<AActor*> StoppedBy;
};
