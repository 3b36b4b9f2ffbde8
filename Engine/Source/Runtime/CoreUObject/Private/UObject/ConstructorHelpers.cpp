#include "UObject/ConstructorHelpers.h"

#include "PropertyText.h"

void ConstructorHelpers::StripObjectClass(FString& PathName, bool)
{
    PathName = PropertyText::StripObjectClass(PathName);
}

UClass* ConstructorHelpers::FindOrLoadClass(FString& PathName, UClass* BaseClass)
{
    int32 DotIndex = INDEX_NONE;
    int32 LastSlash = INDEX_NONE;
    if (!PathName.FindChar(TEXT('.'), DotIndex) && PathName.FindLastChar(TEXT('/'), LastSlash))
    {
        PathName += TEXT(".") + PathName.Mid(LastSlash + 1) + TEXT("_C");
    }
    return StaticLoadClass(BaseClass, nullptr, *PathName);
}
