#pragma once

// The name constants that the state machines and the map summaries share. States are compared by name.

#include "CoreMinimal.h"

// States of the game instance: which map the program shows.
namespace VQGameInstanceState
{
inline const FName None = FName(TEXT("None"));
inline const FName MainMenu = FName(TEXT("MainMenu"));
inline const FName Playing = FName(TEXT("Playing"));
}

// The searchable asset-registry tags of a map summary.
namespace VQMapSummaryTag
{
inline const FName Title = FName(TEXT("Title"));
inline const FName Author = FName(TEXT("Author"));
inline const FName Description = FName(TEXT("Description"));
inline const FName ScreenshotReference = FName(TEXT("ScreenshotReference"));
}

// States of a match.
namespace VQInGameState
{
inline const FName None = FName(TEXT("None"));
inline const FName Warmup = FName(TEXT("Warmup"));
inline const FName Playing = FName(TEXT("Playing"));
inline const FName Pause = FName(TEXT("Pause"));
inline const FName Ended = FName(TEXT("Ended"));
}

// States of a player in a match.
namespace VQInGamePlayerState
{
inline const FName None = FName(TEXT("None"));
inline const FName WaitingToSpawn = FName(TEXT("WaitingToSpawn"));
inline const FName Playing = FName(TEXT("Playing"));
inline const FName Won = FName(TEXT("Won"));
inline const FName Lost = FName(TEXT("Lost"));
}
