/*
 * Makes AVQAIController the default AI controller class of these pawns.
 */
#include "LevelObjects/VQAIControlledPawnTemplate.h"

#include "LevelObjects/VQAIController.h"

AVQAIControlledPawnTemplate::AVQAIControlledPawnTemplate()
{
    AIControllerClass = AVQAIController::StaticClass();
}
