#pragma once

// Facts about the application: its name and what kind of program it is.

#include "CoreTypes.h"

class FApp
{
public:
    // "Velquin" unless set (the primary game module sets it as it registers).
    static const TCHAR* GetGameName();
    // The project's name; the same as the game's.
    static const TCHAR* GetProjectName();
    // The text stays valid until the next SetGameName.
    static void SetGameName(const TCHAR* InGameName);
    // Whether this is the game itself; there is no separate editor program.
    static bool IsGame() { return true; }
};
