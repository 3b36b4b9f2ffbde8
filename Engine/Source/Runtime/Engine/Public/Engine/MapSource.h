#pragma once

// Where the engine's LoadMap gets a map's content: the world settings and placed actors of a map package.

#include "CoreMinimal.h"

class UWorld;

class IMapSource
{
public:
    virtual ~IMapSource() = default;

    // Whether the map package ("/Game/Maps/MainMenu") can be loaded.
    virtual bool DoesMapExist(const FString& MapPackageName) const = 0;
    // Fills the new world (initialised, not begun play) with the map's world settings and placed actors.
    // False and OutError (naming the map and what is wrong) when it cannot.
    virtual bool LoadMapIntoWorld(UWorld& World, const FString& MapPackageName, FString& OutError) = 0;
};
