#include "GameFramework/WorldSettings.h"

#include "Engine/World.h"
#include "EngineUtils.h"

AWorldSettings::AWorldSettings() = default;

AWorldSettings::AWorldSettings(const FObjectInitializer& ObjectInitializer)
    : AInfo(ObjectInitializer)
{
}

void AWorldSettings::NotifyBeginPlay()
{
    UWorld* World = GetWorld();
    if (World == nullptr || World->HasBegunPlay())
    {
        return;
    }
    // Actors spawned by another's BeginPlay begin at once; any that did not (spawned otherwise meanwhile) are
    // picked up by the next pass.
    TSet<AActor*> Dispatched;
    bool bDispatchedAny = true;
    while (bDispatchedAny)
    {
        bDispatchedAny = false;
        for (FActorIterator It(World); It; ++It)
        {
            if (It->IsActorInitialized() && !It->HasActorBegunPlay() && !Dispatched.Contains(*It))
            {
                Dispatched.Add(*It);
                It->DispatchBeginPlay();
                bDispatchedAny = true;
            }
        }
    }
    World->SetBegunPlay(true);
}

void AWorldSettings::NotifyMatchStarted()
{
    if (UWorld* World = GetWorld())
    {
        World->bMatchStarted = true;
    }
}
