#include "Craft/VQLandingGearComponent.h"

#include "LevelObjects/VQPlatformTemplate.h"

void UVQLandingGearComponent::OnPlatformSensed(USceneComponent*, AVQPlatformTemplate* platform)
{
    const bool bWasLanded = IsLanded();
    LandedOnPlatforms.Add(platform);
    if (!bWasLanded)
    {
        OnIsLandedChanged.Broadcast(this, true);
    }
}

void UVQLandingGearComponent::OnPlatformNoLongerSensed(USceneComponent*, AVQPlatformTemplate* platform)
{
    const bool bWasLanded = IsLanded();
    const int32 Index = LandedOnPlatforms.Find(platform);
    if (Index != INDEX_NONE)
    {
        LandedOnPlatforms.RemoveAt(Index);
    }
    if (bWasLanded && !IsLanded())
    {
        OnIsLandedChanged.Broadcast(this, false);
    }
}
