/*
 * Builds the turret's behaviour tree in code and carries out the shots it asks for. The tree is a
 * single sequence whose service writes the target key while the wait runs; the fire task then
 * reads that key and calls FireAt. FireAt spawns the shell in front of the turret and gives it its
 * velocity.
 */
#include "Blueprints/InGame/Actors/Entities/Enemies/BP_Turret.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/Composites/BTComposite_Sequence.h"
#include "BehaviorTree/Tasks/BTTask_Wait.h"
#include "Blueprints/InGame/AI/BP_BTService_FindTargetCraft.h"
#include "Blueprints/InGame/AI/BP_BTTask_FireAtCraft.h"
#include "Blueprints/InGame/Actors/Entities/Enemies/EnemyContent.h"
#include "Blueprints/InGame/Actors/Projectiles/BP_Shell.h"
#include "Engine/World.h"

namespace
{
constexpr float TurretRadius = 50.0f;
// Shells start clear of the turret's own body.
constexpr float MuzzleDistance = TurretRadius + 40.0f;
}

// The service, the task and the blackboard setup share this one name, so the writer and the reader
// cannot drift apart.
const FName ABP_Turret_C::TargetCraftKey(TEXT("TargetCraft"));

ABP_Turret_C::ABP_Turret_C()
    : ShellClass(ABP_Shell_C::StaticClass())
{
    VQEnemyContent::MakeSolidBody(*this, TurretRadius);
}

void ABP_Turret_C::PostInitializeComponents()
{
    // A tree that is already assigned is kept, and none is built.
    if (PawnBehavior == nullptr)
    {
        // While the sequence runs its service keeps the target; wait, then fire. The controller runs it looped.
        PawnBehavior = NewObject<UBehaviorTree>(this, TEXT("TurretBehavior"));
        UBlackboardData* Blackboard = NewObject<UBlackboardData>(PawnBehavior, TEXT("TurretBlackboard"));
        // The key has to be declared here, or the service's writes would find no entry to store
        // the craft in.
        Blackboard->AddKey<UBlackboardKeyType_Object>(TargetCraftKey);
        PawnBehavior->BlackboardAsset = Blackboard;
        UBTComposite_Sequence* Sequence = PawnBehavior->NewNode<UBTComposite_Sequence>(TEXT("WaitThenFire"));
        Sequence->AddService(PawnBehavior->NewNode<UBP_BTService_FindTargetCraft_C>(TEXT("FindTarget")));
        UBTTask_Wait* Wait = PawnBehavior->NewNode<UBTTask_Wait>(TEXT("Wait"));
        // Copied once while the tree is built, so a later change to FireIntervalSeconds does not
        // reach this wait.
        Wait->WaitTime = FireIntervalSeconds;
        // A sequence runs its children in the order they are added, so the wait comes before the
        // first shot too.
        Sequence->AddChild(Wait);
        Sequence->AddChild(PawnBehavior->NewNode<UBP_BTTask_FireAtCraft_C>(TEXT("Fire")));
        PawnBehavior->RootNode = Sequence;
    }
    // Comes last because the parent call may already spawn the controller, which needs
    // PawnBehavior to be set.
    Super::PostInitializeComponents();
}

AVQProjectileTemplate* ABP_Turret_C::FireAt(const AActor& Target)
{
    UClass* Class = ShellClass;
    if (Class == nullptr)
    {
        return nullptr;
    }
    // Aims at where the target is now, with no lead for its movement. At 1200 units/s a shell
    // needs about one second to reach a craft 1290 away, as it starts 90 out.
    const FVector Direction = (Target.GetActorLocation() - GetActorLocation()).GetSafeNormal();
    FActorSpawnParameters Parameters;
    Parameters.Instigator = this;
    Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
    AVQProjectileTemplate* Shell = GetWorld()->SpawnActor<AVQProjectileTemplate>(
        Class, GetActorLocation() + Direction * MuzzleDistance, Direction.Rotation(), Parameters);
    // A failed spawn returns null, which is passed on so that the fire task can report failure.
    if (Shell != nullptr)
    {
        Shell->InitVelocity(Direction, ShellSpeed);
    }
    return Shell;
}
