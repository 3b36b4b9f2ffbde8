// Loading objects by path: found in memory, or made by the package loader of the path's root.

#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectInternal.h"

namespace
{
// "/Game/A/B" names the asset "/Game/A/B.B".
FString ToObjectPath(const FString& Path)
{
    if (Path.Contains(TEXT(".")) || Path.Contains(TEXT(":")))
    {
        return Path;
    }
    int32 LastSlash = INDEX_NONE;
    Path.FindLastChar(TEXT('/'), LastSlash);
    // With no slash LastSlash is -1 and Mid(0) takes the whole text, so "B" would become "B.B".
    return Path + TEXT(".") + Path.Mid(LastSlash + 1);
}

FString PackageNameOf(const FString& ObjectPath)
{
    FString PackageName = ObjectPath;
    for (int32 Index = 0; Index < ObjectPath.Len(); ++Index)
    {
        // The first delimiter ends the package name: "/Game/A/B.B:C" gives "/Game/A/B". Text
        // without one is returned whole.
        if (ObjectPath[Index] == TEXT('.') || ObjectPath[Index] == TEXT(':'))
        {
            PackageName = ObjectPath.Left(Index);
            break;
        }
    }
    return PackageName;
}

bool IsQuiet(uint32 LoadFlags)
{
    return (LoadFlags & (LOAD_NoWarn | LOAD_Quiet)) != 0;
}
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR*, uint32 LoadFlags,
                          UPackageMap*, bool)
{
    // A null name is treated like an empty one and returns null without a warning.
    FString Path = PropertyText::StripObjectClass(FString(Name != nullptr ? Name : TEXT("")));
    Path.TrimStartAndEndInline();
    if (Path.IsEmpty())
    {
        return nullptr;
    }
    // The outer qualifies a relative name only: a name starting with "/" is a full path, found and loaded as if
    // no outer were given.
    const bool bFullPath = Path.StartsWith(TEXT("/"));
    // Memory is searched first, so an object already present is returned without touching a
    // loader.
    UObject* Found = StaticFindObject(Class, bFullPath ? nullptr : InOuter, *Path);
    if (Found == nullptr && bFullPath)
    {
        const bool bWantsPackage = Class != nullptr && Class->IsChildOf(UPackage::StaticClass());
        // A package is named by the bare path; adding ".B" would look for an asset inside it.
        const FString ObjectPath = bWantsPackage ? Path : ToObjectPath(Path);
        // The first search used the path as given. A short path such as "/Game/A/B" names the
        // package, so the asset needs this second search under its full path.
        Found = StaticFindObject(Class, nullptr, *ObjectPath);
        if (Found == nullptr && LoadPackage(nullptr, *PackageNameOf(ObjectPath), LoadFlags) != nullptr)
        {
            // A loaded package does not prove that it holds the object, or one of the right class,
            // so the lookup is repeated and may still give null.
            Found = StaticFindObject(Class, nullptr, *ObjectPath);
        }
    }
    if (Found == nullptr && !IsQuiet(LoadFlags))
    {
        UE_LOG(LogUObject, Warning, TEXT("Failed to find object '%s %s'"),
               Class != nullptr ? *Class->GetName() : TEXT("Object"), Name);
    }
    return Found;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename,
                        uint32 LoadFlags, UPackageMap* Sandbox)
{
    // The cast holds because the search filters on UClass, so a result is either a class or null.
    UClass* Class = static_cast<UClass*>(
        StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox));
    // A null BaseClass accepts any class. The parent test comes after loading, so a rejected class
    // stays in memory.
    if (Class != nullptr && BaseClass != nullptr && !Class->IsChildOf(BaseClass))
    {
        if (!IsQuiet(LoadFlags))
        {
            UE_LOG(LogUObject, Warning, TEXT("LoadClass: '%s' is not a child class of '%s'"), *Class->GetPathName(),
                   *BaseClass->GetPathName());
        }
        return nullptr;
    }
    return Class;
}
