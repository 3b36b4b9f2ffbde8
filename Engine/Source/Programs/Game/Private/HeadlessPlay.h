#pragma once

// Playing one map of a map collection headless: the program asks the game instance for the map as the map
// selection does (so that progress and the high score are recorded against the collection) and, once the match
// has ended, prints one result line per player.

#include "CoreMinimal.h"

class UVQMapCollection;

class FHeadlessPlay
{
public:
    // Reads "-PlayCollection=<name or class path>", "-PlayMap=<number>" (1 for the first map; 1 when left out)
    // and "-ReportCraftEvery=<frames>" (0, the default: no craft reports). False when the command line asks for
    // no play.
    bool ReadOptions(const TCHAR* CommandLine);

    // Finds the collection among the game's map-collection classes and requests its map. False, with OutError
    // saying why, for an unknown collection, a map number outside it, or a game instance of another class.
    bool Start(FString& OutError);

    // After a frame: true once the match of the played map has ended; the first such call prints the result
    // lines ("Player 1: won, score 53" or "Player 1: lost: You crashed").
    bool ReportResultWhenEnded();

    // The current map and match state, for a run whose frames ran out before the match ended.
    void ReportUnfinished() const;

    // After frame Frame: every ReportCraftEvery frames, one line per player's craft (where it is, how it moves,
    // its gear, fuel and cargo), for tuning input scripts.
    void ReportCraftsAtFrame(int32 Frame) const;

private:
    // The collection whose name, package path or class path is CollectionKey; null for none.
    UVQMapCollection* FindCollection() const;

    FString CollectionKey;
    int32 MapNumber = 1;
    int32 ReportCraftEvery = 0;
    bool bReported = false;
};
