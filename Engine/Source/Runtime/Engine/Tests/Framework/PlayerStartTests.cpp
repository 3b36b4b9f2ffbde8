// Where players start: the start whose tag the address's portal names, else the controller's stored start
// spot, else the first player start, else the world settings at the origin.

#include "FrameworkTestFixture.h"

#include "EngineUtils.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/WorldSettings.h"

namespace
{
// Puts a tagged start on the X axis. As X differs per start, a pawn's location alone tells which
// start was used.
APlayerStart* PlaceStart(UWorld& World, const TCHAR* Tag, float X)
{
    APlayerStart* Start = World.SpawnActor<APlayerStart>(FVector(X, 0.0f, 0.0f), FRotator::ZeroRotator);
    Start->PlayerStartTag = FName(Tag);
    return Start;
}

// The order matters: North is spawned first, and the tests count on it being the first start found
// when neither a portal nor a stored spot decides.
void PlaceNorthAndSouth(UWorld& World)
{
    PlaceStart(World, TEXT("North"), 100.0f);
    PlaceStart(World, TEXT("South"), 200.0f);
}

// Walks the world's player starts and returns the first with a matching tag, or null when there is
// none. The result should be checked for null before it stands as an expected value, since a null
// would also match a search that found nothing.
APlayerStart* FindStart(UWorld& World, const TCHAR* Tag)
{
    for (TActorIterator<APlayerStart> It(&World); It; ++It)
    {
        if (It->PlayerStartTag == FName(Tag))
        {
            return *It;
        }
    }
    return nullptr;
}
}

using FrameworkPlayerStartTest = FFrameworkTest;

TEST_F(FrameworkPlayerStartTest, FindPlayerStartPrefersThePortalThenTheStartSpotThenTheFirstStart)
{
    BootPlayMap(AFwLateStartGameMode::StaticClass(), PlaceNorthAndSouth);
    AGameModeBase* Mode = GameMode<AGameModeBase>();
    APlayerController* Controller = FirstController();
    APlayerStart* North = FindStart(*World(), TEXT("North"));
    APlayerStart* South = FindStart(*World(), TEXT("South"));
    ASSERT_NE(North, nullptr);
    ASSERT_NE(South, nullptr);

    struct FCase
    {
        const char* Name;
        const TCHAR* Portal;
        APlayerStart* StoredSpot;
        APlayerStart* Expected;
    };
    // Every case has both starts in the world, so only the portal and the stored spot vary. "West"
    // matches no tag: with South stored the result is South, and with nothing stored it is North.
    const FCase Cases[] = {
        {"the portal names a tag", TEXT("South"), nullptr, South},
        {"the portal wins over the stored spot", TEXT("North"), South, North},
        {"the stored spot", TEXT(""), South, South},
        {"an unknown portal falls back to the stored spot", TEXT("West"), South, South},
        {"the first start", TEXT(""), nullptr, North},
        {"an unknown portal and no stored spot", TEXT("West"), nullptr, North},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Written for every case, null included, so that no spot is carried over from the case
        // before.
        Controller->StartSpot = Case.StoredSpot;
        EXPECT_EQ(Mode->FindPlayerStart(Controller, FString(Case.Portal)), Case.Expected);
    }
}

TEST_F(FrameworkPlayerStartTest, WithoutPlayerStartsPlayersStartAtTheWorldSettings)
{
    BootPlayMap(AFwRecordingGameMode::StaticClass());
    APlayerController* Controller = FirstController();
    // With no start placed, the stored spot is not null but the world settings actor itself, and
    // the pawn appears at its origin.
    EXPECT_EQ(Controller->StartSpot.Get(), World()->GetWorldSettings());
    ASSERT_NE(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Controller->GetPawn()->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(FrameworkPlayerStartTest, TheTravelAddresssPortalPicksWhereThePlayerStarts)
{
    // The part after # is the portal. South is the second start placed, so a pawn at X = 200 shows
    // that the portal was used; falling back to the first start would give X = 100.
    BootPlayMap(AFwRecordingGameMode::StaticClass(), PlaceNorthAndSouth, TEXT("/Game/Maps/FwPlay#South"));
    APlayerController* Controller = FirstController();
    ASSERT_NE(Controller, nullptr);
    EXPECT_EQ(Controller->StartSpot.Get(), FindStart(*World(), TEXT("South")));
    ASSERT_NE(Controller->GetPawn(), nullptr);
    EXPECT_EQ(Controller->GetPawn()->GetActorLocation(), FVector(200.0f, 0.0f, 0.0f));
}
