/*
 * Uses a billboard as the root and yaws the whole actor in Tick.
 */
#include "Blueprints/InGame/Actors/LevelObjects/Scenery/BP_HoloSymbol.h"

#include "Components/BillboardComponent.h"

ABP_HoloSymbol_C::ABP_HoloSymbol_C()
{
    Symbol = CreateDefaultSubobject<UBillboardComponent>(TEXT("Symbol"));
    SetRootComponent(Symbol);
}

void ABP_HoloSymbol_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    // Scaled by the frame time: 45 degrees per second over 0.1 seconds turns it 4.5 degrees.
    AddActorWorldRotation(FRotator(0.0f, DegreesPerSecond * DeltaSeconds, 0.0f));
}
