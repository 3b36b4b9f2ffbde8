#pragma once

// The fixture of the physics tests: a bare game world (fixed 1/60 s frames) with helpers that spawn box
// actors of a given size, profile and simulation.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "PhysicsTestActors.h"
#include "ComponentTestWorld.h"

class FPhysicsTest : public FComponentTestWorld
{
protected:
    struct FBoxSetup
    {
        FVector Location = FVector::ZeroVector;
        FVector Extent = FVector(50.0f, 50.0f, 50.0f);
        FName Profile = UCollisionProfile::BlockAll_ProfileName;
        bool bSimulate = false;
        bool bNotifyHits = false;
        FRotator Rotation = FRotator::ZeroRotator;
    };

    APhysicsBoxActor* SpawnBox(const FBoxSetup& Setup)
    {
        APhysicsBoxActor* Actor =
            World->SpawnActor<APhysicsBoxActor>(APhysicsBoxActor::StaticClass(), Setup.Location, Setup.Rotation);
        Actor->Box->SetBoxExtent(Setup.Extent);
        Actor->Box->SetCollisionProfileName(Setup.Profile);
        Actor->Box->SetNotifyRigidBodyCollision(Setup.bNotifyHits);
        Actor->Box->SetSimulatePhysics(Setup.bSimulate);
        return Actor;
    }

    // A static floor whose top is at Z = 0.
    APhysicsBoxActor* SpawnFloor(bool bNotifyHits = false)
    {
        FBoxSetup Floor;
        Floor.Location = FVector(0.0f, 0.0f, -50.0f);
        Floor.Extent = FVector(2000.0f, 50.0f, 50.0f);
        Floor.bNotifyHits = bNotifyHits;
        return SpawnBox(Floor);
    }

    // A box of the given profile attached under Parent's root at Offset, registered.
    UBoxComponent* AttachBox(AActor* Parent, const FVector& Offset, const FVector& Extent, FName Profile)
    {
        UBoxComponent* Child = NewObject<UBoxComponent>(Parent);
        Child->SetBoxExtent(Extent, false);
        Child->SetCollisionProfileName(Profile);
        Child->SetRelativeLocation(Offset);
        Child->AttachToComponent(Parent->GetRootComponent(), FAttachmentTransformRules::KeepRelativeTransform);
        Child->RegisterComponent();
        return Child;
    }
};
