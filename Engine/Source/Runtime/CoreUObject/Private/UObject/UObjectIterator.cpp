/*
 * Collects the live objects that match a class, oldest first, as weak pointers, so an object
 * destroyed during the iteration is noticed instead of being left dangling.
 */
#include "UObject/UObjectIterator.h"

#include "UObject/Class.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

namespace UObjectIteratorPrivate
{
void GetMatchingObjects(UClass* Class, EObjectFlags ExclusionFlags, bool bIncludeDerivedClasses,
                        TArray<FWeakObjectPtr>& OutObjects)
{
    // Building types creates objects, so it has to happen before the list is taken.
    UObjectInternal::EnsureCompiledInTypesBuilt();
    TArray<UObject*> Objects;
    FUObjectRegistry::Get().GetAllObjects(Objects);
    OutObjects.Reset();
    for (UObject* Object : Objects)
    {
        const bool bClassMatches = bIncludeDerivedClasses ? Object->IsA(Class) : Object->GetClass() == Class;
        if (bClassMatches && !Object->HasAnyFlags(ExclusionFlags | RF_PendingKill))
        {
            OutObjects.Add(FWeakObjectPtr(Object));
        }
    }
}
}
