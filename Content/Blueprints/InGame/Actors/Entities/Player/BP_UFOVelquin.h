#pragma once

// The default craft: a hull box (its blocking shape) on a capsule body, landing gear below, two up thrusters
// and one down thruster about the centre, and one side thruster per side above the centre, so that side thrust
// also turns the craft. Each thruster shows its thrust particles while it fires.

#include "CoreMinimal.h"
#include "Craft/VQVelquinTemplate.h"
#include "BP_UFOVelquin.generated.h"

class UBoxComponent;
class UParticleSystemComponent;
class UVQLandingGearComponent;
class UVQThrusterComponent;

UCLASS(meta = (ContentPackage = "/Game/Blueprints/InGame/Actors/Entities/Player/BP_UFOVelquin"))
class ABP_UFOVelquin_C : public AVQVelquinTemplate
{
    GENERATED_BODY()

public:
    ABP_UFOVelquin_C();

    void BeginPlay() override;

    UBoxComponent* GetHull() const { return Hull; }
    UVQLandingGearComponent* GetLandingGear() const { return LandingGear; }

protected:
    UPROPERTY()
    UBoxComponent* Hull = nullptr;

    UPROPERTY()
    UVQLandingGearComponent* LandingGear = nullptr;

private:
    // Adds the thruster "N_Thruster_<Name>" with its particles "N_ThrustParticles_<Name>".
    void AddThruster(const TCHAR* Name, const FVector& Location, const FRotator& Rotation, float ThrustStrength);
};
