/*
 * Supplies engine classes that a test configuration can name, and logs the life cycle of the game
 * instance in one shared list. The instance registers a core ticker in Init, which turns
 * PendingTravelURL into a ServerTravel call, and removes it in Shutdown. Game mode A keeps what
 * InitGame was given, counts StartPlay and can refuse a map; B and C inherit this without
 * additions.
 */
#include "EngineLoopTestClasses.h"

#include "Containers/Ticker.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"

TArray<FString>& FEngineLoopTestLog::Events()
{
    // Created on first use and shared by the whole process, so entries outlive an engine run until
    // someone empties the list.
    static TArray<FString> Log;
    return Log;
}

UEngineLoopTestEngine::UEngineLoopTestEngine(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UEngineLoopTestLocalPlayer::UEngineLoopTestLocalPlayer(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UEngineLoopTestViewportClient::UEngineLoopTestViewportClient(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UEngineLoopTestGameInstance::UEngineLoopTestGameInstance(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UEngineLoopTestGameInstance::Init()
{
    Super::Init();
    FEngineLoopTestLog::Events().Add(FString::Printf(TEXT("Init players=%d"), GetNumLocalPlayers()));
    // A delay of 0 runs TickTravel on every tick of the core ticker.
    TickHandle = FTicker::GetCoreTicker().AddTicker(
        FTickerDelegate::CreateUObject(this, &UEngineLoopTestGameInstance::TickTravel), 0.0f);
}

void UEngineLoopTestGameInstance::Shutdown()
{
    Super::Shutdown();
    // Uses the handle kept by Init, so that TickTravel is not called on an instance that has shut
    // down.
    FTicker::GetCoreTicker().RemoveTicker(TickHandle);
    FEngineLoopTestLog::Events().Add(TEXT("Shutdown"));
}

void UEngineLoopTestGameInstance::StartGameInstance()
{
    // Logged before Super, so the player count is the one found on entry.
    FEngineLoopTestLog::Events().Add(FString::Printf(TEXT("Start players=%d"), GetNumLocalPlayers()));
    Super::StartGameInstance();
}

bool UEngineLoopTestGameInstance::TickTravel(float)
{
    if (!PendingTravelURL.IsEmpty())
    {
        TravelRequestFrame = GetEngine()->GetFrameCounter();
        GetEngine()->ServerTravel(GetWorld(), PendingTravelURL, true);
        // Emptied so that one URL causes one request; returning true keeps the ticker registered
        // for later URLs.
        PendingTravelURL.Empty();
    }
    return true;
}

AEngineLoopTestGameModeA::AEngineLoopTestGameModeA(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void AEngineLoopTestGameModeA::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
    Super::InitGame(MapName, Options, ErrorMessage);
    InitMapName = MapName;
    InitOptions = Options;
    if (UGameplayStatics::HasOption(Options, TEXT("Refuse")))
    {
        // InitGame has no return value, so a filled ErrorMessage is how it reports the refusal.
        ErrorMessage = TEXT("refused by the test game mode");
    }
}

void AEngineLoopTestGameModeA::StartPlay()
{
    ++StartPlayCalls;
    Super::StartPlay();
}

AEngineLoopTestGameModeB::AEngineLoopTestGameModeB(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

AEngineLoopTestGameModeC::AEngineLoopTestGameModeC(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}
