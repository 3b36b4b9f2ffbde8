#pragma once

// FPhysScene: the Box2D world of one game world. The play plane is X-Z: Box2D (x, y) = (X, Z) / 100 and the
// Box2D angle is the pitch. Every registered primitive with a shape has fixtures: a simulated primitive owns a
// dynamic body, the non-simulated primitives attached below it are welded into that body, every other one owns
// a kinematic body (static when its mobility is static) that follows its component. The scene steps in fixed
// sub-steps, writes the bodies back to their components, keeps the overlaps of every primitive (by shape
// tests, for every kind of body) and raises the blocking hits of the frame after the step.

#include "CoreMinimal.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/CollisionShape.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "Engine/OverlapResult.h"
#include "PhysicsEngine/PhysicsFilter.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

class AActor;
class UPrimitiveComponent;
class UWorld;

namespace PhysicsPlane
{
struct FPlaneShape;
}
struct FCollisionGeometry;

// One change of overlap between two components, raised after the overlap lists are updated.
struct FOverlapChange
{
    TWeakObjectPtr<UPrimitiveComponent> Self;
    TWeakObjectPtr<UPrimitiveComponent> Other;
    bool bBegin = false;
    // The first overlap between the two actors began, or their last ended.
    bool bActorChange = false;
};

class FPhysScene
{
public:
    explicit FPhysScene(UWorld& InOwningWorld);
    ~FPhysScene();
    FPhysScene(const FPhysScene&) = delete;
    FPhysScene& operator=(const FPhysScene&) = delete;

    // ---- Settings ----

    // The fixed sub-step in seconds (1/120 by default); each frame runs the whole sub-steps that its time
    // (plus what was left over) holds.
    void SetSubstepSeconds(float InSubstepSeconds);
    float GetSubstepSeconds() const { return SubstepSeconds; }
    // Gravity along Z in cm/s^2 (-980 unless the physics settings say otherwise).
    void SetGravityZ(float InGravityZ);
    float GetGravityZ() const { return GravityZ; }
    // Sub-steps run so far, and the hit and overlap events raised so far (one per component told).
    int64 GetStepCount() const { return StepCount; }
    int64 GetHitEventCount() const { return HitEventCount; }
    int64 GetOverlapEventCount() const { return OverlapEventCount; }

    // ---- Frame ----

    // Sub-steps, body-to-component sync, overlap update, then the frame's blocking hits.
    void Tick(float DeltaSeconds);

    // ---- Components (called by UPrimitiveComponent) ----

    void RegisterComponent(UPrimitiveComponent& Component);
    void UnregisterComponent(UPrimitiveComponent& Component);
    // The component's shape, collision or simulation changed (or its attachment): its body and those of the
    // primitives below it are made again. A simulated body keeps its velocity unless it starts simulating.
    void RebuildComponent(UPrimitiveComponent& Component);
    // Collision responses or mode changed: contacts are filtered again.
    void RefreshCollisionFilter(UPrimitiveComponent& Component);
    // Damping, mass, gravity and the angular cap from the body settings.
    void ApplyBodySettings(UPrimitiveComponent& Component);
    // The component's world transform changed (set by code, or propagated from its parent).
    void OnComponentTransformChanged(UPrimitiveComponent& Component, bool bPropagatedFromParent);
    bool HasPhysicsState(const UPrimitiveComponent& Component) const;

    // ---- Bodies ----

    // True when the component's shapes belong to a simulated (dynamic) body.
    bool IsSimulating(const UPrimitiveComponent& Component) const;
    // The component whose body holds this component's shapes (itself, or the simulated root it is welded into).
    UPrimitiveComponent* GetBodyRoot(const UPrimitiveComponent& Component) const;
    float GetMass(const UPrimitiveComponent& Component) const;
    FVector GetLinearVelocity(const UPrimitiveComponent& Component) const;
    FVector GetAngularVelocity(const UPrimitiveComponent& Component) const;
    FVector GetVelocityAtPoint(const UPrimitiveComponent& Component, const FVector& Point) const;
    void SetLinearVelocity(UPrimitiveComponent& Component, const FVector& Velocity, bool bAddToCurrent);
    void SetAngularVelocity(UPrimitiveComponent& Component, const FVector& AngularVelocityDegrees,
                            bool bAddToCurrent);
    void AddImpulse(UPrimitiveComponent& Component, const FVector& Impulse, bool bVelChange);
    void AddImpulseAtLocation(UPrimitiveComponent& Component, const FVector& Impulse, const FVector& Location);
    void AddForce(UPrimitiveComponent& Component, const FVector& Force, bool bAccelChange);
    void AddForceAtLocation(UPrimitiveComponent& Component, const FVector& Force, const FVector& Location);
    void AddTorque(UPrimitiveComponent& Component, const FVector& Torque, bool bAccelChange);
    // The body's centre of mass in world space (the component location without a body).
    FVector GetCenterOfMass(const UPrimitiveComponent& Component) const;

    // ---- Overlaps ----

    // Brings the overlaps of every component moved since the last update up to date (begin and end events).
    // During the body sync this waits for the update that follows it.
    void UpdateOverlaps();
    // Ends every overlap of the component (events when bDoNotifies).
    void ClearOverlaps(UPrimitiveComponent& Component, bool bDoNotifies);

    // ---- Queries ----

    // Hits along the line, nearest first; touches (overlap responses) only before the first block, and only
    // when bMulti. Answers whether a blocking hit was found.
    bool LineTrace(const FVector& Start, const FVector& End, const FPhysicsQueryFilter& Filter, bool bMulti,
                   TArray<FHitResult>& OutHits) const;
    // The first blocking hit of the shape moved from Start to End.
    bool Sweep(const FVector& Start, const FVector& End, const FQuat& Rotation, const FCollisionShape& Shape,
               const FPhysicsQueryFilter& Filter, FHitResult& OutHit) const;
    // The components that the geometry touches, with whether each blocks.
    void Overlap(const FCollisionGeometry& Geometry, const FPhysicsQueryFilter& Filter,
                 TArray<FOverlapResult>& OutOverlaps) const;
    // The component's shapes moved by Delta to NewRotation: the first blocking hit. Shapes the move starts in
    // and leaves are passed over.
    bool SweepComponent(const UPrimitiveComponent& Component, const FVector& Delta, const FQuat& NewRotation,
                        FHitResult& OutHit) const;

private:
    struct FPhysBody;

    struct FPhysComponent
    {
        UPrimitiveComponent* Component = nullptr;
        // The body holding this component's fixtures (its own, or the simulated root's it is welded into).
        FPhysBody* Body = nullptr;
        TArray<b2Fixture*> Fixtures;
        int32 Serial = 0;
        bool bOverlapDirty = false;
        // The world scale the fixtures were made with.
        FVector FixtureScale = FVector::OneVector;
    };

    struct FPhysBody
    {
        b2Body* Body = nullptr;
        FPhysComponent* Root = nullptr;
        // The root first, then the welded components.
        TArray<FPhysComponent*> Members;
        // The root's world rotation when the body angle was BaseAngle; other rotations turn it about Y.
        FQuat BaseQuat = FQuat::Identity;
        float BaseAngle = 0.0f;
        // The Y of the root, which the body keeps.
        float PlaneY = 0.0f;
        // Forces of the frame, applied in each of its sub-steps (Box2D clears forces after a step).
        b2Vec2 PendingForce = b2Vec2(0.0f, 0.0f);
        float PendingTorque = 0.0f;
        // Impulses given since the last step, spread evenly over the sub-steps of the next frame that steps.
        b2Vec2 PendingImpulse = b2Vec2(0.0f, 0.0f);
        float PendingAngularImpulse = 0.0f;

        bool IsDynamic() const { return Body->GetType() == b2_dynamicBody; }
    };
    class FContactListener;
    class FContactFilter;
    friend class FContactListener;
    friend class FContactFilter;

    // A blocking contact of the frame between two components (kept once per pair).
    struct FPendingHit
    {
        TWeakObjectPtr<UPrimitiveComponent> ComponentA;
        TWeakObjectPtr<UPrimitiveComponent> ComponentB;
        // World point and normal (from A toward B) of the last sub-step's contact, in Box2D units.
        b2Vec2 Point;
        b2Vec2 Normal;
        // The normal impulse summed over the frame's sub-steps (kg m/s).
        float NormalImpulse = 0.0f;
        bool bADynamic = false;
        bool bBDynamic = false;
    };

    FPhysComponent* Find(const UPrimitiveComponent& Component) const;
    // The simulated primitive above Component (through primitives only) that it welds into, or null.
    UPrimitiveComponent* FindWeldParent(const UPrimitiveComponent& Component) const;
    void CreatePhysicsState(FPhysComponent& State);
    void DestroyPhysicsState(FPhysComponent& State);
    // Builds the component's fixtures on its body from its current world geometry.
    void CreateFixtures(FPhysComponent& State);
    void DestroyFixtures(FPhysComponent& State);
    FPhysBody& CreateBody(FPhysComponent& Root, b2BodyType Type);
    void DestroyBody(FPhysBody& Body);
    void ApplyMassAndSettings(FPhysBody& Body);
    // The component and the primitives below it, parents first.
    void GatherTree(UPrimitiveComponent& Component, TArray<FPhysComponent*>& OutStates) const;
    // Puts the body where its root component is.
    void PlaceBodyAtComponent(FPhysBody& Body);
    // Writes the simulated bodies back to their components.
    void SyncComponentsToBodies();
    // The frame's forces, and the share of the queued impulses for one of its Substeps sub-steps.
    void ApplyPendingForces(int32 Substeps);
    void ClampAngularVelocities();
    void DispatchHits();
    void RaiseOverlapChanges(const TArray<FOverlapChange>& Changes);
    void MarkOverlapsDirty(FPhysComponent& State);
    void UpdateOverlapsOf(FPhysComponent& State, TArray<FOverlapChange>& OutChanges);
    // The fixtures whose boxes touch the box, each once.
    TArray<b2Fixture*> QueryFixtures(const b2AABB& Bounds) const;
    // The nearest hit of the shapes moved by Translation against the fixtures Filter blocks, for the sweeps:
    // MakeCastHit(Component, Cast, OutHit) turns a cast that meets a fixture into a hit, or returns false to let
    // the cast pass.
    template <typename FMakeCastHit>
    bool NearestBlockingCast(const TArray<PhysicsPlane::FPlaneShape>& Shapes, const b2Vec2& Translation,
                             const FPhysicsQueryFilter& Filter, FMakeCastHit&& MakeCastHit, FHitResult& OutHit) const;
    // True when the two components' shapes touch now.
    bool ShapesOverlap(const FPhysComponent& A, const FPhysComponent& B) const;
    b2Body* GetDynamicBody(const UPrimitiveComponent& Component) const;
    void AddPendingHit(b2Contact& Contact, const b2ContactImpulse& Impulse);

    UWorld& OwningWorld;
    TUniquePtr<b2World> World;
    TUniquePtr<FContactListener> ContactListener;
    TUniquePtr<FContactFilter> ContactFilter;
    TMap<const UPrimitiveComponent*, TUniquePtr<FPhysComponent>> Components;
    TArray<TUniquePtr<FPhysBody>> Bodies;
    TArray<FPendingHit> PendingHits;
    TMap<uint64, int32> PendingHitIndex;
    TArray<FPhysComponent*> DirtyOverlaps;

    float SubstepSeconds = 1.0f / 120.0f;
    float GravityZ = -980.0f;
    double TimeAccumulator = 0.0;
    int64 StepCount = 0;
    int64 HitEventCount = 0;
    int64 OverlapEventCount = 0;
    int32 NextSerial = 0;
    bool bSyncing = false;
    bool bUpdatingOverlaps = false;
};
