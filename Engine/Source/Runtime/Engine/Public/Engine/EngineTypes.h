#pragma once

// Types shared by actors, components and the world: why play ends, how a spawn treats collision, the spawn
// parameters, attachment and detachment rules, net roles, mobility and transform spaces.

#include "CoreMinimal.h"
#include "Templates/EnumAsByte.h"
#include "UObject/ObjectMacros.h"
#include "EngineTypes.generated.h"

class AActor;
class APawn;
class ULevel;
class UChildActorComponent;

UENUM(BlueprintType)
namespace EEndPlayReason
{
enum Type
{
    // The actor or component was destroyed.
    Destroyed,
    // The world is left for another map.
    LevelTransition,
    EndPlayInEditor,
    // The level holding the actor was taken out of the world.
    RemovedFromWorld,
    // The game is shutting down.
    Quit,
};
}

// What a spawn does when the new actor would overlap blocking geometry.
UENUM(BlueprintType)
enum class ESpawnActorCollisionHandlingMethod : uint8
{
    // The actor class's own choice (AActor::SpawnCollisionHandlingMethod).
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

UENUM(BlueprintType)
enum ENetRole
{
    ROLE_None,
    ROLE_SimulatedProxy,
    ROLE_AutonomousProxy,
    ROLE_Authority,
    ROLE_MAX,
};

UENUM(BlueprintType)
namespace EComponentMobility
{
enum Type
{
    Static,
    Stationary,
    Movable,
};
}

UENUM(BlueprintType)
enum ERelativeTransformSpace
{
    RTS_World,
    RTS_Actor,
    RTS_Component,
    RTS_ParentBoneSpace,
};

// Whether a move carries physics state along (a teleport does not).
UENUM()
enum class ETeleportType : uint8
{
    None,
    TeleportPhysics,
    ResetPhysics,
};

enum class EUpdateTransformFlags : int32
{
    None = 0x0,
    SkipPhysicsUpdate = 0x1,
    // The change comes from the attach parent.
    PropagateFromParent = 0x2,
};

VQ_ENUM_FLAGS(EUpdateTransformFlags)

inline bool EnumHasAnyFlags(EUpdateTransformFlags Flags, EUpdateTransformFlags Contains)
{
    return (Flags & Contains) != EUpdateTransformFlags::None;
}

// How each part of a component's transform is treated when it is attached.
UENUM()
enum class EAttachmentRule : uint8
{
    // The relative transform is kept: the world transform follows the new parent.
    KeepRelative,
    // The world transform is kept: the relative transform is recomputed against the new parent.
    KeepWorld,
    // The part is set to the parent's (the relative part becomes identity).
    SnapToTarget,
};

struct FAttachmentTransformRules
{
    static const FAttachmentTransformRules KeepRelativeTransform;
    static const FAttachmentTransformRules KeepWorldTransform;
    static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
    static const FAttachmentTransformRules SnapToTargetIncludingScale;

    FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
        : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {
    }
    FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule,
                              EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
        : LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule),
          bWeldSimulatedBodies(bInWeldSimulatedBodies)
    {
    }

    EAttachmentRule LocationRule;
    EAttachmentRule RotationRule;
    EAttachmentRule ScaleRule;
    // Simulated children join their parent's body (read by the physics layer).
    bool bWeldSimulatedBodies;
};

UENUM()
enum class EDetachmentRule : uint8
{
    KeepRelative,
    KeepWorld,
};

struct FDetachmentTransformRules
{
    static const FDetachmentTransformRules KeepRelativeTransform;
    static const FDetachmentTransformRules KeepWorldTransform;

    FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
        : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
    {
    }
    FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule,
                              EDetachmentRule InScaleRule, bool bInCallModify)
        : LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule),
          bCallModify(bInCallModify)
    {
    }
    // Undoes an attachment: each part kept relative stays relative, anything else keeps the world value.
    FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify);

    EDetachmentRule LocationRule;
    EDetachmentRule RotationRule;
    EDetachmentRule ScaleRule;
    bool bCallModify;
};

// The older attachment form (AttachTo): one choice for the whole transform.
namespace EAttachLocation
{
enum Type
{
    KeepRelativeOffset,
    KeepWorldPosition,
    SnapToTarget,
    SnapToTargetIncludingScale,
};
}

// The rules AttachTo's choice stands for.
FAttachmentTransformRules ToAttachmentRules(EAttachLocation::Type AttachType, bool bWeldSimulatedBodies);

// What a spawn is asked for, besides the class and the transform.
struct FActorSpawnParameters
{
    // The actor's name in its level; none picks a unique one. A name in use makes the spawn fail.
    FName Name;
    // An actor of the class whose property values the new actor starts from.
    AActor* Template = nullptr;
    AActor* Owner = nullptr;
    // The pawn responsible for what the actor does.
    AActor* Instigator = nullptr;
    // The level to spawn in; none is the persistent level.
    ULevel* OverrideLevel = nullptr;
    // The child-actor component that spawns this actor.
    UChildActorComponent* OverrideParentComponent = nullptr;
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
    // The actor is a copy of one on the server (made by replication).
    bool bRemoteOwned = false;
    // The spawn is not given up for a name or class problem that can be worked around.
    bool bNoFail = false;
    // The caller finishes the spawn with AActor::FinishSpawning, after setting values.
    bool bDeferConstruction = false;
    // A spawn from a construction script is allowed (spawns are never refused for it here).
    bool bAllowDuringConstructionScript = false;
    EObjectFlags ObjectFlags = RF_Transactional;
};
