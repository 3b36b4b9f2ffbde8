/*
 * Gives a modal pop-up the tutorial widget class by default and fills the widget's lines through a
 * checked cast, which also passes over a null widget.
 */
#include "LevelObjects/VQPopupMessage_Tutorial.h"

#include "UI/VQPopupMessageWidget_Tutorial.h"

AVQPopupMessage_Tutorial::AVQPopupMessage_Tutorial()
{
    IsModal = true;
    WidgetClass = UVQPopupMessageWidget_Tutorial::StaticClass();
}

void AVQPopupMessage_Tutorial::InitWidget()
{
    if (UVQPopupMessageWidget_Tutorial* TutorialWidget = Cast<UVQPopupMessageWidget_Tutorial>(Widget))
    {
        TutorialWidget->MessageLines = MessageLines;
    }
}
