/*
 * Records the live objects in numbered slots and in two maps, by name and by outer. An index
 * together with its serial number identifies one object even after the slot is reused, while the
 * maps answer lookups without a walk over the slots. AddObject, RemoveObject and Rename keep the
 * three in step, so a registered object's name and outer must change only through Rename. A stack
 * of initializers also passes the constructor of UObjectBase the identity of the object being
 * made.
 */
#include "UObjectRegistry.h"

#include "Misc/AssertionMacros.h"

FUObjectRegistry& FUObjectRegistry::Get()
{
    // Allocated and never deleted, so objects destroyed during static destruction can still
    // unregister.
    static FUObjectRegistry* Registry = new FUObjectRegistry();
    return *Registry;
}

void FUObjectRegistry::AddObject(UObjectBase* Object)
{
    int32 Index;
    if (FreeSlots.Num() > 0)
    {
        // The slot freed last is reused first: after 3 and then 7 are freed, the next object gets
        // 7.
        Index = FreeSlots.Pop();
    }
    else
    {
        Index = Slots.AddDefaulted();
    }
    Slots[Index].Object = Object;
    // A new number for each registration makes old handles fail: if slot 5 held serial 10 and is
    // reused with 42, GetObject(5, 10) answers null.
    Slots[Index].SerialNumber = NextSerialNumber++;
    Object->InternalIndex = Index;

    ObjectsByName.FindOrAdd(Object->NamePrivate).Add(Object);
    ObjectsByOuter.FindOrAdd(Object->OuterPrivate).Add(Object);
}

void FUObjectRegistry::RemoveObject(UObjectBase* Object)
{
    const int32 Index = Object->InternalIndex;
    check(Slots.IsValidIndex(Index) && Slots[Index].Object == Object);
    Slots[Index] = FSlot();
    FreeSlots.Add(Index);
    Object->InternalIndex = INDEX_NONE;

    // The lists are found through the object's present name and outer, which must therefore still
    // be the ones it was filed under.
    RemoveFromList(ObjectsByName, Object->NamePrivate, Object);
    RemoveFromList(ObjectsByOuter, Object->OuterPrivate, Object);
}

// Key takes no part in template deduction, so TKey comes from the map alone and the key argument
// may convert to it.
template <typename TKey>
void FUObjectRegistry::RemoveFromList(TMap<TKey, TArray<UObjectBase*>>& Lists, const std::type_identity_t<TKey>& Key,
                                      UObjectBase* Object)
{
    TArray<UObjectBase*>& List = Lists.FindChecked(Key);
    const int32 Index = List.Find(Object);
    check(Index != INDEX_NONE);
    List.RemoveAt(Index);
    // Dropping an empty list keeps the maps from growing with names and outers no longer in use.
    if (List.IsEmpty())
    {
        Lists.Remove(Key);
    }
}

UObject* FUObjectRegistry::GetObject(int32 Index, int32 SerialNumber) const
{
    if (!Slots.IsValidIndex(Index) || Slots[Index].SerialNumber != SerialNumber)
    {
        return nullptr;
    }
    return static_cast<UObject*>(Slots[Index].Object);
}

int32 FUObjectRegistry::GetSerialNumber(int32 Index) const
{
    return Slots.IsValidIndex(Index) ? Slots[Index].SerialNumber : 0;
}

void FUObjectRegistry::GetAllObjects(TArray<UObject*>& OutObjects) const
{
    // Serial numbers grow with each object made, so their order is the order of creation.
    TArray<const FSlot*> Live;
    for (const FSlot& Slot : Slots)
    {
        if (Slot.Object != nullptr)
        {
            Live.Add(&Slot);
        }
    }
    // Slot order will not do, as a reused low slot can hold the newest object. Sort on an array of
    // pointers passes the pointed-to slots to the comparison.
    Live.Sort([](const FSlot& A, const FSlot& B) { return A.SerialNumber < B.SerialNumber; });
    OutObjects.Reset(Live.Num());
    for (const FSlot* Slot : Live)
    {
        OutObjects.Add(static_cast<UObject*>(Slot->Object));
    }
}

// Goes through the objects of that name and compares outers; a null Outer finds an object that has
// none.
UObject* FUObjectRegistry::FindChild(const UObject* Outer, FName Name) const
{
    if (const TArray<UObjectBase*>* Named = ObjectsByName.Find(Name))
    {
        for (UObjectBase* Object : *Named)
        {
            if (Object->OuterPrivate == Outer)
            {
                return static_cast<UObject*>(Object);
            }
        }
    }
    return nullptr;
}

// Fills a copy, so the caller can destroy or rename the children while walking it.
void FUObjectRegistry::GetChildren(const UObject* Outer, TArray<UObject*>& OutChildren) const
{
    OutChildren.Reset();
    if (const TArray<UObjectBase*>* Children = ObjectsByOuter.Find(Outer))
    {
        for (UObjectBase* Child : *Children)
        {
            OutChildren.Add(static_cast<UObject*>(Child));
        }
    }
}

void FUObjectRegistry::GetObjectsNamed(FName Name, TArray<UObject*>& OutObjects) const
{
    OutObjects.Reset();
    if (const TArray<UObjectBase*>* Named = ObjectsByName.Find(Name))
    {
        for (UObjectBase* Object : *Named)
        {
            OutObjects.Add(static_cast<UObject*>(Object));
        }
    }
}

void FUObjectRegistry::Rename(UObjectBase* Object, FName NewName, UObject* NewOuter)
{
    // Both removals need the old name and outer, so they come before the fields change. The slot
    // and serial number stay as they are, which keeps weak pointers to the object valid.
    RemoveFromList(ObjectsByName, Object->NamePrivate, Object);
    RemoveFromList(ObjectsByOuter, Object->OuterPrivate, Object);
    Object->NamePrivate = NewName;
    Object->OuterPrivate = NewOuter;
    ObjectsByName.FindOrAdd(NewName).Add(Object);
    ObjectsByOuter.FindOrAdd(NewOuter).Add(Object);
}

void FUObjectRegistry::PushInitializer(FObjectInitializer& Initializer)
{
    InitializerStack.Add(&Initializer);
}

void FUObjectRegistry::PopInitializer(FObjectInitializer& Initializer)
{
    // Initializers nest: when making one object starts another, the inner one has to be popped
    // before the outer.
    check(InitializerStack.Num() > 0 && InitializerStack.Last() == &Initializer);
    InitializerStack.Pop();
}

FObjectInitializer* FUObjectRegistry::GetTopInitializer() const
{
    // Null means that no object is being made, which the constructor of UObjectBase reports as an
    // error.
    return InitializerStack.Num() > 0 ? InitializerStack.Last() : nullptr;
}
