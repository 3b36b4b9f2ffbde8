/*
 * Drives one collection map from the command line: ReadOptions has to fill the key, map number and
 * report interval before Start uses them to find the collection and pass the map to the game
 * instance. The reporting functions look up the engine's first world context afresh on each call,
 * so they follow a map change and keep no world pointer between frames. Once the options are read,
 * the only state that changes is the flag that stops the results from being printed twice.
 */
#include "HeadlessPlay.h"

#include "AssetData.h"
#include "Components/CapsuleComponent.h"
#include "Craft/VQVelquinTemplate.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Foundation/VQBlueprintCommonHelper.h"
#include "Foundation/VQGameInstance_StateManaging.h"
#include "Foundation/VQNames.h"
#include "Maps/VQMapCollection.h"
#include "MatchFlow/VQInGameMode.h"
#include "MatchFlow/VQPlayerController.h"
#include "Misc/Parse.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogVelquinPlay, Log, All);

namespace
{
// The first world context stands for the game. The result is null without a context and can be
// null with one, so callers check it.
UWorld* PlayedWorld()
{
    const TArray<TUniquePtr<FWorldContext>>& Contexts = GEngine->GetWorldContexts();
    return Contexts.IsEmpty() ? nullptr : Contexts[0]->World();
}

// The match's game mode when the world plays under an in-game mode.
AVQInGameMode* InGameModeOf(UWorld* World)
{
    // One null result covers both no world and a world under another kind of game mode.
    return World != nullptr ? Cast<AVQInGameMode>(World->GetAuthGameMode()) : nullptr;
}

// "won, score 53", "lost: You crashed", or the state of a player who has neither won nor lost.
FString DescribeResult(AVQInGameMode& GameMode, AVQPlayerController& Controller)
{
    const FName State = Controller.GetInGamePlayerState();
    if (State == VQInGamePlayerState::Won)
    {
        return FString::Printf(TEXT("won, score %d"), GameMode.GetPlayerTotalScore(&Controller));
    }
    if (State == VQInGamePlayerState::Lost)
    {
        return FString::Printf(TEXT("lost: %s"), *Controller.GetLooseReasonText().ToString());
    }
    return FString::Printf(TEXT("no result (%s)"), *State.ToString());
}
}

bool FHeadlessPlay::ReadOptions(const TCHAR* CommandLine)
{
    if (!FParse::Value(CommandLine, TEXT("PlayCollection="), CollectionKey) || CollectionKey.IsEmpty())
    {
        return false;
    }
    // A missing option leaves the member's initial value in place. Neither number is checked here:
    // Start rejects a map number out of range, and ReportCraftsAtFrame treats an interval of zero
    // or less as off.
    FParse::Value(CommandLine, TEXT("PlayMap="), MapNumber);
    FParse::Value(CommandLine, TEXT("ReportCraftEvery="), ReportCraftEvery);
    return true;
}

UVQMapCollection* FHeadlessPlay::FindCollection() const
{
    TArray<FAssetData> Assets;
    UVQBlueprintCommonHelper::GetAllBlueprintClassesDerivedFrom(UVQMapCollection::StaticClass(), Assets);
    for (const FAssetData& Asset : Assets)
    {
        const FString PackageName = Asset.PackageName.ToString();
        const FString ClassPath = GetLoadableBlueprintClassPath(PackageName);
        // The collection's name is read from its class default object, so each candidate class has
        // to be loaded before it can be compared.
        UClass* Class = StaticLoadClass(UVQMapCollection::StaticClass(), nullptr, *ClassPath);
        if (Class == nullptr)
        {
            // A class that fails to load is passed over, so the remaining collections can still be
            // found.
            continue;
        }
        UVQMapCollection* Collection = Class->GetDefaultObject<UVQMapCollection>();
        // Any of the three spellings matches, ignoring case. When two collections share a name,
        // the first in the asset list wins; a package or class path tells them apart.
        if (CollectionKey.Equals(Collection->GetMapCollectionName().ToString(), ESearchCase::IgnoreCase)
            || CollectionKey.Equals(PackageName, ESearchCase::IgnoreCase)
            || CollectionKey.Equals(ClassPath, ESearchCase::IgnoreCase))
        {
            return Collection;
        }
    }
    return nullptr;
}

bool FHeadlessPlay::Start(FString& OutError)
{
    UVQMapCollection* Collection = FindCollection();
    if (Collection == nullptr)
    {
        OutError = FString::Printf(TEXT("no map collection named '%s'"), *CollectionKey);
        return false;
    }
    const int32 MapCount = Collection->GetMapInfos().Num();
    // For a collection of 5 maps, 1 to 5 pass and 0 or 6 fail. An empty collection rejects every
    // number.
    if (MapNumber < 1 || MapNumber > MapCount)
    {
        OutError = FString::Printf(TEXT("map collection '%s' has maps 1 to %d, not %d"), *CollectionKey, MapCount,
                                   MapNumber);
        return false;
    }
    const TArray<TUniquePtr<FWorldContext>>& Contexts = GEngine->GetWorldContexts();
    UVQGameInstance_StateManaging* GameInstance =
        Contexts.IsEmpty() ? nullptr : Cast<UVQGameInstance_StateManaging>(Contexts[0]->OwningGameInstance);
    if (GameInstance == nullptr)
    {
        OutError = TEXT("the configured game instance cannot play map collections");
        return false;
    }
    // The command line counts maps from 1 and the map list from 0, so map 3 is entry 2. The range
    // check above keeps this index valid for the log line below as well.
    GameInstance->GotoPlayingState_CollectionMap(Collection, MapNumber - 1);
    UE_LOG(LogVelquinPlay, Display, TEXT("Playing map %d of %s: %s"), MapNumber,
           *Collection->GetMapCollectionName().ToString(), *Collection->GetMapInfos()[MapNumber - 1].MapFile);
    return true;
}

bool FHeadlessPlay::ReportResultWhenEnded()
{
    UWorld* World = PlayedWorld();
    AVQInGameMode* GameMode = InGameModeOf(World);
    // A world that is not there yet, or one under another game mode, counts as not ended, so the
    // caller's frame loop keeps ticking.
    if (GameMode == nullptr || GameMode->GetInGameState() != VQInGameState::Ended)
    {
        return false;
    }
    // Main asks again after its loop; the flag keeps the lines from repeating while the answer
    // stays true.
    if (!bReported)
    {
        int32 Number = 0;
        for (auto It = World->GetPlayerControllerIterator(); It; ++It)
        {
            // Counted before the cast, so a controller of another class still uses up a number and
            // the numbering agrees with ReportCraftsAtFrame.
            ++Number;
            if (AVQPlayerController* Controller = Cast<AVQPlayerController>(It->Get()))
            {
                UE_LOG(LogVelquinPlay, Display, TEXT("Player %d: %s"), Number,
                       *DescribeResult(*GameMode, *Controller));
            }
        }
        bReported = true;
    }
    return true;
}

void FHeadlessPlay::ReportUnfinished() const
{
    UWorld* World = PlayedWorld();
    const AVQInGameMode* GameMode = InGameModeOf(World);
    UE_LOG(LogVelquinPlay, Display, TEXT("No result: %s is %s"),
           World != nullptr ? *World->GetOutermost()->GetName() : TEXT("no world"),
           GameMode != nullptr ? *(TEXT("in the match state ") + GameMode->GetInGameState().ToString())
                               : TEXT("not a played map"));
}

void FHeadlessPlay::ReportCraftsAtFrame(int32 Frame) const
{
    UWorld* World = PlayedWorld();
    // The interval is tested first, so the remainder is never taken with zero. With an interval of
    // 60, frames 60, 120 and 180 are reported.
    if (ReportCraftEvery <= 0 || Frame % ReportCraftEvery != 0 || World == nullptr)
    {
        return;
    }
    int32 Number = 0;
    for (auto It = World->GetPlayerControllerIterator(); It; ++It)
    {
        ++Number;
        const APlayerController* Controller = It->Get();
        const AVQVelquinTemplate* Craft =
            Controller != nullptr ? Cast<AVQVelquinTemplate>(Controller->GetPawn()) : nullptr;
        // A player without a pawn, or with a pawn of another class, gets no line but keeps its
        // number.
        if (Craft == nullptr)
        {
            continue;
        }
        const FVector Location = Craft->GetActorLocation();
        const FVector Velocity = Craft->GetCapsuleComponent()->GetPhysicsLinearVelocity();
        UE_LOG(LogVelquinPlay, Display,
               TEXT("Frame %d, player %d: at (%.0f, %.0f), velocity (%.0f, %.0f), pitch %.1f, gear %s%s, fuel %.1f, "
                    "cargo %d"),
               Frame, Number, Location.X, Location.Z, Velocity.X, Velocity.Z, Craft->GetActorRotation().Pitch,
               Craft->GetIsLandingGearExtended() ? TEXT("out") : TEXT("in"),
               Craft->IsLanded() ? TEXT(", landed") : TEXT(""), Craft->GetRemainingFuel(), Craft->GetUsedCargoSpace());
    }
}
