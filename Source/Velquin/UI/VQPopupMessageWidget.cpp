/*
 * These default bodies run when no content layout overrides the two events.
 */
#include "UI/VQPopupMessageWidget.h"

void UVQPopupMessageWidget::ShowMessage_Implementation()
{
    AddToViewport(0);
}

void UVQPopupMessageWidget::HideMessage_Implementation()
{
    RemoveFromParent();
}
