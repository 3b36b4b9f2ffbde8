/*
 * Polls the volume on every tick instead of waiting for a craft to enter, which is why a craft
 * already inside can leave as soon as its player qualifies. The beacon asks only about the first
 * player controller, while the exit loop handles each overlapping craft with its own player.
 */
#include "Blueprints/InGame/Actors/LevelObjects/BP_MapExit.h"

#include "Blueprints/InGame/Actors/LevelObjects/LevelObjectContent.h"
#include "Components/BoxComponent.h"
#include "Components/PointLightComponent.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQPlayerController.h"

ABP_MapExit_C::ABP_MapExit_C()
{
    Volume = VQLevelObjectContent::AddBox(*this, TEXT("Volume"), FVector(100.0f, 100.0f, 200.0f),
                                          VQLevelObjectContent::VolumeProfile);
    // Created after the volume, which has become the root if there was none, so the light can
    // attach to it.
    Beacon = CreateDefaultSubobject<UPointLightComponent>(TEXT("Beacon"));
    Beacon->SetupAttachment(Volume);
    Beacon->SetVisibility(false);
}

void ABP_MapExit_C::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);

    // The beacon follows the first local player's craft.
    AVQPlayerController* LocalPlayer = Cast<AVQPlayerController>(GetWorld()->GetFirstPlayerController());
    // Without an in-game player controller the beacon stays dark.
    Beacon->SetVisibility(LocalPlayer != nullptr && ShouldLookLikeThePlayerCanExitMap(LocalPlayer));

    TArray<AActor*> Crafts;
    Volume->GetOverlappingActors(Crafts, AVQVelquinTemplate::StaticClass());
    for (AActor* Craft : Crafts)
    {
        AVQPlayerController* Player = VQLevelObjectContent::PlayerControllerOf(Craft);
        // A craft can still overlap the volume after its exit; the Won check keeps later ticks
        // from performing the exit again for a player in that state.
        if (Player != nullptr && Player->GetInGamePlayerState() != VQInGamePlayerState::Won && CanExitMap(Player))
        {
            PerformMapExit(Player);
        }
    }
}
