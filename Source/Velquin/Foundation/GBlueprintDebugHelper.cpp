/*
 * Forwards script text to the engine's on-screen messages; shipping builds keep the function with
 * an empty body.
 */
#include "Foundation/GBlueprintDebugHelper.h"

#include "Engine/Engine.h"

void UGBlueprintDebugHelper::ShowDebugMessage(FString text)
{
#if !UE_BUILD_SHIPPING
    if (GEngine != nullptr)
    {
        GEngine->AddOnScreenDebugMessage(INDEX_NONE, 5.0f, FColor::Blue, text);
    }
#endif
}
