/*
 * Defines the two constructors of USoundBase, which add no setup.
 */
#include "Sound/SoundBase.h"

USoundBase::USoundBase() = default;

USoundBase::USoundBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
