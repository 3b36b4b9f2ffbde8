/*
 * Runs a Box2D world in the X-Z plane on behalf of 3D components and keeps the two in step.
 * Registering a component gives it a record, and the record gets either its own body or a share in
 * the body of a simulating attach ancestor. Tick steps the world, writes dynamic bodies back to
 * their components, then raises overlap and hit events. Moves made from outside travel the other
 * way, from component to body. Contacts and overlap changes are queued first and raised later,
 * because handlers may move, rebuild or remove components.
 */
#include "PhysicsEngine/PhysScene.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/CollisionProfile.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "PhysicsEngine/CollisionGeometry.h"
#include "PhysicsEngine/PhysicsPlane.h"

DEFINE_LOG_CATEGORY_STATIC(LogPhysics, Log, All);

namespace
{
// Box2D solver iterations per sub-step.
constexpr int32 VelocityIterations = 8;
constexpr int32 PositionIterations = 3;
// The most sub-steps one frame runs; time beyond them is dropped (a stalled frame does not spiral).
constexpr int32 MaxSubstepsPerFrame = 16;
// Mass per square metre of a fixture's area (1 g/cm^3 over a depth of one metre).
constexpr float FixtureDensity = 1000.0f;
// Passes of the overlap update while its own handlers keep moving components.
constexpr int32 MaxOverlapPasses = 8;

// Packs two serials into one key, the first in the high half: (1, 2) gives 0x0000000100000002.
// Order matters, so callers wanting one key per pair pass the smaller first. The inner casts stop
// a negative value from spreading its sign over the high half.
uint64 PairKey(int32 SerialA, int32 SerialB)
{
    return (static_cast<uint64>(static_cast<uint32>(SerialA)) << 32) | static_cast<uint32>(SerialB);
}

// Needs at least one fixture, since the first one seeds the box; UpdateOverlapsOf checks this.
// Child 0 is the whole of a single-child shape.
b2AABB FixturesBounds(const TArray<b2Fixture*>& Fixtures)
{
    b2AABB Bounds = Fixtures[0]->GetAABB(0);
    for (int32 Index = 1; Index < Fixtures.Num(); ++Index)
    {
        Bounds.Combine(Fixtures[Index]->GetAABB(0));
    }
    return Bounds;
}
}

// Takes the place of Box2D's category and mask test. Both fixtures must carry their component
// record as user data, which CreateFixtures sets. Box2D keeps the answer for an existing contact
// until the fixture is refiltered, hence RefreshCollisionFilter.
class FPhysScene::FContactFilter final : public b2ContactFilter
{
public:
    bool ShouldCollide(b2Fixture* FixtureA, b2Fixture* FixtureB) override
    {
        const FPhysComponent* A = reinterpret_cast<const FPhysComponent*>(FixtureA->GetUserData().pointer);
        const FPhysComponent* B = reinterpret_cast<const FPhysComponent*>(FixtureB->GetUserData().pointer);
        return ComponentsBlockInSimulation(*A->Component, *B->Component);
    }
};

// Box2D calls this in the middle of a step, when its world is locked against adding or destroying
// bodies. Contacts are therefore only recorded here, and handlers run after stepping.
class FPhysScene::FContactListener final : public b2ContactListener
{
public:
    explicit FContactListener(FPhysScene& InScene) : Scene(InScene) {}
    void PostSolve(b2Contact* Contact, const b2ContactImpulse* Impulse) override
    {
        Scene.AddPendingHit(*Contact, *Impulse);
    }

private:
    FPhysScene& Scene;
};

// ---- Scene ----

FPhysScene::FPhysScene(UWorld& InOwningWorld)
    : OwningWorld(InOwningWorld),
      ContactListener(MakeUnique<FContactListener>(*this)),
      ContactFilter(MakeUnique<FContactFilter>())
{
    if (GConfig != nullptr)
    {
        // Gravity has to be read before the world is built from it below; it is kept in engine
        // units and divided down for Box2D.
        GConfig->GetFloat(TEXT("/Script/Engine.PhysicsSettings"), TEXT("DefaultGravityZ"), GravityZ, GEngineIni);
        float ConfigSubstep = 0.0f;
        // A missing, zero or negative entry leaves the default sub-step in place.
        if (GConfig->GetFloat(TEXT("/Script/Engine.PhysicsSettings"), TEXT("MaxSubstepDeltaTime"), ConfigSubstep,
                              GEngineIni)
            && ConfigSubstep > 0.0f)
        {
            SubstepSeconds = ConfigSubstep;
        }
    }
    if (GConfig != nullptr && !GEngineIni.IsEmpty())
    {
        UCollisionProfile::Get()->LoadProfileConfig(GEngineIni);
    }
    World = MakeUnique<b2World>(b2Vec2(0.0f, GravityZ / PhysicsPlane::UnitsPerMeter));
    World->SetAllowSleeping(false);
    // Box2D keeps bare pointers to these two objects, so the scene owns them.
    World->SetContactListener(ContactListener.Get());
    World->SetContactFilter(ContactFilter.Get());
}

FPhysScene::~FPhysScene()
{
    // The bodies go with the Box2D world; the components forget their records.
    Components.Reset();
    Bodies.Reset();
}

void FPhysScene::SetSubstepSeconds(float InSubstepSeconds)
{
    // Zero, negative, infinite and NaN values are ignored and the previous length stays. A zero
    // length would never use up the time Tick has gathered.
    if (InSubstepSeconds > 0.0f && FMath::IsFinite(InSubstepSeconds))
    {
        SubstepSeconds = InSubstepSeconds;
    }
}

void FPhysScene::SetGravityZ(float InGravityZ)
{
    GravityZ = InGravityZ;
    World->SetGravity(b2Vec2(0.0f, GravityZ / PhysicsPlane::UnitsPerMeter));
}

// ---- Frame ----

void FPhysScene::Tick(float DeltaSeconds)
{
    if (DeltaSeconds > 0.0f && FMath::IsFinite(DeltaSeconds))
    {
        // Time too short for a sub-step is carried over. With sub-steps of 0.01 s, a frame of
        // 0.035 s runs three and leaves 0.005 s for the next frame.
        TimeAccumulator += DeltaSeconds;
    }
    // A frame that holds whole sub-steps up to rounding runs all of them.
    const double Tolerance = 1.0e-4 * SubstepSeconds;
    int32 Substeps = 0;
    while (TimeAccumulator + Tolerance >= SubstepSeconds && Substeps < MaxSubstepsPerFrame)
    {
        TimeAccumulator -= SubstepSeconds;
        ++Substeps;
    }
    // At the cap the backlog is thrown away. With sub-steps of 0.01 s, a frame of 0.5 s runs 16
    // and drops the other 0.34 s.
    if (Substeps == MaxSubstepsPerFrame)
    {
        TimeAccumulator = 0.0;
    }
    for (int32 Substep = 0; Substep < Substeps; ++Substep)
    {
        // Applied anew before each step, because Box2D clears its accumulated forces at the end of
        // a step.
        ApplyPendingForces(Substeps);
        World->Step(SubstepSeconds, VelocityIterations, PositionIterations);
        ClampAngularVelocities();
        ++StepCount;
    }
    // Pending loads are cleared only after all sub-steps have used them. A frame too short for a
    // sub-step leaves them waiting for the next one.
    if (Substeps > 0)
    {
        for (const TUniquePtr<FPhysBody>& Body : Bodies)
        {
            Body->PendingForce = b2Vec2(0.0f, 0.0f);
            Body->PendingTorque = 0.0f;
            Body->PendingImpulse = b2Vec2(0.0f, 0.0f);
            Body->PendingAngularImpulse = 0.0f;
        }
        // While this flag is set, component moves don't write back into dynamic bodies, and
        // UpdateOverlaps returns at once. Overlaps are then worked out once, from final positions.
        bSyncing = true;
        SyncComponentsToBodies();
        bSyncing = false;
    }
    // Runs even without a sub-step, since components may have been moved by hand since the last
    // frame.
    UpdateOverlaps();
    DispatchHits();
}

// Forces and torques act over time, so each sub-step gets them in full. Impulses act once, so each
// sub-step gets an equal share: an impulse of 12 over 3 sub-steps is applied as 4, 4 and 4.
// Substeps must be above zero.
void FPhysScene::ApplyPendingForces(int32 Substeps)
{
    const float Share = 1.0f / static_cast<float>(Substeps);
    for (const TUniquePtr<FPhysBody>& Body : Bodies)
    {
        if (!Body->IsDynamic())
        {
            continue;
        }
        b2Body& Box = *Body->Body;
        if (Body->PendingForce.x != 0.0f || Body->PendingForce.y != 0.0f)
        {
            Box.ApplyForceToCenter(Body->PendingForce, true);
        }
        if (Body->PendingTorque != 0.0f)
        {
            Box.ApplyTorque(Body->PendingTorque, true);
        }
        if (Body->PendingImpulse.x != 0.0f || Body->PendingImpulse.y != 0.0f)
        {
            Box.ApplyLinearImpulseToCenter(Share * Body->PendingImpulse, true);
        }
        if (Body->PendingAngularImpulse != 0.0f)
        {
            Box.ApplyAngularImpulse(Share * Body->PendingAngularImpulse, true);
        }
    }
}

// The root component's settings rule the whole body, welded members included. The limit is in
// degrees per second: 180 becomes about 3.14 rad/s, so a spin of -5 is cut to -3.14. A negative
// limit counts as zero and stops the spin.
void FPhysScene::ClampAngularVelocities()
{
    for (const TUniquePtr<FPhysBody>& Body : Bodies)
    {
        const FBodyInstance& Settings = Body->Root->Component->BodyInstance;
        if (!Body->IsDynamic() || !Settings.bUseMaxAngularVelocity)
        {
            continue;
        }
        const float MaxRadians = FMath::DegreesToRadians(FMath::Max(Settings.MaxAngularVelocity, 0.0f));
        const float Omega = Body->Body->GetAngularVelocity();
        if (FMath::Abs(Omega) > MaxRadians)
        {
            Body->Body->SetAngularVelocity(Omega > 0.0f ? MaxRadians : -MaxRadians);
        }
    }
}

void FPhysScene::SyncComponentsToBodies()
{
    // A component's move handler may rebuild bodies: walk a copy of the list.
    TArray<FPhysBody*> Dynamic;
    for (const TUniquePtr<FPhysBody>& Body : Bodies)
    {
        if (Body->IsDynamic())
        {
            Dynamic.Add(Body.Get());
        }
    }
    for (FPhysBody* Body : Dynamic)
    {
        UPrimitiveComponent* Root = Body->Root->Component;
        const b2Vec2 Position = Body->Body->GetPosition();
        // Box2D knows nothing of depth, so Y comes from the value saved when the body was last
        // placed.
        const FVector Location = PhysicsPlane::ToEngine(Position, Body->PlaneY);
        // Only the turn since the base pose is applied, on top of the base rotation. A body angle
        // of 0.5 with a base angle of 0.2 turns BaseQuat by 0.3 about the plane's normal.
        const FQuat Rotation =
            PhysicsPlane::RotationFromAngle(Body->Body->GetAngle() - Body->BaseAngle) * Body->BaseQuat;
        // Set before the move so that handlers run by the move already see the new velocity.
        Root->ComponentVelocity = PhysicsPlane::ToEngineVector(Body->Body->GetLinearVelocity());
        Root->SetWorldLocationAndRotation(Location, Rotation, false, nullptr, ETeleportType::None);
    }
}

// ---- Components ----

FPhysScene::FPhysComponent* FPhysScene::Find(const UPrimitiveComponent& Component) const
{
    const TUniquePtr<FPhysComponent>* Found = Components.Find(&Component);
    return Found != nullptr ? Found->Get() : nullptr;
}

bool FPhysScene::HasPhysicsState(const UPrimitiveComponent& Component) const
{
    const FPhysComponent* State = Find(Component);
    return State != nullptr && State->Body != nullptr;
}

// Climbs the attach chain to the nearest simulating primitive. If A simulates, B hangs on A and C
// on B, then C welds into A, not B. The search ends at a parent that isn't a primitive, and a
// simulating ancestor that isn't registered gives null. A component that simulates itself never
// welds.
UPrimitiveComponent* FPhysScene::FindWeldParent(const UPrimitiveComponent& Component) const
{
    if (Component.WantsToSimulatePhysics())
    {
        return nullptr;
    }
    for (UPrimitiveComponent* Parent = Cast<UPrimitiveComponent>(Component.GetAttachParent()); Parent != nullptr;
         Parent = Cast<UPrimitiveComponent>(Parent->GetAttachParent()))
    {
        if (Parent->WantsToSimulatePhysics())
        {
            return Find(*Parent) != nullptr ? Parent : nullptr;
        }
    }
    return nullptr;
}

void FPhysScene::RegisterComponent(UPrimitiveComponent& Component)
{
    // Registering again keeps the record and its serial and only rebuilds the bodies.
    if (Find(Component) != nullptr)
    {
        RebuildComponent(Component);
        return;
    }
    TUniquePtr<FPhysComponent> NewState = MakeUnique<FPhysComponent>();
    NewState->Component = &Component;
    // Serials grow with registration and give overlap updates and hit pairs an order that doesn't
    // depend on addresses.
    NewState->Serial = NextSerial++;
    Components.Add(&Component, MoveTemp(NewState));
    // Primitives below it registered earlier may now weld into it.
    RebuildComponent(Component);
}

void FPhysScene::UnregisterComponent(UPrimitiveComponent& Component)
{
    FPhysComponent* State = Find(Component);
    if (State == nullptr)
    {
        return;
    }
    // Done while the record still exists. The other side's list is corrected too, and end events
    // are raised before the body goes.
    ClearOverlaps(Component, true);
    // The primitives welded into its body get bodies of their own.
    TArray<FPhysComponent*> Tree;
    // Gathered before the record is removed, because GatherTree looks records up in the map.
    GatherTree(Component, Tree);
    for (int32 Index = Tree.Num() - 1; Index >= 0; --Index)
    {
        DestroyPhysicsState(*Tree[Index]);
    }
    // Queued hits hold weak pointers and are checked again as they are raised.
    DirtyOverlaps.Remove(State);
    Components.Remove(&Component);
    for (FPhysComponent* Other : Tree)
    {
        if (Other != State)
        {
            // With the record gone, FindWeldParent can't return the removed component. Each of the
            // others welds to a registered simulating ancestor if it has one, or else gets its own
            // body.
            CreatePhysicsState(*Other);
            MarkOverlapsDirty(*Other);
        }
    }
}

// Lists parents before their children, an order that RebuildComponent relies on. An unregistered
// component adds nothing itself, but its children are still visited. A child that isn't a
// primitive ends its branch, in line with FindWeldParent.
void FPhysScene::GatherTree(UPrimitiveComponent& Component, TArray<FPhysComponent*>& OutStates) const
{
    if (FPhysComponent* State = Find(Component))
    {
        OutStates.Add(State);
    }
    for (USceneComponent* Child : Component.GetAttachChildren())
    {
        UPrimitiveComponent* ChildPrimitive = Cast<UPrimitiveComponent>(Child);
        // A simulated child keeps a body of its own whatever happens above it.
        if (ChildPrimitive != nullptr && !ChildPrimitive->WantsToSimulatePhysics())
        {
            GatherTree(*ChildPrimitive, OutStates);
        }
    }
}

// Takes down and remakes the bodies of a component and of the primitives below it that don't
// simulate, for when welding may have changed.
void FPhysScene::RebuildComponent(UPrimitiveComponent& Component)
{
    TArray<FPhysComponent*> Tree;
    GatherTree(Component, Tree);
    TArray<TPair<b2Vec2, float>> Velocities;
    for (FPhysComponent* State : Tree)
    {
        // Velocity is kept only for a dynamic body's root that still wants to simulate. Only the
        // first entry can qualify, as GatherTree leaves simulated children out; the rest get zeros
        // so that the indices match Tree.
        const bool bKeep = State->Body != nullptr && State->Body->Root == State && State->Body->IsDynamic()
            && State->Component->WantsToSimulatePhysics();
        Velocities.Add(bKeep ? TPair<b2Vec2, float>(State->Body->Body->GetLinearVelocity(),
                                                    State->Body->Body->GetAngularVelocity())
                             : TPair<b2Vec2, float>(b2Vec2(0.0f, 0.0f), 0.0f));
    }
    // Children go first, so each welded member leaves its body before the root destroys that body.
    for (int32 Index = Tree.Num() - 1; Index >= 0; --Index)
    {
        DestroyPhysicsState(*Tree[Index]);
    }
    // Parents come first here: a child can weld only into a body that already exists.
    for (int32 Index = 0; Index < Tree.Num(); ++Index)
    {
        FPhysComponent& State = *Tree[Index];
        CreatePhysicsState(State);
        if (State.Body != nullptr && State.Body->Root == &State && State.Body->IsDynamic())
        {
            State.Body->Body->SetLinearVelocity(Velocities[Index].Key);
            State.Body->Body->SetAngularVelocity(Velocities[Index].Value);
        }
        MarkOverlapsDirty(State);
    }
}

// Joins an ancestor's body or makes a new one. In both cases the body must exist before the
// fixtures, which are placed relative to it, and mass comes last because it is computed from the
// fixtures.
void FPhysScene::CreatePhysicsState(FPhysComponent& State)
{
    check(State.Body == nullptr);
    UPrimitiveComponent& Component = *State.Component;
    if (UPrimitiveComponent* WeldParent = FindWeldParent(Component))
    {
        FPhysComponent* ParentState = Find(*WeldParent);
        // If the ancestor has a record but no body yet, the component falls through and gets its
        // own.
        if (ParentState->Body != nullptr)
        {
            State.Body = ParentState->Body;
            State.Body->Members.Add(&State);
            CreateFixtures(State);
            ApplyMassAndSettings(*State.Body);
            return;
        }
    }
    // Wanting to simulate outranks mobility, so a simulating component is dynamic even when marked
    // static. Whatever is neither simulating nor static becomes kinematic.
    b2BodyType Type = b2_kinematicBody;
    if (Component.WantsToSimulatePhysics())
    {
        Type = b2_dynamicBody;
    }
    else if (Component.Mobility == EComponentMobility::Static)
    {
        Type = b2_staticBody;
    }
    FPhysBody& Body = CreateBody(State, Type);
    CreateFixtures(State);
    ApplyMassAndSettings(Body);
}

void FPhysScene::DestroyPhysicsState(FPhysComponent& State)
{
    FPhysBody* Body = State.Body;
    if (Body == nullptr)
    {
        return;
    }
    // Destroying the root's body also clears the body pointer of each member, so later calls for
    // those members return early.
    if (Body->Root == &State)
    {
        DestroyBody(*Body);
        return;
    }
    DestroyFixtures(State);
    Body->Members.Remove(&State);
    State.Body = nullptr;
    // The body lives on without this member, so its mass has to be computed again.
    ApplyMassAndSettings(*Body);
}

FPhysScene::FPhysBody& FPhysScene::CreateBody(FPhysComponent& Root, b2BodyType Type)
{
    const FTransform& Transform = Root.Component->GetComponentTransform();
    b2BodyDef Definition;
    Definition.type = Type;
    Definition.position = PhysicsPlane::ToB2(Transform.GetLocation());
    // The body starts at angle 0 whatever the component's rotation. The shapes are projected
    // already turned, and BaseQuat remembers the pose that this angle stands for.
    Definition.angle = 0.0f;
    Definition.allowSleep = false;
    Definition.awake = true;
    TUniquePtr<FPhysBody> NewBody = MakeUnique<FPhysBody>();
    NewBody->Body = World->CreateBody(&Definition);
    NewBody->Root = &Root;
    NewBody->Members.Add(&Root);
    NewBody->BaseQuat = Transform.GetRotation();
    NewBody->BaseAngle = 0.0f;
    NewBody->PlaneY = Transform.GetLocation().Y;
    // Records hold bare pointers to the body. They stay valid as the array grows, since the array
    // moves only the owning pointers.
    Root.Body = NewBody.Get();
    return *Bodies.Add_GetRef(MoveTemp(NewBody));
}

// Box2D frees a body's fixtures along with it, so members just forget theirs. The Body reference
// is dead once its array entry is removed.
void FPhysScene::DestroyBody(FPhysBody& Body)
{
    for (FPhysComponent* Member : Body.Members)
    {
        Member->Fixtures.Reset();
        Member->Body = nullptr;
    }
    World->DestroyBody(Body.Body);
    for (int32 Index = 0; Index < Bodies.Num(); ++Index)
    {
        if (Bodies[Index].Get() == &Body)
        {
            Bodies.RemoveAt(Index);
            break;
        }
    }
}

void FPhysScene::CreateFixtures(FPhysComponent& State)
{
    UPrimitiveComponent& Component = *State.Component;
    FCollisionGeometry Geometry;
    Component.GetCollisionGeometry(Component.GetComponentTransform(), Geometry);
    TArray<PhysicsPlane::FPlaneShape> Shapes;
    // Shapes are expressed relative to the body's current transform, so the body must be in its
    // final place before this runs.
    PhysicsPlane::MakeShapes(Geometry, State.Body->Body->GetTransform(), Shapes);
    // Remembered so that OnComponentTransformChanged can tell a change of scale from a plain move.
    State.FixtureScale = Component.GetComponentScale();

    b2FixtureDef Definition;
    Definition.density = FixtureDensity;
    Definition.friction = Component.BodyInstance.Friction;
    Definition.restitution = Component.BodyInstance.Restitution;
    // Contact filtering, hits and overlap queries all find their way back to the component through
    // this pointer.
    Definition.userData.pointer = reinterpret_cast<uintptr_t>(&State);
    for (const PhysicsPlane::FPlaneShape& Shape : Shapes)
    {
        Definition.shape = Shape.Get();
        // Box2D copies the shape, so the local array may go when the method returns.
        State.Fixtures.Add(State.Body->Body->CreateFixture(&Definition));
    }
}

void FPhysScene::DestroyFixtures(FPhysComponent& State)
{
    for (b2Fixture* Fixture : State.Fixtures)
    {
        State.Body->Body->DestroyFixture(Fixture);
    }
    State.Fixtures.Reset();
}

// Must be called again whenever a body's fixtures change. Damping, gravity and mass override come
// from the root alone; welded members count only through their shapes.
void FPhysScene::ApplyMassAndSettings(FPhysBody& Body)
{
    const UPrimitiveComponent& Root = *Body.Root->Component;
    const FBodyInstance& Settings = Root.BodyInstance;
    b2Body& Box = *Body.Body;
    Box.SetSleepingAllowed(false);
    Box.SetLinearDamping(FMath::Max(Settings.LinearDamping, 0.0f));
    Box.SetAngularDamping(FMath::Max(Settings.AngularDamping, 0.0f));
    Box.SetGravityScale(Root.IsGravityEnabled() ? 1.0f : 0.0f);
    // Brings back the mass given by the shapes, so the ratio below isn't taken from an earlier
    // override.
    Box.ResetMassData();
    if (Box.GetType() == b2_dynamicBody && Settings.bOverrideMass && Settings.MassInKgOverride > 0.0f)
    {
        b2MassData MassData;
        Box.GetMassData(&MassData);
        if (MassData.mass > 0.0f && Box.GetFixtureList() != nullptr)
        {
            // The inertia keeps the shapes' distribution, scaled to the new mass.
            const float Scale = Settings.MassInKgOverride / MassData.mass;
            MassData.I *= Scale;
        }
        MassData.mass = Settings.MassInKgOverride;
        Box.SetMassData(&MassData);
    }
}

void FPhysScene::ApplyBodySettings(UPrimitiveComponent& Component)
{
    if (FPhysComponent* State = Find(Component))
    {
        // Calls for a welded member do nothing, since the root's settings govern the body.
        if (State->Body != nullptr && State->Body->Root == State)
        {
            ApplyMassAndSettings(*State->Body);
        }
    }
}

void FPhysScene::RefreshCollisionFilter(UPrimitiveComponent& Component)
{
    FPhysComponent* State = Find(Component);
    if (State == nullptr)
    {
        return;
    }
    for (b2Fixture* Fixture : State->Fixtures)
    {
        // Makes Box2D ask the contact filter again for contacts that already exist. Overlaps are
        // marked as well, because they also depend on the collision settings.
        Fixture->Refilter();
    }
    MarkOverlapsDirty(*State);
}

// Moves the body to its root component, the reverse of SyncComponentsToBodies. A turn within the
// plane only changes the angle; any other turn changes the outline and forces new shapes.
void FPhysScene::PlaceBodyAtComponent(FPhysBody& Body)
{
    const FTransform& Transform = Body.Root->Component->GetComponentTransform();
    float AngleFromBase = 0.0f;
    const bool bInPlane = PhysicsPlane::AngleAboutPlaneNormal(Transform.GetRotation() * Body.BaseQuat.Inverse(),
                                                              AngleFromBase);
    if (!bInPlane)
    {
        // Turned out of the plane (yaw or roll): the shapes are projected again from the new rotation.
        Body.BaseQuat = Transform.GetRotation();
        // The present angle becomes the new base, so the body isn't turned, and the new rotation
        // goes into the shapes instead.
        Body.BaseAngle = Body.Body->GetAngle();
        AngleFromBase = 0.0f;
    }
    Body.PlaneY = Transform.GetLocation().Y;
    // Has to come before the fixtures are remade, as they are placed relative to this transform.
    Body.Body->SetTransform(PhysicsPlane::ToB2(Transform.GetLocation()), Body.BaseAngle + AngleFromBase);
    // A leftover velocity would make a kinematic body drift away from its component in the next
    // step. Dynamic bodies keep theirs.
    if (Body.Body->GetType() == b2_kinematicBody)
    {
        Body.Body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        Body.Body->SetAngularVelocity(0.0f);
    }
    if (!bInPlane)
    {
        for (FPhysComponent* Member : Body.Members)
        {
            DestroyFixtures(*Member);
            CreateFixtures(*Member);
        }
        ApplyMassAndSettings(Body);
    }
}

void FPhysScene::OnComponentTransformChanged(UPrimitiveComponent& Component, bool bPropagatedFromParent)
{
    FPhysComponent* State = Find(Component);
    if (State == nullptr)
    {
        return;
    }
    MarkOverlapsDirty(*State);
    FPhysBody* Body = State->Body;
    if (Body == nullptr)
    {
        return;
    }
    const bool bRescaled = !State->FixtureScale.Equals(Component.GetComponentScale());
    if (Body->Root == State)
    {
        // During the sync a dynamic body is the source of the component's transform, so it isn't
        // written back.
        if (!(bSyncing && Body->IsDynamic()))
        {
            PlaceBodyAtComponent(*Body);
        }
        // Only this component's own shapes are remade; a welded member's scale is compared when
        // the call is for that member.
        if (bRescaled)
        {
            DestroyFixtures(*State);
            CreateFixtures(*State);
            ApplyMassAndSettings(*Body);
        }
        return;
    }
    // A move passed down from the parent carries the welded shapes along with the body, so they
    // stay right unless the scale changed.
    if (!bPropagatedFromParent || bRescaled)
    {
        // A welded component moved within its body: its shapes are placed again.
        DestroyFixtures(*State);
        CreateFixtures(*State);
        ApplyMassAndSettings(*Body);
    }
}

// ---- Bodies ----

bool FPhysScene::IsSimulating(const UPrimitiveComponent& Component) const
{
    return GetDynamicBody(Component) != nullptr;
}

// Gives null for unregistered, static and kinematic cases, from which the getters below derive
// their zero results. A welded component yields the shared body, so its mass and velocity are
// those of the whole.
b2Body* FPhysScene::GetDynamicBody(const UPrimitiveComponent& Component) const
{
    const FPhysComponent* State = Find(Component);
    if (State == nullptr || State->Body == nullptr || !State->Body->IsDynamic())
    {
        return nullptr;
    }
    return State->Body->Body;
}

UPrimitiveComponent* FPhysScene::GetBodyRoot(const UPrimitiveComponent& Component) const
{
    const FPhysComponent* State = Find(Component);
    if (State == nullptr || State->Body == nullptr)
    {
        return nullptr;
    }
    return State->Body->Root->Component;
}

float FPhysScene::GetMass(const UPrimitiveComponent& Component) const
{
    const b2Body* Body = GetDynamicBody(Component);
    return Body != nullptr ? Body->GetMass() : 0.0f;
}

FVector FPhysScene::GetLinearVelocity(const UPrimitiveComponent& Component) const
{
    const b2Body* Body = GetDynamicBody(Component);
    return Body != nullptr ? PhysicsPlane::ToEngineVector(Body->GetLinearVelocity()) : FVector::ZeroVector;
}

FVector FPhysScene::GetAngularVelocity(const UPrimitiveComponent& Component) const
{
    const b2Body* Body = GetDynamicBody(Component);
    return Body != nullptr ? PhysicsPlane::AngularToEngine(Body->GetAngularVelocity()) : FVector::ZeroVector;
}

FVector FPhysScene::GetVelocityAtPoint(const UPrimitiveComponent& Component, const FVector& Point) const
{
    const b2Body* Body = GetDynamicBody(Component);
    if (Body == nullptr)
    {
        return FVector::ZeroVector;
    }
    return PhysicsPlane::ToEngineVector(Body->GetLinearVelocityFromWorldPoint(PhysicsPlane::ToB2(Point)));
}

FVector FPhysScene::GetCenterOfMass(const UPrimitiveComponent& Component) const
{
    const FPhysComponent* State = Find(Component);
    if (State == nullptr || State->Body == nullptr)
    {
        // Without a body, the component's own location stands in.
        return Component.GetComponentLocation();
    }
    return PhysicsPlane::ToEngine(State->Body->Body->GetWorldCenter(), State->Body->PlaneY);
}

// Acts on the body at once, unlike forces and impulses, which wait for the next sub-step. Does
// nothing unless the body is dynamic.
void FPhysScene::SetLinearVelocity(UPrimitiveComponent& Component, const FVector& Velocity, bool bAddToCurrent)
{
    if (b2Body* Body = GetDynamicBody(Component))
    {
        const b2Vec2 Base = bAddToCurrent ? Body->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
        Body->SetLinearVelocity(Base + PhysicsPlane::ToB2(Velocity));
    }
}

void FPhysScene::SetAngularVelocity(UPrimitiveComponent& Component, const FVector& AngularVelocityDegrees,
                                    bool bAddToCurrent)
{
    if (b2Body* Body = GetDynamicBody(Component))
    {
        const float Base = bAddToCurrent ? Body->GetAngularVelocity() : 0.0f;
        Body->SetAngularVelocity(Base + PhysicsPlane::AngularToB2(AngularVelocityDegrees));
    }
}

void FPhysScene::AddImpulse(UPrimitiveComponent& Component, const FVector& Impulse, bool bVelChange)
{
    FPhysComponent* State = Find(Component);
    if (State != nullptr && State->Body != nullptr && State->Body->IsDynamic())
    {
        // Multiplying by mass cancels Box2D's later division: for a 4 kg body, a wanted change of
        // 3 is queued as 12 and comes out as 3.
        const float Scale = bVelChange ? State->Body->Body->GetMass() : 1.0f;
        State->Body->PendingImpulse += Scale * PhysicsPlane::ToB2(Impulse);
    }
}

void FPhysScene::AddImpulseAtLocation(UPrimitiveComponent& Component, const FVector& Impulse, const FVector& Location)
{
    FPhysComponent* State = Find(Component);
    if (State != nullptr && State->Body != nullptr && State->Body->IsDynamic())
    {
        const b2Vec2 Impulse2D = PhysicsPlane::ToB2(Impulse);
        // An off-centre push is split into a linear part and a spin about the centre of mass as it
        // is now. An arm of (0.5, 0) and an impulse of (0, 10) add 5 to the angular part.
        const b2Vec2 Arm = PhysicsPlane::ToB2(Location) - State->Body->Body->GetWorldCenter();
        State->Body->PendingImpulse += Impulse2D;
        State->Body->PendingAngularImpulse += b2Cross(Arm, Impulse2D);
    }
}

void FPhysScene::AddForce(UPrimitiveComponent& Component, const FVector& Force, bool bAccelChange)
{
    FPhysComponent* State = Find(Component);
    if (State != nullptr && State->Body != nullptr && State->Body->IsDynamic())
    {
        const float Scale = bAccelChange ? State->Body->Body->GetMass() : 1.0f;
        State->Body->PendingForce += Scale * PhysicsPlane::ToB2(Force);
    }
}

void FPhysScene::AddForceAtLocation(UPrimitiveComponent& Component, const FVector& Force, const FVector& Location)
{
    FPhysComponent* State = Find(Component);
    if (State != nullptr && State->Body != nullptr && State->Body->IsDynamic())
    {
        const b2Vec2 Force2D = PhysicsPlane::ToB2(Force);
        // The lever arm is fixed when the call is made; the torque isn't worked out again as the
        // body moves through the sub-steps.
        const b2Vec2 Arm = PhysicsPlane::ToB2(Location) - State->Body->Body->GetWorldCenter();
        State->Body->PendingForce += Force2D;
        State->Body->PendingTorque += b2Cross(Arm, Force2D);
    }
}

void FPhysScene::AddTorque(UPrimitiveComponent& Component, const FVector& Torque, bool bAccelChange)
{
    FPhysComponent* State = Find(Component);
    if (State != nullptr && State->Body != nullptr && State->Body->IsDynamic())
    {
        // For an acceleration, inertia plays the part that mass plays in AddForce. The conversion
        // gets the flag too, because a torque and an angular acceleration convert differently.
        const float Scale = bAccelChange ? State->Body->Body->GetInertia() : 1.0f;
        State->Body->PendingTorque += Scale * PhysicsPlane::TorqueToB2(Torque, bAccelChange);
    }
}

// ---- Hits ----

void FPhysScene::AddPendingHit(b2Contact& Contact, const b2ContactImpulse& Impulse)
{
    const FPhysComponent* A = reinterpret_cast<const FPhysComponent*>(Contact.GetFixtureA()->GetUserData().pointer);
    const FPhysComponent* B = reinterpret_cast<const FPhysComponent*>(Contact.GetFixtureB()->GetUserData().pointer);
    // A welded component also counts as asking when the root of its body asks.
    const auto WantsHits = [](const FPhysComponent& State)
    {
        return State.Component->bNotifyRigidBodyCollision
            || (State.Body != nullptr && State.Body->Root->Component->bNotifyRigidBodyCollision);
    };
    if (!WantsHits(*A) && !WantsHits(*B))
    {
        return;
    }
    b2WorldManifold Manifold;
    Contact.GetWorldManifold(&Manifold);
    const int32 PointCount = Contact.GetManifold()->pointCount;
    // Guards the division by PointCount below.
    if (PointCount <= 0)
    {
        return;
    }
    b2Vec2 Point(0.0f, 0.0f);
    float NormalImpulse = 0.0f;
    for (int32 Index = 0; Index < PointCount; ++Index)
    {
        Point += Manifold.points[Index];
        // Impulses add up while points are averaged: two points with 3 and 5 record one hit of 8
        // midway between them.
        NormalImpulse += Impulse.normalImpulses[Index];
    }
    Point *= 1.0f / static_cast<float>(PointCount);

    // One entry per pair whichever way round Box2D reports it; its normal keeps pointing from A toward B.
    const uint64 Key = PairKey(FMath::Min(A->Serial, B->Serial), FMath::Max(A->Serial, B->Serial));
    if (const int32* Existing = PendingHitIndex.Find(Key))
    {
        FPendingHit& Hit = PendingHits[*Existing];
        // Point and normal follow the latest contact, while the impulse sums over the frame. If
        // Box2D now reports the pair the other way round, the normal is flipped to match the
        // stored A.
        Hit.Point = Point;
        Hit.Normal = Hit.ComponentA == A->Component ? Manifold.normal : -Manifold.normal;
        Hit.NormalImpulse += NormalImpulse;
        return;
    }
    FPendingHit Hit;
    Hit.ComponentA = A->Component;
    Hit.ComponentB = B->Component;
    Hit.Point = Point;
    Hit.Normal = Manifold.normal;
    Hit.NormalImpulse = NormalImpulse;
    Hit.bADynamic = A->Body->IsDynamic();
    Hit.bBDynamic = B->Body->IsDynamic();
    PendingHitIndex.Add(Key, PendingHits.Num());
    PendingHits.Add(Hit);
}

void FPhysScene::DispatchHits()
{
    // The queue is emptied before any handler runs. The index map holds positions in that array,
    // so both are cleared together.
    TArray<FPendingHit> Hits = MoveTemp(PendingHits);
    PendingHits.Reset();
    PendingHitIndex.Reset();
    const auto IsAlive = [](UPrimitiveComponent* Component)
    {
        return IsValid(Component) && Component->IsRegistered()
            && (Component->GetOwner() == nullptr || !Component->GetOwner()->IsPendingKillPending());
    };
    // Raises one side's event, and only if that component or its body's owner asked for it. The
    // hit describes the other component, with the normal pointing toward the one being told.
    const auto Raise = [this](UPrimitiveComponent& Self, UPrimitiveComponent& Other, const b2Vec2& Point,
                              const b2Vec2& NormalTowardSelf, float Impulse, bool bSelfMoved)
    {
        const bool bSelfWants = Self.bNotifyRigidBodyCollision
            || (Self.GetBodyInstance() != nullptr && Self.GetBodyInstance()->OwnerComponent != nullptr
                && Self.GetBodyInstance()->OwnerComponent->bNotifyRigidBodyCollision);
        if (!bSelfWants)
        {
            return;
        }
        const FVector Location = PhysicsPlane::ToEngine(Point, Self.GetComponentLocation().Y);
        const FVector Normal = PhysicsPlane::ToEngineDirection(NormalTowardSelf);
        FHitResult Hit(Other.GetOwner(), &Other, Location, Normal);
        Hit.bBlockingHit = true;
        Hit.Time = 0.0f;
        Hit.TraceStart = Location;
        Hit.TraceEnd = Location;
        ++HitEventCount;
        // The impulse is scaled from Box2D's metres back to engine units.
        Self.DispatchBlockingHit(Hit, Normal * (Impulse * PhysicsPlane::UnitsPerMeter), bSelfMoved);
    };
    for (const FPendingHit& Pending : Hits)
    {
        UPrimitiveComponent* A = Pending.ComponentA.Get();
        UPrimitiveComponent* B = Pending.ComponentB.Get();
        if (!IsAlive(A) || !IsAlive(B))
        {
            continue;
        }
        // The stored normal points from A to B, so it is negated for A and used as it is for B.
        Raise(*A, *B, Pending.Point, -Pending.Normal, Pending.NormalImpulse, Pending.bADynamic);
        // Checked again because A's handler may have destroyed or unregistered either one.
        if (!IsAlive(A) || !IsAlive(B))
        {
            continue;
        }
        Raise(*B, *A, Pending.Point, Pending.Normal, Pending.NormalImpulse, Pending.bBDynamic);
    }
}

// ---- Overlaps ----

void FPhysScene::MarkOverlapsDirty(FPhysComponent& State)
{
    // The flag keeps a component from being listed twice, so many moves in one frame cost one
    // update.
    if (!State.bOverlapDirty)
    {
        State.bOverlapDirty = true;
        DirtyOverlaps.Add(&State);
    }
}

// An exact test over all fixture pairs that stops at the first match. A component without fixtures
// overlaps nothing.
bool FPhysScene::ShapesOverlap(const FPhysComponent& A, const FPhysComponent& B) const
{
    for (const b2Fixture* FixtureA : A.Fixtures)
    {
        for (const b2Fixture* FixtureB : B.Fixtures)
        {
            if (b2TestOverlap(FixtureA->GetShape(), 0, FixtureB->GetShape(), 0, FixtureA->GetBody()->GetTransform(),
                              FixtureB->GetBody()->GetTransform()))
            {
                return true;
            }
        }
    }
    return false;
}

namespace
{
// Looks through one actor's lists only, which is enough because RecordOverlapChange updates both
// sides together.
bool ActorsOverlap(const AActor* SelfActor, const AActor* OtherActor)
{
    if (SelfActor == nullptr || OtherActor == nullptr)
    {
        return false;
    }
    for (UActorComponent* Owned : SelfActor->GetComponents())
    {
        if (const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Owned))
        {
            for (const FOverlapInfo& Info : Primitive->GetOverlapInfos())
            {
                if (Info.GetComponent() != nullptr && Info.GetComponent()->GetOwner() == OtherActor)
                {
                    return true;
                }
            }
        }
    }
    return false;
}

// Updates both components' lists and records the events of both sides.
void RecordOverlapChange(UPrimitiveComponent& Self, UPrimitiveComponent& Other, bool bBegin,
                         TArray<FOverlapChange>& OutChanges)
{
    AActor* SelfActor = Self.GetOwner();
    AActor* OtherActor = Other.GetOwner();
    // Comparing before and after shows whether this pair decides the actors' state. If two
    // components of one actor enter another actor in turn, only the first begin, and later only
    // the last end, is an actor change.
    const bool bActorsBefore = ActorsOverlap(SelfActor, OtherActor);
    if (bBegin)
    {
        Self.AddOverlapInfo(&Other);
        Other.AddOverlapInfo(&Self);
    }
    else
    {
        Self.RemoveOverlapInfo(&Other);
        Other.RemoveOverlapInfo(&Self);
    }
    const bool bActorsAfter = ActorsOverlap(SelfActor, OtherActor);
    const bool bActorChange = bActorsBefore != bActorsAfter;
    OutChanges.Add({&Self, &Other, bBegin, bActorChange});
}
}

void FPhysScene::RaiseOverlapChanges(const TArray<FOverlapChange>& Changes)
{
    OverlapEventCount += 2 * Changes.Num();
    for (const FOverlapChange& Change : Changes)
    {
        UPrimitiveComponent* Self = Change.Self.Get();
        UPrimitiveComponent* Other = Change.Other.Get();
        // The queue holds weak pointers, so a component destroyed by an earlier handler is
        // skipped.
        if (Self == nullptr || Other == nullptr)
        {
            continue;
        }
        // Owners are read before the first event, since a handler may destroy the components.
        AActor* SelfActor = Self->GetOwner();
        AActor* OtherActor = Other->GetOwner();
        Self->DispatchOverlapEvent(Other, Change.bBegin);
        if (IsValid(Other) && IsValid(Self))
        {
            Other->DispatchOverlapEvent(Self, Change.bBegin);
        }
        if (!Change.bActorChange || !IsValid(SelfActor) || !IsValid(OtherActor))
        {
            continue;
        }
        if (Change.bBegin)
        {
            SelfActor->NotifyActorBeginOverlap(OtherActor);
            SelfActor->OnActorBeginOverlap.Broadcast(OtherActor);
            OtherActor->NotifyActorBeginOverlap(SelfActor);
            OtherActor->OnActorBeginOverlap.Broadcast(SelfActor);
        }
        else
        {
            SelfActor->NotifyActorEndOverlap(OtherActor);
            SelfActor->OnActorEndOverlap.Broadcast(OtherActor);
            OtherActor->NotifyActorEndOverlap(SelfActor);
            OtherActor->OnActorEndOverlap.Broadcast(SelfActor);
        }
    }
}

void FPhysScene::UpdateOverlaps()
{
    // A call made from inside an overlap handler returns here. Whatever the handler moved is on
    // the dirty list and is taken up by the next pass.
    if (bSyncing || bUpdatingOverlaps)
    {
        return;
    }
    bUpdatingOverlaps = true;
    // The cap stops handlers that keep moving things from looping forever; what is left stays
    // listed for the next call.
    for (int32 Pass = 0; Pass < MaxOverlapPasses && DirtyOverlaps.Num() > 0; ++Pass)
    {
        TArray<FPhysComponent*> Dirty = MoveTemp(DirtyOverlaps);
        DirtyOverlaps.Reset();
        // Order of registration makes the sequence of events independent of the order of moves.
        Dirty.Sort([](const FPhysComponent& A, const FPhysComponent& B) { return A.Serial < B.Serial; });
        TArray<FOverlapChange> Changes;
        for (FPhysComponent* State : Dirty)
        {
            // Cleared before events are raised, so a handler can mark the component again for the
            // next pass.
            State->bOverlapDirty = false;
            UpdateOverlapsOf(*State, Changes);
        }
        RaiseOverlapChanges(Changes);
    }
    bUpdatingOverlaps = false;
}

// Compares what the component touches now with its stored list and records the differences.
void FPhysScene::UpdateOverlapsOf(FPhysComponent& State, TArray<FOverlapChange>& OutChanges)
{
    UPrimitiveComponent& Self = *State.Component;
    TArray<FPhysComponent*> Found;
    // When this fails, Found stays empty and the code below ends every overlap the component had.
    if (State.Fixtures.Num() > 0 && Self.GetGenerateOverlapEvents() && Self.IsQueryCollisionEnabled())
    {
        for (b2Fixture* Fixture : QueryFixtures(FixturesBounds(State.Fixtures)))
        {
            FPhysComponent* Other = reinterpret_cast<FPhysComponent*>(Fixture->GetUserData().pointer);
            // The bounds query may return several fixtures of one component, hence the duplicate
            // check. The exact shape test comes last because it costs the most.
            if (Other == &State || Found.Contains(Other) || Other->Component->GetOwner() == Self.GetOwner()
                || !ComponentsCanOverlap(Self, *Other->Component) || !ShapesOverlap(State, *Other))
            {
                continue;
            }
            Found.Add(Other);
        }
        Found.Sort([](const FPhysComponent& A, const FPhysComponent& B) { return A.Serial < B.Serial; });
    }
    // Ends first, then begins, each in a fixed order.
    const TArray<FOverlapInfo> Previous = Self.GetOverlapInfos();
    for (const FOverlapInfo& Info : Previous)
    {
        UPrimitiveComponent* Other = Info.GetComponent();
        FPhysComponent* OtherState = Other != nullptr ? Find(*Other) : nullptr;
        if (OtherState == nullptr || !Found.Contains(OtherState))
        {
            if (Other != nullptr)
            {
                RecordOverlapChange(Self, *Other, false, OutChanges);
            }
            else
            {
                // The other component is gone, so there is nobody to notify and only the empty
                // entry is dropped.
                Self.RemoveOverlapInfo(nullptr);
            }
        }
    }
    for (FPhysComponent* Other : Found)
    {
        // If both components were dirty, the first one's update has already added the pair to both
        // lists, and this check prevents a second begin.
        if (!Self.IsOverlappingComponent(Other->Component))
        {
            RecordOverlapChange(Self, *Other->Component, true, OutChanges);
        }
    }
}

// Ends all overlaps of a component on both sides. Without bDoNotifies the lists change but no
// events are raised.
void FPhysScene::ClearOverlaps(UPrimitiveComponent& Component, bool bDoNotifies)
{
    TArray<FOverlapChange> Changes;
    const TArray<FOverlapInfo> Previous = Component.GetOverlapInfos();
    for (const FOverlapInfo& Info : Previous)
    {
        if (UPrimitiveComponent* Other = Info.GetComponent())
        {
            RecordOverlapChange(Component, *Other, false, Changes);
        }
    }
    // Drops entries whose component no longer exists, which the loop passed over.
    Component.RemoveOverlapInfo(nullptr);
    if (bDoNotifies)
    {
        RaiseOverlapChanges(Changes);
    }
}
