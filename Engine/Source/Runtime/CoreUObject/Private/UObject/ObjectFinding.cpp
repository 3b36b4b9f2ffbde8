// Finding objects in memory by outer and name, or by path.

#include "Misc/AssertionMacros.h"
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

namespace
{
bool PassesClassFilter(const UObject* Object, const UClass* Class, bool bExactClass)
{
    if (Object == nullptr || Class == nullptr)
    {
        // Without a class filter anything that was found passes; a null object fails in either
        // case.
        return Object != nullptr;
    }
    return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
}

bool IsPathDelimiter(TCHAR Char)
{
    return Char == TEXT('.') || Char == TEXT(':');
}

// Walks "A.B:C" down from Start (null: the first segment is a package name, which may hold '/').
UObject* ResolvePath(UObject* Start, const FString& Path)
{
    const FUObjectRegistry& Registry = FUObjectRegistry::Get();
    UObject* Current = Start;
    int32 SegmentStart = 0;
    // The loop runs one step past the last character so that the end of the text closes the last
    // segment. "A.B:C" yields A at index 1, B at index 3 and C at index 5.
    for (int32 Index = 0; Index <= Path.Len(); ++Index)
    {
        if (Index < Path.Len() && !IsPathDelimiter(Path[Index]))
        {
            continue;
        }
        const FString Segment = Path.Mid(SegmentStart, Index - SegmentStart);
        // A doubled, leading or trailing delimiter leaves an empty segment, which makes the whole
        // path fail.
        if (Segment.IsEmpty())
        {
            return nullptr;
        }
        Current = Registry.FindChild(Current, FName(Segment));
        if (Current == nullptr)
        {
            return nullptr;
        }
        SegmentStart = Index + 1;
    }
    return Current;
}

bool IsPath(const FString& Name)
{
    // Tells a path from a bare object name, which can be looked up across packages.
    return Name.Contains(TEXT(".")) || Name.Contains(TEXT(":")) || Name.StartsWith(TEXT("/"));
}
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool bExactClass, bool bAnyPackage)
{
    // Compiled-in types are built on demand, so a lookup must trigger that before it reads the
    // registry.
    UObjectInternal::EnsureCompiledInTypesBuilt();
    if (!bAnyPackage)
    {
        UObject* Found = FUObjectRegistry::Get().FindChild(InOuter, InName);
        return PassesClassFilter(Found, Class, bExactClass) ? Found : nullptr;
    }
    TArray<UObject*> Named;
    FUObjectRegistry::Get().GetObjectsNamed(InName, Named);
    for (UObject* Candidate : Named)
    {
        const UObject* Outer = Candidate->GetOuter();
        // Only direct children of a package count here; a nested sub-object with the same name is
        // passed over.
        if (Outer != nullptr && Outer->IsA(UPackage::StaticClass()) && PassesClassFilter(Candidate, Class, bExactClass))
        {
            return Candidate;
        }
    }
    return nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
    UObjectInternal::EnsureCompiledInTypesBuilt();
    // Lets a name come in the Class'Path' form that object properties export.
    FString Path = PropertyText::StripObjectClass(FString(Name));
    Path.TrimStartAndEndInline();
    if (Path.IsEmpty())
    {
        return nullptr;
    }
    // ANY_PACKAGE is a marker to compare with, not an object, so it is replaced by null before it
    // could reach the registry.
    const bool bAnyPackage = InOuter == ANY_PACKAGE;
    if (bAnyPackage && !IsPath(Path))
    {
        return StaticFindObjectFast(Class, nullptr, FName(Path), bExactClass, true);
    }
    UObject* Found = ResolvePath(bAnyPackage ? nullptr : InOuter, Path);
    return PassesClassFilter(Found, Class, bExactClass) ? Found : nullptr;
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects)
{
    const FUObjectRegistry& Registry = FUObjectRegistry::Get();
    Registry.GetChildren(Outer, Results);
    if (!bIncludeNestedObjects)
    {
        return;
    }
    TArray<UObject*> Children;
    // Results serves as both queue and output: children appended here are visited by later rounds,
    // which gives breadth-first order. The loop goes by index and rereads Num() because Append can
    // move the array's storage.
    for (int32 Index = 0; Index < Results.Num(); ++Index)
    {
        Registry.GetChildren(Results[Index], Children);
        Results.Append(Children);
    }
}
