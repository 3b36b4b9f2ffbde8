/*
 * Gives the test items, game modes and map collection the fixed values that tests compare with,
 * and writes heard hub events as text. The values are set in constructors, so they are also in
 * each class's default object. The listener appends to one array, so changing and changed events
 * can be checked in the order they came.
 */
#include "VQTestItems.h"

#include "Foundation/VQBlueprintPropertyHelper.h"
#include "Foundation/VQInGameEvents.h"

// Neighbouring flags start with different values, so reading the wrong bit shows up as a wrong
// value.
AVQTestPropertyItem::AVQTestPropertyItem()
    : bFirstFlag(true)
    , bSecondFlag(false)
    , bThirdFlag(true)
{
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
}

AVQTestSpawnableItem::AVQTestSpawnableItem()
{
    CanBeSpawned = true;
    FriendlyName = FText::FromString(TEXT("Base name"));
}

// Differs from the FriendlyName set in the constructor, so a test can tell the override's answer
// from the stored field.
FText AVQTestSpawnableItem::GetFriendlyName_Implementation() const
{
    return FText::FromString(TEXT("Scripted name"));
}

TArray<UVQInGameProperty*> AVQTestListingItem::GetInGameProperties_Implementation() const
{
    FVQInGamePropertyCreationInfo Count;
    Count.PropertyName = FName(TEXT("CargoCount"));
    Count.FriendlyName = FText::FromString(TEXT("Cargo"));
    Count.IsUserEditable = true;
    // The event is const but the helper is given a mutable actor, hence the cast.
    return UVQBlueprintPropertyHelper::CreateInGamePropertiesForActor(const_cast<AVQTestListingItem*>(this), {Count});
}

void UVQTestEventListener::HeardStateChanging(FName CurrentState, FName NextState)
{
    Heard.Add(TEXT("changing ") + CurrentState.ToString() + TEXT(" ") + NextState.ToString());
}

void UVQTestEventListener::HeardStateChanged(FName PreviousState, FName CurrentState)
{
    Heard.Add(TEXT("changed ") + PreviousState.ToString() + TEXT(" ") + CurrentState.ToString());
}

void UVQTestEventListener::HeardLanding(AVQLandablePawnTemplate* Pawn, AVQPlatformTemplate* Platform)
{
    Heard.Add(FString::Printf(TEXT("landed %s %s"), Pawn != nullptr ? TEXT("pawn") : TEXT("none"),
                              Platform != nullptr ? TEXT("platform") : TEXT("none")));
}

AVQTestNoHubGameMode::AVQTestNoHubGameMode()
{
    InGameEventsClass = UVQTestEventListener::StaticClass();
}

AVQTestSubclassHubGameMode::AVQTestSubclassHubGameMode()
{
    InGameEventsClass = UVQTestEventsSubclass::StaticClass();
}

UVQTestCollection::UVQTestCollection()
{
    MapCollectionName = FName(TEXT("TestCollection"));
    FVQMapInfo First;
    First.MapFile = TEXT("A");
    FVQMapInfo Second;
    Second.MapFile = TEXT("Levels/Second.map");
    Second.IsDynamicLevel = true;
    FVQMapInfo Third;
    Third.MapFile = TEXT("B");
    MapInfos = {First, Second, Third};
}
