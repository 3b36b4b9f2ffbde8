/*
 * Slides the door between its closed place and OpenHeight above it. The open and close events only
 * set the direction and the flags through StartMotion; Tick then moves the door and settles the
 * flags at the end.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Walls/BP_Door.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"

ABP_Door_C::ABP_Door_C()
{
    PrimaryActorTick.bCanEverTick = true;
    Body = VQLevelObjectContent::AddBox(*this, TEXT("Body"), FVector(40.0f, 100.0f, 150.0f),
                                        VQLevelObjectContent::SolidProfile);
}

void ABP_Door_C::BeginPlay()
{
    Super::BeginPlay();
    // Every later position is measured from here, so a motion overrides any other move of the
    // actor.
    ClosedLocation = GetActorLocation();
}

void ABP_Door_C::OnOpenDoor_Implementation()
{
    StartMotion(true);
}

void ABP_Door_C::OnCloseDoor_Implementation()
{
    StartMotion(false);
}

void ABP_Door_C::StartMotion(bool bOpening)
{
    const float Target = bOpening ? 1.0f : 0.0f;
    // The second test matters when closing is asked for before an opening's first tick: the
    // fraction is still 0, but the motion has to be reversed.
    if (OpenFraction == Target && !IsDoorOpeningOrClosing)
    {
        return;
    }
    bMovingOpen = bOpening;
    IsDoorOpeningOrClosing = true;
    // Opening starts from "closed" and closing from "open", wherever the turned-back motion stood.
    IsTheDoorOpen = !bOpening;
}

void ABP_Door_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!IsDoorOpeningOrClosing)
    {
        return;
    }
    // A duration of 0 or less finishes in one tick. With 1 second, a 0.25 second frame moves a
    // quarter of the way.
    const float Step = OpenDurationSeconds > 0.0f ? DeltaSeconds / OpenDurationSeconds : 1.0f;
    OpenFraction = FMath::Clamp(OpenFraction + (bMovingOpen ? Step : -Step), 0.0f, 1.0f);
    SetActorLocation(ClosedLocation + FVector(0.0f, 0.0f, OpenHeight * OpenFraction));
    // Clamp returns exactly 0 or 1 at the ends, so comparing floats for equality works here.
    if (OpenFraction == (bMovingOpen ? 1.0f : 0.0f))
    {
        IsDoorOpeningOrClosing = false;
        IsTheDoorOpen = bMovingOpen;
    }
}
