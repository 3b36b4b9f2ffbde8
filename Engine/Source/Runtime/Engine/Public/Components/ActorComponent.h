#pragma once

// UActorComponent: a part of an actor with its own life cycle: registered with the world (OnRegister /
// OnUnregister), initialised, begun and ended with play, ticked, activated and destroyed.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Templates/Casts.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

UCLASS(Abstract, BlueprintType)
class UActorComponent : public UObject
{
    GENERATED_BODY()

public:
    UActorComponent();
    explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

    // ---- Owner and world ----

    // The actor among the outers (null for a component made outside an actor).
    AActor* GetOwner() const;
    template <class T>
    T* GetOwner() const
    {
        return Cast<T>(GetOwner());
    }
    // The world of registration, else the owner's.
    UWorld* GetWorld() const override;

    // ---- Registration ----

    // Registers with the owner's world (OnRegister). When the owner is initialised or has begun play, the
    // component is initialised and begins play at once.
    void RegisterComponent();
    void RegisterComponentWithWorld(UWorld* InWorld);
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }
    // Registered by AActor::RegisterAllComponents.
    UPROPERTY()
    uint8 bAutoRegister : 1;

    // ---- Initialisation and play ----

    // Called once after the owner's components are registered, when bWantsInitializeComponent.
    virtual void InitializeComponent();
    virtual void UninitializeComponent();
    bool HasBeenInitialized() const { return bHasBeenInitialized; }
    UPROPERTY()
    uint8 bWantsInitializeComponent : 1;

    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type EndPlayReason);
    bool HasBegunPlay() const { return bHasBegunPlay; }

    UFUNCTION(BlueprintImplementableEvent)
    void ReceiveBeginPlay();

    // ---- Activation ----

    // Activates when not active (or always with bReset): ticking is enabled.
    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    void SetActive(bool bNewActive, bool bReset = false);
    void ToggleActive();
    bool IsActive() const { return bIsActive; }
    // Activated when registered (or when the owner is initialised).
    UPROPERTY(EditAnywhere)
    uint8 bAutoActivate : 1;

    // ---- Tick ----

    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
    void SetComponentTickEnabled(bool bEnabled);
    bool IsComponentTickEnabled() const;
    void SetComponentTickInterval(float TickInterval);
    void SetTickGroup(ETickingGroup NewTickGroup);
    void AddTickPrerequisiteActor(AActor* PrerequisiteActor);
    void AddTickPrerequisiteComponent(UActorComponent* PrerequisiteComponent);
    // Registers (or unregisters) the tick function with the world; called as play begins and ends.
    virtual void RegisterComponentTickFunctions(bool bRegister);

    FActorComponentTickFunction PrimaryComponentTick;

    // ---- Tags ----

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TArray<FName> ComponentTags;

    bool ComponentHasTag(FName Tag) const;

    // ---- Replication (flags for the net layer) ----

    void SetIsReplicated(bool bShouldReplicate);
    bool GetIsReplicated() const { return bReplicates; }
    // Remote calls on a component go through its owner's connection.
    int32 GetFunctionCallspace(UFunction* Function, void* Parameters) override;
    bool CallRemoteFunction(UFunction* Function, void* Parms) override;
    void OnRemoteCallValidationFailed(FName FunctionName) override;

    // ---- Destruction ----

    // Ends play, unregisters, leaves the owner and is pending kill. A scene component's children are moved to
    // its parent with bPromoteChildren, else detached.
    virtual void DestroyComponent(bool bPromoteChildren = false);
    bool IsBeingDestroyed() const { return bIsBeingDestroyed; }

    // After a component made by the owner's construction (or an instance component) is created.
    virtual void OnComponentCreated();
    virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

    void PostInitProperties() override;

protected:
    virtual void OnRegister();
    virtual void OnUnregister();

    UPROPERTY()
    uint8 bIsActive : 1;

    UPROPERTY()
    uint8 bReplicates : 1;

private:
    friend class AActor;

    UWorld* WorldPrivate = nullptr;
    bool bRegistered = false;
    bool bHasBeenInitialized = false;
    bool bHasBegunPlay = false;
    bool bIsBeingDestroyed = false;
    bool bHasBeenCreated = false;
};
