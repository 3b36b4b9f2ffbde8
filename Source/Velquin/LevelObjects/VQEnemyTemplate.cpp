/*
 * Gives enemies a default FullHealth of 1.
 */
#include "LevelObjects/VQEnemyTemplate.h"

AVQEnemyTemplate::AVQEnemyTemplate()
{
    FullHealth = 1.0f;
}
