/*
 * Gives a new object its class, outer, name and flags from the registry's top initializer, and
 * keeps it registered until it is destroyed.
 */
#include "UObject/UObjectBase.h"

#include "Misc/AssertionMacros.h"
#include "UObjectRegistry.h"

UObjectBase::UObjectBase()
{
    FObjectInitializer* Initializer = FUObjectRegistry::Get().GetTopInitializer();
    checkf(Initializer != nullptr, "objects are made with NewObject");
    ClassPrivate = Initializer->GetClass();
    OuterPrivate = Initializer->GetOuter();
    NamePrivate = Initializer->GetName();
    ObjectFlags = Initializer->GetFlags();
    // Comes last because the registry files the object under the name and outer set above.
    FUObjectRegistry::Get().AddObject(this);
}

UObjectBase::~UObjectBase()
{
    FUObjectRegistry::Get().RemoveObject(this);
}
