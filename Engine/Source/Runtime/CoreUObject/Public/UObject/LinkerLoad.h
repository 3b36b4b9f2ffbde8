#pragma once

// Class redirects: the earlier paths of renamed classes.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "Misc/Name.h"

class FLinkerLoad
{
public:
    // The earlier paths ("/Script/Module.OldName") of the class at this path, in the order they were added;
    // empty when it was never renamed.
    static TArray<FName> FindPreviousNamesForClass(const FString& CurrentClassPath, bool bIsInstance);
    static void AddClassRedirect(const FString& OldClassPath, const FString& NewClassPath);
};
