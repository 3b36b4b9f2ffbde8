/*
 * Ties a message to a volume: the local player's craft entering it calls ShowMessage and leaving
 * it calls HideMessage. InitWidget copies the marker's text into the widget.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Popups/BP_PopupMessage.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Blueprints/UI/BP_PopupMessageWidget.h"

ABP_PopupMessage_C::ABP_PopupMessage_C()
{
    Volume = VQLevelObjectContent::AddBox(*this, TEXT("Volume"), FVector(200.0f, 100.0f, 200.0f),
                                          VQLevelObjectContent::VolumeProfile);
    WidgetClass = UBP_PopupMessageWidget_C::StaticClass();
}

void ABP_PopupMessage_C::InitWidget()
{
    // Widget is read right after this call, so the base class has its turn to set it up first.
    Super::InitWidget();
    // With no widget, or one of another class, the cast gives null and no text is written.
    if (UBP_PopupMessageWidget_C* MessageWidget = Cast<UBP_PopupMessageWidget_C>(Widget))
    {
        MessageWidget->MessageText = MessageText;
    }
}

void ABP_PopupMessage_C::NotifyActorBeginOverlap(AActor* OtherActor)
{
    Super::NotifyActorBeginOverlap(OtherActor);
    if (VQLevelObjectContent::IsLocalPlayersCraft(OtherActor))
    {
        ShowMessage();
    }
}

void ABP_PopupMessage_C::NotifyActorEndOverlap(AActor* OtherActor)
{
    Super::NotifyActorEndOverlap(OtherActor);
    if (VQLevelObjectContent::IsLocalPlayersCraft(OtherActor))
    {
        HideMessage();
    }
}
