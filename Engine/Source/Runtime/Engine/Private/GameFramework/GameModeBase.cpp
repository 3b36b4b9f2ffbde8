#include "GameFramework/GameModeBase.h"

#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"

AGameModeBase::AGameModeBase() = default;

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void AGameModeBase::InitGame(const FString&, const FString& Options, FString&)
{
    OptionsString = Options;
}

void AGameModeBase::StartPlay()
{
    UWorld* World = GetWorld();
    AWorldSettings* Settings = World != nullptr ? World->GetWorldSettings() : nullptr;
    if (Settings != nullptr && !World->HasBegunPlay())
    {
        Settings->NotifyBeginPlay();
    }
}
