// AActor's noise report: heard through the world's noise event.

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

void AActor::MakeNoise(float Loudness, APawn* NoiseInstigator, FVector NoiseLocation)
{
    if (NoiseInstigator == nullptr)
    {
        NoiseInstigator = GetInstigator<APawn>();
    }
    UWorld* World = GetWorld();
    // Noise needs a pawn to answer for it, and network clients never report any.
    if (World == nullptr || NoiseInstigator == nullptr || GetNetMode() == NM_Client)
    {
        return;
    }
    // A zero vector means no location was given, so the noise is placed at the instigator.
    if (NoiseLocation.IsZero())
    {
        NoiseLocation = NoiseInstigator->GetActorLocation();
    }
    World->ReportNoise(this, Loudness, NoiseInstigator, NoiseLocation);
}
