#pragma once

// The collector's view of references: FReferenceCollector receives each strong reference (and may change it:
// the garbage collector clears references to pending-kill objects, duplication redirects them), and FGCObject
// lets objects that are not UObjects hold strong references.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"

class UObject;

class FReferenceCollector
{
public:
    // What happens to a map entry or set element whose key a handler changed.
    enum class EChangedKeyPolicy : uint8
    {
        RemoveEntry,    // the key referred to a dead object: drop the entry
        ReinsertEntry,  // the key was redirected: store the entry under the new key
    };

    virtual ~FReferenceCollector() = default;

    // Object may be set to another object or to null.
    virtual void HandleObjectReference(UObject*& Object, const UObject* ReferencingObject) = 0;
    virtual EChangedKeyPolicy GetChangedKeyPolicy() const = 0;

    template <class T>
    void AddReferencedObject(T*& Object, const UObject* ReferencingObject = nullptr)
    {
        UObject* AsObject = const_cast<UObject*>(static_cast<const UObject*>(Object));
        HandleObjectReference(AsObject, ReferencingObject);
        Object = static_cast<T*>(AsObject);
    }

    template <class T>
    void AddReferencedObjects(TArray<T*>& Objects, const UObject* ReferencingObject = nullptr)
    {
        for (T*& Object : Objects)
        {
            AddReferencedObject(Object, ReferencingObject);
        }
    }
};

// A holder of object references outside the object model (a manager, a cache): registered while it lives, and
// asked for its references at each collection.
class FGCObject
{
public:
    FGCObject();
    FGCObject(const FGCObject& Other);
    FGCObject& operator=(const FGCObject& Other);
    virtual ~FGCObject();

    virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
    virtual FString GetReferencerName() const;

    // Every registered holder, in registration order (for the collector).
    static const TArray<FGCObject*>& GetAllReferencers();
};
