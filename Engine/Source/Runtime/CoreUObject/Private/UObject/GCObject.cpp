/*
 * Keeps one process-wide list of live FGCObjects, from which CollectGarbage asks each for the
 * objects it references.
 */
#include "UObject/GCObject.h"

namespace
{
TArray<FGCObject*>& GetReferencers()
{
    // The list is never freed, so objects with static storage can still unregister at exit.
    static TArray<FGCObject*>* Referencers = new TArray<FGCObject*>();
    return *Referencers;
}
}

FGCObject::FGCObject()
{
    GetReferencers().Add(this);
}

FGCObject::FGCObject(const FGCObject&)
    : FGCObject()
{
}

FGCObject& FGCObject::operator=(const FGCObject&)
{
    return *this;
}

FGCObject::~FGCObject()
{
    GetReferencers().Remove(this);
}

FString FGCObject::GetReferencerName() const
{
    return FString(TEXT("FGCObject"));
}

const TArray<FGCObject*>& FGCObject::GetAllReferencers()
{
    return GetReferencers();
}
