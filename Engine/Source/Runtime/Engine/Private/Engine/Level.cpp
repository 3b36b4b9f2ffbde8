/*
 * Tells whether a level is its world's persistent one; a level with no owning world is not.
 */
#include "Engine/Level.h"

#include "Engine/World.h"

ULevel::ULevel() = default;

ULevel::ULevel(const FObjectInitializer& ObjectInitializer)
    : UObject(ObjectInitializer)
{
}

bool ULevel::IsPersistentLevel() const
{
    return OwningWorld != nullptr && OwningWorld->PersistentLevel == this;
}
