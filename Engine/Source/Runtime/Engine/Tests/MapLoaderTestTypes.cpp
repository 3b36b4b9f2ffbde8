/*
 * Constructs the actors and settings that the loader's test maps place, and notes in
 * OnConstruction what had already been applied to the actor by that point, so that a test can
 * check the order of the loader's steps.
 */
#include "MapLoaderTestTypes.h"

ATestPlacedActor::ATestPlacedActor()
    : ATestPlacedActor(FObjectInitializer::Get())
{
}

ATestPlacedActor::ATestPlacedActor(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , bBitFlag(false)
{
    // Root comes first because Marker is attached to it.
    Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    SetRootComponent(Root);
    Marker = CreateDefaultSubobject<USceneComponent>(TEXT("Marker"));
    Marker->SetupAttachment(Root);
}

void ATestPlacedActor::OnConstruction(const FTransform&)
{
    CountSeenByConstruction = Count;
    bWasNetStartupInConstruction = IsNetStartupActor();
}

ATestPlacedBox::ATestPlacedBox()
    : ATestPlacedBox(FObjectInitializer::Get())
{
}

ATestPlacedBox::ATestPlacedBox(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    SetRootComponent(Box);
}

ABP_TestPlaced_C::ABP_TestPlaced_C()
{
    // Set in the constructor, so it stands as the class default when a map gives no Label.
    Label = TEXT("Designer default");
}

ATestWorldSettings::ATestWorldSettings()
    : ATestWorldSettings(FObjectInitializer::Get())
{
}

ATestWorldSettings::ATestWorldSettings(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
