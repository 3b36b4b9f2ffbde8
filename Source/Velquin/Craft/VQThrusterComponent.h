#pragma once

// A thruster of the craft: pushes the body along its local up axis at its position, and shows its firing
// state (replicated from the server) on its thruster actor and its thrust particles.

#include "CoreMinimal.h"
#include "Craft/VQChildActorComponent.h"
#include "Templates/SubclassOf.h"
#include "VQThrusterComponent.generated.h"

class AVQThrusterTemplate;
class UPrimitiveComponent;

UCLASS()
class UVQThrusterComponent : public UVQChildActorComponent
{
    GENERATED_BODY()

public:
    UVQThrusterComponent();

    void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
    void OnComponentCreated() override;

    // An impulse of Power x ThrustStrength along the local up axis at the thruster's position.
    void FireThruster(UPrimitiveComponent* Body, float Power);

    UFUNCTION(BlueprintCallable)
    AVQThrusterTemplate* GetThrusterActor() const;

    float GetThrustStrength() const { return ThrustStrength; }
    float GetFuelConsumptionPerSecond() const { return FuelConsumptionPerSecond; }
    bool GetDidReceiveFireThrusterThisInputTick() const { return DidReceiveFireThrusterThisInputTick; }
    void SetDidReceiveFireThrusterThisInputTick(bool Value) { DidReceiveFireThrusterThisInputTick = Value; }
    bool GetIsThrusterFiring() const { return IsThrusterFiring; }

    // Server only: the firing flag, shown at once here and by replication on clients.
    void SetIsThrusterFiring(bool Value);

    void SetThrusterClass(TSubclassOf<AVQThrusterTemplate> Class) { ThrusterClass = Class; }
    void SetThrustStrength(float Value) { ThrustStrength = Value; }
    void SetFuelConsumptionPerSecond(float Value) { FuelConsumptionPerSecond = Value; }

protected:
    UFUNCTION()
    void OnRep_IsThrusterFiring();

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    TSubclassOf<AVQThrusterTemplate> ThrusterClass;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float ThrustStrength = 100.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FuelConsumptionPerSecond = 10.0f;

    bool DidReceiveFireThrusterThisInputTick = false;

    UPROPERTY(ReplicatedUsing = OnRep_IsThrusterFiring)
    bool IsThrusterFiring = false;
};
