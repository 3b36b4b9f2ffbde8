/*
 * Finds a property declared by a given class so that it can be registered for replication; a name
 * that is missing, or whose property lacks CPF_Net, is a fatal error.
 */
#include "UObject/CoreNet.h"

#include "Misc/AssertionMacros.h"
#include "UObjectInternal.h"

UProperty* GetReplicatedProperty(const UClass* CallingClass, const UClass* PropClass, const FName& PropName)
{
    check(CallingClass->IsChildOf(PropClass));
    FString Name = PropName.ToString();
    // A name ending in _DEPRECATED is looked up without that suffix, so Health_DEPRECATED finds
    // the property Health.
    Name.RemoveFromEnd(TEXT("_DEPRECATED"));
    const FName PropertyName(Name);
    for (UProperty* Property : PropClass->GetOwnProperties())
    {
        if (Property->GetFName() == PropertyName)
        {
            if (!Property->HasAnyPropertyFlags(CPF_Net))
            {
                UE_LOG(LogUObject, Fatal, TEXT("%s.%s is registered for replication but not marked Replicated"),
                       *PropClass->GetName(), *Name);
            }
            PropClass->GetReplicatedProperties();
            return Property;
        }
    }
    UE_LOG(LogUObject, Fatal, TEXT("%s has no property %s to replicate"), *PropClass->GetName(), *Name);
    return nullptr;
}
