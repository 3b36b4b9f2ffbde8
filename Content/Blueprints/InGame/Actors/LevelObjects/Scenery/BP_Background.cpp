/*
 * Makes the backdrop panel, 4800 wide and 2800 high, with collision off.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Scenery/BP_Background.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Components/BoxComponent.h"

ABP_Background_C::ABP_Background_C()
{
    Panel = VQLevelObjectContent::AddBox(*this, TEXT("Panel"), FVector(2400.0f, 10.0f, 1400.0f),
                                         FName(TEXT("NoCollision")));
    // The panel takes no part in overlap notifications either.
    Panel->SetGenerateOverlapEvents(false);
}
