// DuplicateObject: the source and the objects inside it are copied, and references among them redirected.

#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectRegistry.h"

namespace
{
// Rewrites references held by the copies: a pointer to a copied object becomes a pointer to its
// copy. Null and pointers to objects outside the source are not in the map and stay as they are,
// so the copy shares those objects with the original.
class FDuplicateRedirector final : public FReferenceCollector
{
public:
    explicit FDuplicateRedirector(const TMap<UObject*, UObject*>& InCopies)
        : Copies(InCopies)
    {
    }

    void HandleObjectReference(UObject*& Object, const UObject*) override
    {
        if (UObject* const* Copy = Copies.Find(Object))
        {
            Object = *Copy;
        }
    }

    // A redirected pointer may be the key of a map or set entry. The entry is then filed under its
    // new key rather than lost.
    EChangedKeyPolicy GetChangedKeyPolicy() const override { return EChangedKeyPolicy::ReinsertEntry; }

private:
    // Held by reference, so the map must outlive the redirector.
    const TMap<UObject*, UObject*>& Copies;
};

// The flags a copy may inherit. Others, such as RF_RootSet, are not carried over, and FlagMask can
// only narrow this set.
constexpr EObjectFlags DuplicatedFlags = RF_Public | RF_Standalone | RF_Transactional | RF_Transient | RF_DefaultSubObject;
}

UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, FName DestName, EObjectFlags FlagMask,
                               UClass* DestClass)
{
    check(SourceObject != nullptr);
    UClass* SourceClass = SourceObject->GetClass();
    UClass* Class = DestClass != nullptr ? DestClass : SourceClass;
    // The copy may be of a derived class, but it must have every property of the source class,
    // because values are copied by the source's class below.
    check(Class->IsChildOf(SourceClass));
    UObject* Source = const_cast<UObject*>(SourceObject);

    UObject* Dest = StaticConstructObject_Internal(Class, DestOuter, DestName,
                                                   Source->GetFlags() & DuplicatedFlags & FlagMask);
    if (Dest == nullptr)
    {
        return nullptr;
    }

    // Copies of the inner objects, outers first; a default sub-object that the copy's constructor already
    // made is reused.
    TMap<UObject*, UObject*> Copies;
    TArray<UObject*> Sources{Source};
    Copies.Add(Source, Dest);
    TArray<UObject*> InnerObjects;
    GetObjectsWithOuter(Source, InnerObjects);
    for (UObject* Inner : InnerObjects)
    {
        // An inner object whose outer has no copy is skipped too, so leaving out a pending-kill
        // object leaves out everything inside it.
        UObject* const* CopiedOuter = Copies.Find(Inner->GetOuter());
        if (CopiedOuter == nullptr || Inner->IsPendingKill())
        {
            continue;
        }
        UObject* Existing = FUObjectRegistry::Get().FindChild(*CopiedOuter, Inner->GetFName());
        UObject* Copy = Existing != nullptr && Existing->GetClass() == Inner->GetClass()
            ? Existing
            : StaticConstructObject_Internal(Inner->GetClass(), *CopiedOuter, Inner->GetFName(),
                                             Inner->GetFlags() & DuplicatedFlags & FlagMask);
        Copies.Add(Inner, Copy);
        Sources.Add(Inner);
    }

    // Values are copied only once all the copies exist. Until the redirecting loop has run, the
    // copies still refer to the original inner objects.
    for (UObject* Original : Sources)
    {
        Original->GetClass()->CopyProperties(Copies.FindChecked(Original), Original, CPF_None,
                                             CPF_Transient | CPF_DuplicateTransient);
    }
    FDuplicateRedirector Redirector(Copies);
    for (UObject* Original : Sources)
    {
        UObject* Copy = Copies.FindChecked(Original);
        Copy->GetClass()->CollectReferences(Copy, Redirector, Copy);
    }
    // Runs last, so that PostDuplicate sees every copy with its values and references in place.
    for (UObject* Original : Sources)
    {
        Copies.FindChecked(Original)->PostDuplicate(false);
    }
    return Dest;
}
