/*
 * Forwards applying and resetting to the engine's class; the constructor resets once more after
 * the base part is built.
 */
#include "Foundation/VQGameUserSettings.h"

UVQGameUserSettings::UVQGameUserSettings(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetToDefaults();
}

void UVQGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
    Super::ApplySettings(bCheckForCommandLineOverrides);
}

void UVQGameUserSettings::SetToDefaults()
{
    Super::SetToDefaults();
}
