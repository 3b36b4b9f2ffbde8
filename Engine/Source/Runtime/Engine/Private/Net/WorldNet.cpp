/*
 * Starts a listening net driver for a world, and refuses with an error text when NetDriver is
 * already set.
 */
#include "Engine/NetDriver.h"
#include "Engine/World.h"

bool UWorld::Listen(const FURL& InURL, FString& OutError, ENetMode ServerMode)
{
    if (NetDriver != nullptr)
    {
        OutError = TEXT("The world already has a net driver");
        return false;
    }
    UNetDriver* Driver = NewObject<UNetDriver>(this);
    return Driver->InitListen(this, InURL, ServerMode, OutError);
}
