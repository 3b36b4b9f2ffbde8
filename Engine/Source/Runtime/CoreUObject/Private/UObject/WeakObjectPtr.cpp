/*
 * Holds a weak reference as a slot index plus serial number and asks the object registry to
 * resolve it on each Get.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObjectRegistry.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    if (Object == nullptr)
    {
        Reset();
        return *this;
    }
    ObjectIndex = Object->GetUniqueID();
    ObjectSerialNumber = FUObjectRegistry::Get().GetSerialNumber(ObjectIndex);
    return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
    if (ObjectIndex == INDEX_NONE)
    {
        return nullptr;
    }
    // The serial number keeps a later object in the same slot from being returned.
    UObject* Object = FUObjectRegistry::Get().GetObject(ObjectIndex, ObjectSerialNumber);
    return Object != nullptr && (bEvenIfPendingKill || !Object->IsPendingKill()) ? Object : nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
    // The flag is inverted because Get takes the opposite sense.
    return ObjectIndex != INDEX_NONE && Get(!bIncludingIfPendingKill) == nullptr;
}
