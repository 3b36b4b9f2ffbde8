#pragma once

// A weak reference to an object: the object's slot in the global object array and that slot's serial number.
// It answers null once the object is pending kill (unless asked otherwise) or freed, and never keeps it alive.

#include "CoreTypes.h"

class UObject;

class FWeakObjectPtr
{
public:
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object) { *this = Object; }

    FWeakObjectPtr& operator=(const UObject* Object);

    void Reset()
    {
        ObjectIndex = INDEX_NONE;
        ObjectSerialNumber = 0;
    }

    // The object, or null when it was freed or (unless bEvenIfPendingKill) is pending kill.
    UObject* Get(bool bEvenIfPendingKill = false) const;
    bool IsValid(bool bEvenIfPendingKill = false) const { return Get(bEvenIfPendingKill) != nullptr; }
    // Was set to an object that is no longer valid.
    bool IsStale(bool bIncludingIfPendingKill = true) const;
    bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }

    // Equal when made from the same object (also once it is gone).
    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }
    bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }

    friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
    {
        return static_cast<uint32>(Ptr.ObjectIndex) * 2654435761u ^ static_cast<uint32>(Ptr.ObjectSerialNumber);
    }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 ObjectSerialNumber = 0;
};
