/*
 * Makes the actor replicate and leaves both firing events empty for Blueprints.
 */
#include "Craft/VQThrusterTemplate.h"

AVQThrusterTemplate::AVQThrusterTemplate()
{
    SetReplicates(true);
}

void AVQThrusterTemplate::FiringThrusterStarted_Implementation()
{
}

void AVQThrusterTemplate::FiringThrusterStopped_Implementation()
{
}
