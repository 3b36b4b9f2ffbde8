/*
 * Holds one game name for the whole process, which also serves as the project name; fetch the
 * pointer again after SetGameName.
 */
#include "Misc/App.h"

#include "Containers/String.h"

namespace
{
FString& GameNameStorage()
{
    // Built on first use, so it is ready even during static initialization.
    static FString GameName(TEXT("Velquin"));
    return GameName;
}
}

const TCHAR* FApp::GetGameName()
{
    return *GameNameStorage();
}

const TCHAR* FApp::GetProjectName()
{
    return GetGameName();
}

void FApp::SetGameName(const TCHAR* InGameName)
{
    GameNameStorage() = FString(InGameName);
}
