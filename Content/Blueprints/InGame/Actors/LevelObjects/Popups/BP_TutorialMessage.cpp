/*
 * Shows a page from the start of play or from an overlap. Both ways go through ShowOnce, whose
 * flag stops a second showing.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Popups/BP_TutorialMessage.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"

ABP_TutorialMessage_C::ABP_TutorialMessage_C()
{
    Volume = VQLevelObjectContent::AddBox(*this, TEXT("Volume"), FVector(200.0f, 100.0f, 200.0f),
                                          VQLevelObjectContent::VolumeProfile);
}

void ABP_TutorialMessage_C::BeginPlay()
{
    Super::BeginPlay();
    if (ShowAtBeginPlay)
    {
        ShowOnce();
    }
}

void ABP_TutorialMessage_C::NotifyActorBeginOverlap(AActor* OtherActor)
{
    Super::NotifyActorBeginOverlap(OtherActor);
    if (VQLevelObjectContent::IsLocalPlayersCraft(OtherActor))
    {
        ShowOnce();
    }
}

void ABP_TutorialMessage_C::ShowOnce()
{
    if (bWasShown)
    {
        return;
    }
    ShowMessage();
    // The flag takes the actual result: if the message did not come up, it stays false and a later
    // overlap tries again.
    bWasShown = GetIsMessageShown();
}
