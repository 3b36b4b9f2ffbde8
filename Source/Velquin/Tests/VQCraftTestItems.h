#pragma once

// Test classes of the craft layers: an in-game pawn with a hull mesh whose materials show the team colour, a
// damageable pawn that notes its damage events, an explosion, and thrusters with their actors and particles.

#include "CoreMinimal.h"
#include "Craft/VQDamageablePawnTemplate.h"
#include "Craft/VQExplosionEffect.h"
#include "Craft/VQFuelUsingPawnTemplate.h"
#include "Craft/VQInGamePawnTemplate.h"
#include "Craft/VQLandablePawnTemplate.h"
#include "Craft/VQMovablePawnTemplate.h"
#include "Craft/VQThrusterComponent.h"
#include "Craft/VQThrusterTemplate.h"
#include "VQCraftTestItems.generated.h"

class UCapsuleComponent;
class UVQLandingGearComponent;
class UParticleSystemComponent;
class UStaticMeshComponent;

// An in-game pawn with a hull attached to its capsule; the test colours the hull's materials on demand.
UCLASS()
class AVQCraftTestInGamePawn : public AVQInGamePawnTemplate
{
    GENERATED_BODY()

public:
    AVQCraftTestInGamePawn();

    UStaticMeshComponent* GetHull() const { return Hull; }

    void ColourHull();
    bool IsPlaying() const { return IsInGameModeSetToPlaying(); }

protected:
    UPROPERTY()
    UStaticMeshComponent* Hull = nullptr;
};

// A damageable pawn of full health 1 with a capsule body; notes every damage event it raises, by machine role.
UCLASS()
class AVQCraftTestDamageablePawn : public AVQDamageablePawnTemplate
{
    GENERATED_BODY()

public:
    AVQCraftTestDamageablePawn();

    void RefreshHealthBar() { UpdateHealthBar(); }
    void SetDestructibleBody(UDestructibleMesh* Mesh) { DestructibleBody = Mesh; }

    // "server taken <amount> <event type id>", "client taken <amount>", "server died <amount>".
    TArray<FString> EventLog;

protected:
    void Server_HasTakenDamage_Implementation(float damage, const FDamageEvent& damageEvent,
                                              AController* eventInstigator, AActor* damageCauser) override;
    void Client_HasTakenDamage_Implementation(float damage, const FDamageEvent& damageEvent,
                                              AController* eventInstigator, AActor* damageCauser) override;
    void Server_HasDied_Implementation(float damage, const FDamageEvent& damageEvent, AController* eventInstigator,
                                       AActor* damageCauser) override;
};

// A concrete explosion.
UCLASS()
class AVQCraftTestExplosion : public AVQExplosionEffect
{
    GENERATED_BODY()
};

// A thruster actor with a scene root that counts its firing events.
UCLASS()
class AVQCraftTestThruster : public AVQThrusterTemplate
{
    GENERATED_BODY()

public:
    AVQCraftTestThruster();

    int32 Started = 0;
    int32 Stopped = 0;

protected:
    void FiringThrusterStarted_Implementation() override { ++Started; }
    void FiringThrusterStopped_Implementation() override { ++Stopped; }
};

// A thruster whose class is set before it is created, as content does.
UCLASS()
class UVQCraftTestThrusterComponent : public UVQThrusterComponent
{
    GENERATED_BODY()

public:
    UVQCraftTestThrusterComponent();
};

// A replicated body with one thruster below its centre, pitched down by 90 degrees so that it pushes along +X, and
// particles under the thruster: two directly attached with the prefix (one in lower case), one without the
// prefix, and one with the prefix below another child.
UCLASS()
class AVQCraftTestThrusterHolder : public AActor
{
    GENERATED_BODY()

public:
    AVQCraftTestThrusterHolder();

    UPROPERTY()
    UCapsuleComponent* Body = nullptr;

    UPROPERTY()
    UVQCraftTestThrusterComponent* Thruster = nullptr;

    UPROPERTY()
    TArray<UParticleSystemComponent*> Particles;
};

// A child-actor component whose class the test chooses.
UCLASS()
class UVQCraftTestChildActorComponent : public UVQChildActorComponent
{
    GENERATED_BODY()

public:
    void SetChildActorClass(UClass* Class) { ChildActorClass = Class; }
};

// An actor with a child-actor component; the class the component spawns is chosen before it is created.
UCLASS()
class AVQCraftTestChildActorHolder : public AActor
{
    GENERATED_BODY()

public:
    AVQCraftTestChildActorHolder();

    // The classes the components of the next holders spawn, one each in spawn order; none once used up.
    static TArray<UClass*> NextChildClasses;

    UPROPERTY()
    UVQCraftTestChildActorComponent* Holder = nullptr;
};

// A second holder class, to spawn below the first.
UCLASS()
class AVQCraftTestOtherChildActorHolder : public AVQCraftTestChildActorHolder
{
    GENERATED_BODY()
};

// A movable pawn of a capsule body without gravity and six thrusters at its centre: two up (one named in lower
// case), one down, one left, one right, and one whose name lacks the up prefix's underscore. Notes its input
// ticks: "start", "apply <up> <down> <left> <right>" (the four powers of one application) and "end".
UCLASS()
class AVQCraftTestMovablePawn : public AVQMovablePawnTemplate
{
    GENERATED_BODY()

public:
    AVQCraftTestMovablePawn();

    void StartInputTick_Implementation() override;
    void EndInputTick_Implementation() override;
    void PlayerRequestApplyUpwardsThrusters(float power) override;
    void PlayerRequestApplyDownwardsThrusters(float power) override;
    void PlayerRequestApplyLeftwardsThrusters(float power) override;
    void PlayerRequestApplyRightwardsThrusters(float power) override;

    UVQThrusterComponent* FindThruster(const TCHAR* Name) const;

    TArray<FString> InputLog;

private:
    FString PendingApply;
};

// A fuel-using pawn with a tank of 250 and three up thrusters that burn 10, 30 and 0 per unit of power.
UCLASS()
class AVQCraftTestFuelPawn : public AVQFuelUsingPawnTemplate
{
    GENERATED_BODY()

public:
    AVQCraftTestFuelPawn();

    void SetRemainingFuel(float Value) { RemainingFuel = Value; }

    // The names of the thrusters that fired since the last call.
    FString TakeFired();
};

// A landable pawn without gravity and fuel use, with one landing gear and one thruster per side at its centre;
// notes which sides fired and which gear states the pawn's landing-gear listener heard.
UCLASS()
class AVQCraftTestLandablePawn : public AVQLandablePawnTemplate
{
    GENERATED_BODY()

public:
    AVQCraftTestLandablePawn();

    void SetBlockSidesWithGearOut(bool Value) { DisableLeftwardsAndRightwardsThrustersWhenLandingGearIsExtended = Value; }
    void SetLevelWithGearOut(bool Value) { RotateInUprightDirectionWhenLandingGearIsExtended = Value; }

    void ApplyLeftwardsThrusters_Implementation(float power) override;
    void ApplyRightwardsThrusters_Implementation(float power) override;
    void ApplyUpwardsThrusters_Implementation(float power) override;

    UFUNCTION()
    void HeardIsLandedChanged(UVQLandingGearComponent* LandingGear, bool bIsLanded);

    UPROPERTY()
    UVQLandingGearComponent* Gear = nullptr;

    // "left <power>", "right <power>", "up <power>", "landed <bool>".
    TArray<FString> Log;
};
