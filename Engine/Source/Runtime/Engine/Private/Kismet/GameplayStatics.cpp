#include "Kismet/GameplayStatics.h"

#include "Components/AudioComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/WorldSettings.h"
#include "Particles/ParticleSystemComponent.h"

namespace
{
// Finds the option of this key in "?Key=Value?Flag": true when present, with its value ("" for a flag).
bool FindOption(const FString& Options, const FString& Key, FString& OutValue)
{
    TArray<FString> Parts;
    Options.ParseIntoArray(Parts, TEXT("?"), true);
    for (const FString& Part : Parts)
    {
        FString PartKey = Part;
        FString PartValue;
        Part.Split(TEXT("="), &PartKey, &PartValue);
        if (PartKey.TrimStartAndEnd() == Key)
        {
            OutValue = PartValue;
            return true;
        }
    }
    return false;
}
}

UGameplayStatics::UGameplayStatics() = default;

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

FString UGameplayStatics::ParseOption(FString Options, const FString& Key)
{
    FString Value;
    FindOption(Options, Key, Value);
    return Value;
}

bool UGameplayStatics::HasOption(FString Options, const FString& InKey)
{
    FString Value;
    return FindOption(Options, InKey, Value);
}

int32 UGameplayStatics::GetIntOption(const FString& Options, const FString& Key, int32 DefaultValue)
{
    FString Value;
    return FindOption(Options, Key, Value) ? FCString::Atoi(*Value) : DefaultValue;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
    UWorld* World = GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (World == nullptr)
    {
        return;
    }
    FString URL = LevelName.ToString();
    if (!Options.IsEmpty())
    {
        URL += Options.StartsWith(TEXT("?")) ? Options : TEXT("?") + Options;
    }
    GEngine->SetClientTravel(World, *URL, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative);
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    UWorld* World = GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    return World != nullptr ? World->GetGameInstance() : nullptr;
}

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject,
                                                           TSubclassOf<AActor> ActorClass,
                                                           const FTransform& SpawnTransform,
                                                           ESpawnActorCollisionHandlingMethod CollisionHandlingOverride,
                                                           AActor* Owner)
{
    UWorld* World = GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (World == nullptr || ActorClass.Get() == nullptr)
    {
        return nullptr;
    }
    FActorSpawnParameters Params;
    Params.Owner = Owner;
    Params.SpawnCollisionHandlingOverride = CollisionHandlingOverride;
    Params.bDeferConstruction = true;
    return World->SpawnActor(ActorClass.Get(), &SpawnTransform, Params);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
    if (Actor != nullptr)
    {
        Actor->FinishSpawning(SpawnTransform);
    }
    return Actor;
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject,
                                                                   UParticleSystem* EmitterTemplate, FVector Location,
                                                                   FRotator Rotation, FVector Scale, bool bAutoDestroy)
{
    UWorld* World = GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (World == nullptr || EmitterTemplate == nullptr || World->GetWorldSettings() == nullptr)
    {
        return nullptr;
    }
    UParticleSystemComponent* Component = NewObject<UParticleSystemComponent>(World->GetWorldSettings());
    Component->bAutoDestroy = bAutoDestroy;
    Component->SetWorldLocationAndRotation(Location, Rotation);
    Component->SetWorldScale3D(Scale);
    Component->SetTemplate(EmitterTemplate);
    Component->RegisterComponentWithWorld(World);
    Component->ActivateSystem(true);
    return Component;
}

UParticleSystemComponent* UGameplayStatics::SpawnEmitterAtLocation(const UObject* WorldContextObject,
                                                                   UParticleSystem* EmitterTemplate, FVector Location,
                                                                   FRotator Rotation, bool bAutoDestroy)
{
    return SpawnEmitterAtLocation(WorldContextObject, EmitterTemplate, Location, Rotation, FVector(1.0f, 1.0f, 1.0f),
                                  bAutoDestroy);
}

UAudioComponent* UGameplayStatics::SpawnSoundAtLocation(const UObject* WorldContextObject, USoundBase* Sound,
                                                        FVector Location, FRotator Rotation, float VolumeMultiplier,
                                                        float PitchMultiplier, float StartTime)
{
    UWorld* World = GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
    if (World == nullptr || Sound == nullptr || World->GetWorldSettings() == nullptr)
    {
        return nullptr;
    }
    UAudioComponent* Component = NewObject<UAudioComponent>(World->GetWorldSettings());
    Component->bAutoDestroy = true;
    Component->SetWorldLocationAndRotation(Location, Rotation);
    Component->SetSound(Sound);
    Component->SetVolumeMultiplier(VolumeMultiplier);
    Component->SetPitchMultiplier(PitchMultiplier);
    Component->RegisterComponentWithWorld(World);
    Component->Play(StartTime);
    return Component;
}
