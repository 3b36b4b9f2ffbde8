/*
 * Records the calls of the pop-up events: the marker writes them to one log, which keeps their
 * order, and the widgets count them.
 */
#include "VQPopupTestItems.h"

void AVQPopupTestMarker::OnShowMessage_Implementation()
{
    Log.Add(TEXT("show"));
}

void AVQPopupTestMarker::OnHideMessage_Implementation()
{
    Log.Add(TEXT("hide"));
}

void AVQPopupTestMarker::HeardMessageHidden(AVQPopupMessageTemplate* PopupMessage)
{
    Log.Add(FString::Printf(TEXT("hidden %s"), PopupMessage == this ? TEXT("self") : TEXT("other")));
}

void AVQPopupTestMarker::ListenToHiddenEvent()
{
    OnMessageHidden.AddDynamic(this, &AVQPopupTestMarker::HeardMessageHidden);
}

void UVQPopupTestWidget::ShowMessage_Implementation()
{
    ++Shows;
    Super::ShowMessage_Implementation();
}

void UVQPopupTestWidget::HideMessage_Implementation()
{
    ++Hides;
    Super::HideMessage_Implementation();
}

void UVQPopupTestOwnShowWidget::ShowMessage_Implementation()
{
    // With no Super call the default show does not run, so just the count changes.
    ++Shows;
}
