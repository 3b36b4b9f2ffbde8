// Mark and sweep over the reflected references of the objects reachable from the roots.

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

namespace
{
bool GIsGarbageCollecting = false;

// Finds the reachable objects with a work list: Mark queues an object the first time it is seen,
// and Propagate visits whatever the queued objects refer to. As a reference collector it also
// clears references to pending-kill objects on the way.
class FReachabilityMarker final : public FReferenceCollector
{
public:
    // Marks are indexed by GetUniqueID and sized here once, so the marker only covers slots that
    // existed when it was made.
    FReachabilityMarker() { Marked.Init(false, FUObjectRegistry::Get().GetNumSlots()); }

    void HandleObjectReference(UObject*& Object, const UObject*) override
    {
        if (Object == nullptr)
        {
            return;
        }
        if (Object->IsPendingKill())
        {
            // Object is the holder's own pointer, passed by reference, so this nulls it in place
            // and the holder is not left pointing at a destroyed object.
            Object = nullptr;
            return;
        }
        Mark(Object);
    }

    // A key that has been cleared to null identifies nothing, so its entry goes with it.
    EChangedKeyPolicy GetChangedKeyPolicy() const override { return EChangedKeyPolicy::RemoveEntry; }

    // Reachable whatever its flags (roots, and outers of reachable objects, which cannot be cleared).
    void Mark(UObject* Object)
    {
        const int32 Index = Object->GetUniqueID();
        if (!Marked[Index])
        {
            Marked[Index] = true;
            Pending.Add(Object);
        }
    }

    bool IsMarked(const UObject* Object) const { return Marked[Object->GetUniqueID()]; }

    // Works from an explicit stack rather than by recursion, so long chains of references do not
    // use up the call stack. Cycles end because Mark queues each object once.
    void Propagate()
    {
        TArray<UObject*> Children;
        while (Pending.Num() > 0)
        {
            UObject* Object = Pending.Pop();
            if (UObject* Outer = Object->GetOuter())
            {
                Mark(Outer);
            }
            if (Object->IsA(UClass::StaticClass()))
            {
                if (UObject* DefaultObject = static_cast<UClass*>(Object)->GetDefaultObject(false))
                {
                    Mark(DefaultObject);
                }
            }
            Object->GetDefaultSubobjects(Children);
            for (UObject* Child : Children)
            {
                Mark(Child);
            }
            Object->GetClass()->CollectReferences(Object, *this, Object);
            Object->AddReferencedObjects(*this);
        }
    }

private:
    TArray<bool> Marked;
    TArray<UObject*> Pending;
};
}

namespace UObjectInternal
{
// Each pass covers all objects before the next begins. Objects in the list may refer to one
// another, so none is deleted until BeginDestroy and FinishDestroy have run for all.
void DestroyObjects(const TArray<UObject*>& Objects)
{
    for (UObject* Object : Objects)
    {
        Object->SetFlags(RF_BeginDestroyed);
        Object->BeginDestroy();
    }
    for (UObject* Object : Objects)
    {
        Object->SetFlags(RF_FinishDestroyed);
        Object->FinishDestroy();
    }
    for (UObject* Object : Objects)
    {
        delete Object;
    }
}
}

void CollectGarbage(EObjectFlags KeepFlags, bool)
{
    checkf(FUObjectRegistry::Get().GetTopInitializer() == nullptr, "no collection while a constructor runs");
    check(!GIsGarbageCollecting);
    GIsGarbageCollecting = true;

    TArray<UObject*> Objects;
    FUObjectRegistry::Get().GetAllObjects(Objects);
    FReachabilityMarker Marker;
    // KeepFlags adds to the roots: with RF_Standalone, for example, objects carrying that flag
    // survive even when nothing refers to them.
    const EObjectFlags RootFlags = RF_MarkAsNative | RF_RootSet | KeepFlags;
    for (UObject* Object : Objects)
    {
        if (Object->HasAnyFlags(RootFlags))
        {
            Marker.Mark(Object);
        }
    }
    // Iterates over a copy, because the list itself changes whenever an FGCObject is created or
    // destroyed.
    for (FGCObject* Referencer : TArray<FGCObject*>(FGCObject::GetAllReferencers()))
    {
        Referencer->AddReferencedObjects(Marker);
    }
    Marker.Propagate();

    TArray<UObject*> Unreachable;
    for (UObject* Object : Objects)
    {
        if (!Marker.IsMarked(Object))
        {
            Unreachable.Add(Object);
        }
    }
    // The collecting flag is still set here, so destruction callbacks see IsGarbageCollecting() as
    // true, and a nested collection fails the check above.
    UObjectInternal::DestroyObjects(Unreachable);
    GIsGarbageCollecting = false;
}

bool IsGarbageCollecting()
{
    return GIsGarbageCollecting;
}
