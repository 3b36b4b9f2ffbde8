#include "LevelObjects/VQMapBoundaries.h"

#include "Components/BoxComponent.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/CollisionProfile.h"
#include "Engine/DamageEvents.h"
#include "EngineUtils.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "GameFramework/DamageType.h"

namespace
{
const FVector DefaultHalfSize(1920.0f, 100.0f, 1080.0f);
}

AVQMapBoundaries::AVQMapBoundaries()
{
    PrimaryActorTick.bCanEverTick = true;
    SetReplicates(true);
    BoxComponent = CreateDefaultSubobject<UBoxComponent>(TEXT("BoxComponent"));
    BoxComponent->SetBoxExtent(ManualBounds);
}

void AVQMapBoundaries::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    BoxComponent->SetCollisionProfileName(UCollisionProfile::NoCollision_ProfileName);
    UpdateBoxExtent();
}

void AVQMapBoundaries::UpdateBoxExtent()
{
    const FVector Extent = ScaleFromDefault != 0.0f ? DefaultHalfSize * ScaleFromDefault : ManualBounds;
    BoxComponent->SetBoxExtent(Extent, true);
}

FBox AVQMapBoundaries::GetBounds(bool includeGrace) const
{
    // Every registered primitive, colliding or not: the box itself for the native class.
    const FBox Bounds = GetComponentsBoundingBox(true);
    if (!includeGrace || !Bounds.IsValid)
    {
        return Bounds;
    }
    return FBox(Bounds.Min - DestroyVelquinGrace, Bounds.Max + DestroyVelquinGrace);
}

bool AVQMapBoundaries::IsInsideMapBoundaries(FVector location, bool includeGrace) const
{
    const FBox Bounds = GetBounds(includeGrace);
    return Bounds.IsValid && Bounds.IsInsideOrOn(location);
}

void AVQMapBoundaries::Tick(float /*DeltaSeconds*/)
{
    if (!DestroyVelquinOutsideBoundaries || !HasAuthority())
    {
        return;
    }
    // Without a registered primitive there are no bounds to leave.
    const FBox Bounds = GetBounds(true);
    if (!Bounds.IsValid)
    {
        return;
    }
    // The iterator walks the crafts as they were when it began and skips those destroyed meanwhile, so the
    // damage dealt here (a craft dying, spawning or destroying others) cannot disturb the walk.
    for (TActorIterator<AVQVelquinTemplate> It(GetWorld()); It; ++It)
    {
        AVQVelquinTemplate* Craft = *It;
        const USceneComponent* Root = Craft->GetRootComponent();
        const FVector Location = Root != nullptr ? Root->GetComponentLocation() : FVector::ZeroVector;
        if (Bounds.IsInsideOrOn(Location))
        {
            continue;
        }
        UClass* DamageTypeClass =
            LoadClass<UDamageType>(this, *GetLoadableDamageTypeClassPath(TEXT("KineticDamageType")), nullptr,
                                   LOAD_NoWarn | LOAD_Quiet);
        if (DamageTypeClass == nullptr)
        {
            DamageTypeClass = UDamageType::StaticClass();
        }
        const float Damage = Craft->CurrentHealth;
        const FPointDamageEvent DamageEvent(Damage, FHitResult(), FVector(0.0f, 0.0f, 1.0f), DamageTypeClass);
        Craft->TakeDamage(Damage, DamageEvent, nullptr, nullptr);
    }
}
