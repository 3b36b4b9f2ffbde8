/*
 * Feeds a test's input into level objects and records what happens to them as lines of text that a
 * test can compare. The wall hands its segments over during construction, the craft writes a
 * damage event down before the base class handles it, and the listener writes down a pickup
 * announcement as it arrives. Both logs show a null object as the word none.
 */
#include "VQWallsTestItems.h"

#include "Components/SphereComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerController.h"

namespace
{
FString NameOrNone(const UObject* Object)
{
    return Object != nullptr ? Object->GetName() : FString(TEXT("none"));
}
}

void AVQWallsTestProceduralWall::OnConstruction(const FTransform& Transform)
{
    // Added before the base call, so that the base class's own construction step already finds
    // them.
    for (const FVQWallsTestSegment& Segment : Segments)
    {
        AddSegmentToSection(Segment.Section, Segment.X, Segment.ZLow, Segment.ZHigh);
    }
    Super::OnConstruction(Transform);
}

AVQWallsTestCraft::AVQWallsTestCraft()
{
    Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
    RootComponent = Body;
    FullHealth = 100.0f;
}

float AVQWallsTestCraft::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator,
                                    AActor* DamageCauser)
{
    FString Line = FString::Printf(TEXT("%g %s %s %s"), DamageAmount, *NameOrNone(DamageEvent.DamageTypeClass.Get()),
                                   *NameOrNone(EventInstigator), *NameOrNone(DamageCauser));
    if (DamageEvent.IsOfType(FPointDamageEvent::ClassID))
    {
        const FPointDamageEvent& Point = static_cast<const FPointDamageEvent&>(DamageEvent);
        Line += FString::Printf(TEXT(" point %g %g %g damage %g time %g"), Point.ShotDirection.X, Point.ShotDirection.Y,
                                Point.ShotDirection.Z, Point.Damage, Point.HitInfo.Time);
    }
    DamageLog.Add(Line);
    // The log already holds this damage, but the base class has not handled it yet, so the step
    // sees the craft as it was before.
    if (WhileTakingDamage)
    {
        WhileTakingDamage(*this);
    }
    return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void UVQWallsTestPickupListener::HeardPickedUp(AVQPlayerController* PlayerController, AVQPickupTemplate* Pickup)
{
    const UWorld* World = Pickup != nullptr ? Pickup->GetWorld() : nullptr;
    const AVQGameState* State = World != nullptr ? World->GetGameState<AVQGameState>() : nullptr;
    // A null pickup leads to no world and no game state, so it reads as none, dying and time -1.
    // Without a watched pawn the fuel reads -1.
    Heard.Add(FString::Printf(TEXT("%s %s %s fuel %g time %g"), *NameOrNone(PlayerController),
                              Pickup != nullptr ? *Pickup->GetClass()->GetName() : TEXT("none"),
                              IsValid(Pickup) ? TEXT("alive") : TEXT("dying"),
                              WatchedPawn != nullptr ? WatchedPawn->GetRemainingFuel() : -1.0f,
                              State != nullptr ? State->GetRemainingGameTimeSeconds() : -1.0f));
}
