/*
 * Static helpers that let gameplay code reach the world, its players and its game objects from any
 * context object. Most of them first resolve the world through GetWorldOf and return null, false
 * or nothing when there is none, so callers need no check of their own beforehand. Option strings
 * are read through FindOption, and emitters and sounds are created by NewPlacedComponent, then
 * configured, registered and started, in that order. No state is kept between calls.
 */
#include "Kismet/GameplayStatics.h"

#include "Components/AudioComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Particles/ParticleSystemComponent.h"

namespace
{
// Finds the option of this key in "?Key=Value?Flag": true when present, with its value ("" for a flag).
bool FindOption(const FString& Options, const FString& Key, FString& OutValue)
{
    TArray<FString> Parts;
    // The last argument drops empty parts, so the leading "?" yields no blank entry:
    // "?Map=Arena?listen" becomes "Map=Arena" and "listen".
    Options.ParseIntoArray(Parts, TEXT("?"), true);
    for (const FString& Part : Parts)
    {
        // Split leaves its outputs alone when there is no "=", so a bare flag keeps the whole part
        // as its key and an empty value.
        FString PartKey = Part;
        FString PartValue;
        Part.Split(TEXT("="), &PartKey, &PartValue);
        // Spaces around the key are ignored, those in the value are kept, and FString's ==
        // disregards case. The first match wins: "?Game=A?Game=B" yields A.
        if (PartKey.TrimStartAndEnd() == Key)
        {
            OutValue = PartValue;
            return true;
        }
    }
    return false;
}

// The world the context object is in, or null (also when there is no engine).
UWorld* GetWorldOf(const UObject* WorldContextObject)
{
    return GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
}

// A component of class T owned by the world settings actor of World, placed at Location and Rotation and not yet
// registered; null when World is null or has no world settings.
template <class T>
T* NewPlacedComponent(UWorld* World, FVector Location, FRotator Rotation, bool bAutoDestroy)
{
    if (World == nullptr || World->GetWorldSettings() == nullptr)
    {
        return nullptr;
    }
    // The world settings actor serves as outer because these components belong to no gameplay
    // actor but still need an owner within the world.
    T* Component = NewObject<T>(World->GetWorldSettings());
    Component->bAutoDestroy = bAutoDestroy;
    Component->SetWorldLocationAndRotation(Location, Rotation);
    return Component;
}
}

UGameplayStatics::UGameplayStatics() = default;

UGameplayStatics::UGameplayStatics(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

// Returns an empty string both for a missing key and for a flag without a value; HasOption tells
// the two apart.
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
    // DefaultValue applies only when the key is missing. A key that is present but not numeric
    // goes through Atoi and gives 0, so "?Bots" yields 0 and "?Bots=7" yields 7.
    return FindOption(Options, Key, Value) ? FCString::Atoi(*Value) : DefaultValue;
}

void UGameplayStatics::OpenLevel(const UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
    UWorld* World = GetWorldOf(WorldContextObject);
    if (World == nullptr)
    {
        return;
    }
    FString URL = LevelName.ToString();
    if (!Options.IsEmpty())
    {
        // Adds the separator only if the caller left it out: "Arena" with either "listen" or
        // "?listen" becomes "Arena?listen".
        URL += Options.StartsWith(TEXT("?")) ? Options : TEXT("?") + Options;
    }
    // GEngine needs no check here, since GetWorldOf returns a world only when the engine exists.
    GEngine->SetClientTravel(World, *URL, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative);
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    UWorld* World = GetWorldOf(WorldContextObject);
    return World != nullptr ? World->GetGameInstance() : nullptr;
}

// PlayerIndex is a position in the world's controller list, counted from 0. A negative index, or
// one past the end, gives null.
APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
    const UWorld* World = GetWorldOf(WorldContextObject);
    if (World == nullptr || PlayerIndex < 0)
    {
        return nullptr;
    }
    int32 Index = 0;
    for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It, ++Index)
    {
        if (Index == PlayerIndex)
        {
            // The list holds weak pointers, so a controller that has been destroyed but is still
            // listed comes back as null; it still takes up an index.
            return It->Get();
        }
    }
    return nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
    const APlayerController* PlayerController = GetPlayerController(WorldContextObject, PlayerIndex);
    return PlayerController != nullptr ? PlayerController->GetPawn() : nullptr;
}

// The game mode exists only on the authority, so callers on a network client must expect null.
AGameModeBase* UGameplayStatics::GetGameMode(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldOf(WorldContextObject);
    return World != nullptr ? World->GetAuthGameMode() : nullptr;
}

AGameStateBase* UGameplayStatics::GetGameState(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldOf(WorldContextObject);
    return World != nullptr ? World->GetGameState() : nullptr;
}

// The request goes through the first local player's controller, which may refuse it. The result is
// false when there is no such controller or SetPause declines, so it tells whether the request
// took effect, not whether the game is paused.
bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
    const UGameInstance* GameInstance = GetGameInstance(WorldContextObject);
    APlayerController* PlayerController =
        GameInstance != nullptr ? GameInstance->GetFirstLocalPlayerController(GetWorldOf(WorldContextObject)) : nullptr;
    return PlayerController != nullptr && PlayerController->SetPause(bPaused);
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
    const UWorld* World = GetWorldOf(WorldContextObject);
    return World != nullptr && World->IsPaused();
}

// First half of a two-step spawn: the returned actor is not fully constructed, which gives the
// caller time to set properties its construction depends on. FinishSpawningActor must follow to
// complete it. Null comes back when the world or the class is missing.
AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(const UObject* WorldContextObject,
                                                           TSubclassOf<AActor> ActorClass,
                                                           const FTransform& SpawnTransform,
                                                           ESpawnActorCollisionHandlingMethod CollisionHandlingOverride,
                                                           AActor* Owner)
{
    UWorld* World = GetWorldOf(WorldContextObject);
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

// Second half of the deferred spawn. It passes a null actor through, so the result of
// BeginDeferredActorSpawnFromClass can be handed over unchecked, and returns the same actor for
// chaining.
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
    UWorld* World = GetWorldOf(WorldContextObject);
    // The template is tested before anything is created, so a null one leaves no idle component
    // behind on the world settings.
    UParticleSystemComponent* Component =
        EmitterTemplate != nullptr
            ? NewPlacedComponent<UParticleSystemComponent>(World, Location, Rotation, bAutoDestroy)
            : nullptr;
    if (Component == nullptr)
    {
        return nullptr;
    }
    // NewPlacedComponent sets only location and rotation, so the scale is applied here. Scale and
    // template are both in place before registration, and activation comes last because it needs a
    // registered component.
    Component->SetWorldScale3D(Scale);
    Component->SetTemplate(EmitterTemplate);
    Component->RegisterComponentWithWorld(World);
    Component->ActivateSystem(true);
    return Component;
}

// Overload without a scale; it forwards with a scale of one on each axis.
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
    UWorld* World = GetWorldOf(WorldContextObject);
    // Auto-destroy is fixed to true, so the component goes away once the sound has finished. A
    // caller that keeps the returned pointer must allow for that.
    UAudioComponent* Component =
        Sound != nullptr ? NewPlacedComponent<UAudioComponent>(World, Location, Rotation, true) : nullptr;
    if (Component == nullptr)
    {
        return nullptr;
    }
    // Sound and multipliers are set before Play so that playback starts with them. StartTime is
    // the offset in seconds into the sound.
    Component->SetSound(Sound);
    Component->SetVolumeMultiplier(VolumeMultiplier);
    Component->SetPitchMultiplier(PitchMultiplier);
    Component->RegisterComponentWithWorld(World);
    Component->Play(StartTime);
    return Component;
}
