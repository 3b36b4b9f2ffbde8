/*
 * Keeps a process-wide table of renamed classes, keyed by the new path, from which the earlier
 * names of a class are looked up.
 */
#include "UObject/LinkerLoad.h"

#include "Containers/Map.h"
#include "UObjectInternal.h"

namespace
{
// New path (ignoring case, as paths do) -> earlier paths.
TMap<FString, TArray<FName>>& GetClassRedirects()
{
    static TMap<FString, TArray<FName>>* Redirects = new TMap<FString, TArray<FName>>();
    return *Redirects;
}
}

TArray<FName> FLinkerLoad::FindPreviousNamesForClass(const FString& CurrentClassPath, bool)
{
    // A class without redirects gives an empty array. Chains are not followed: after A to B and B
    // to C, asking for C gives only B.
    return GetClassRedirects().FindRef(CurrentClassPath);
}

void FLinkerLoad::AddClassRedirect(const FString& OldClassPath, const FString& NewClassPath)
{
    GetClassRedirects().FindOrAdd(NewClassPath).AddUnique(FName(OldClassPath));
}

namespace UObjectInternal
{
void ResetClassRedirects()
{
    GetClassRedirects().Empty();
}
}
