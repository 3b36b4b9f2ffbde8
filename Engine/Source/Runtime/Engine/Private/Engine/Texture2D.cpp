/*
 * Supplies the constructors and leaves set-up to the base class.
 */
#include "Engine/Texture2D.h"

UTexture2D::UTexture2D() = default;

UTexture2D::UTexture2D(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
