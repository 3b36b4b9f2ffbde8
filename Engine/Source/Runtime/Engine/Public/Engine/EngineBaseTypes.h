#pragma once

// The world's tick: tick groups, tick functions with prerequisites, the actor's and the component's tick
// functions, and the small enumerations of the world (tick type, net mode, world type).

#include "CoreMinimal.h"
#include "Templates/EnumAsByte.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "EngineBaseTypes.generated.h"

class AActor;
class UActorComponent;
class UObject;
class FTickTaskManager;

// The phases of a world tick, run in this order. A tick function runs in its own group, or later when one of
// its prerequisites runs in a later group.
UENUM(BlueprintType)
enum ETickingGroup
{
    TG_PrePhysics,
    TG_StartPhysics,
    TG_DuringPhysics,
    TG_EndPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
    TG_LastDemotable,
    TG_MAX,
};

// What a world tick does: advance time only, or everything; a paused world ticks with LEVELTICK_PauseTick.
enum ELevelTick
{
    LEVELTICK_TimeOnly = 0,
    LEVELTICK_ViewportsOnly = 1,
    LEVELTICK_All = 2,
    LEVELTICK_PauseTick = 3,
};

enum ENetMode
{
    NM_Standalone,
    NM_DedicatedServer,
    NM_ListenServer,
    NM_Client,
    NM_MAX,
};

namespace EWorldType
{
enum Type
{
    None,
    Game,
    Editor,
    PIE,
    EditorPreview,
    GamePreview,
    Inactive,
};
}

// What happened to an input key: the events that key and action bindings listen for.
UENUM(BlueprintType)
enum EInputEvent
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
    IE_MAX = 5,
};

struct FTickFunction;

// A tick function that must run before the one holding this entry; it counts only while its object lives.
struct FTickPrerequisite
{
    TWeakObjectPtr<UObject> PrerequisiteObject;
    FTickFunction* PrerequisiteTickFunction = nullptr;

    FTickPrerequisite() = default;
    FTickPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);

    // The prerequisite's tick function while its object is alive, else null.
    FTickFunction* Get() const;
    bool operator==(const FTickPrerequisite& Other) const
    {
        return PrerequisiteObject == Other.PrerequisiteObject
            && PrerequisiteTickFunction == Other.PrerequisiteTickFunction;
    }
};

// One thing the world ticks every frame. Registered tick functions run group by group; within a group a
// function's prerequisites run first, otherwise functions run in registration order. A function registered
// during a frame runs from the next frame on.
struct FTickFunction
{
    FTickFunction();
    virtual ~FTickFunction();
    FTickFunction(const FTickFunction&) = delete;
    FTickFunction& operator=(const FTickFunction&) = delete;

    TEnumAsByte<ETickingGroup> TickGroup = TG_PrePhysics;

    // Runs while the world is paused too.
    uint8 bTickEvenWhenPaused : 1;
    // Only functions that can ever tick are registered.
    uint8 bCanEverTick : 1;
    // Enabled until SetTickFunctionEnable says otherwise.
    uint8 bStartWithTickEnabled : 1;

    // Seconds between runs; 0 runs every frame. A function that waited gets the whole time since its last run.
    float TickInterval = 0.0f;

    // Does the work of one run.
    virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;
    // Names the function in messages (a prerequisite cycle, for instance).
    virtual FString DiagnosticMessage() const { return TEXT("TickFunction"); }

    // Adds the function to the manager of the world's tick (a function is registered at most once).
    void RegisterTickFunction(FTickTaskManager& Manager);
    void UnRegisterTickFunction();
    bool IsTickFunctionRegistered() const { return Manager != nullptr; }

    void SetTickFunctionEnable(bool bInEnabled);
    bool IsTickFunctionEnabled() const
    {
        return EnableState == EEnableState::Default ? bStartWithTickEnabled : EnableState == EEnableState::Enabled;
    }

    // TargetTickFunction (of TargetObject) runs before this one.
    void AddPrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
    void RemovePrerequisite(UObject* TargetObject, FTickFunction& TargetTickFunction);
    const TArray<FTickPrerequisite>& GetPrerequisites() const { return Prerequisites; }

private:
    friend class FTickTaskManager;

    TArray<FTickPrerequisite> Prerequisites;
    FTickTaskManager* Manager = nullptr;
    enum class EEnableState : uint8
    {
        Default,
        Enabled,
        Disabled,
    };
    EEnableState EnableState = EEnableState::Default;
    // Time gathered since the last run, for functions with an interval.
    float PendingTime = 0.0f;
};

// Ticks an actor: AActor::TickActor.
struct FActorTickFunction : public FTickFunction
{
    AActor* Target = nullptr;

    void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
    FString DiagnosticMessage() const override;
};

// Ticks a component: UActorComponent::TickComponent, while the component is registered.
struct FActorComponentTickFunction : public FTickFunction
{
    UActorComponent* Target = nullptr;

    void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
    FString DiagnosticMessage() const override;
};
