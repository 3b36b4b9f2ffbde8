/*
 * Gives delegate properties a base behaviour without text: no two values compare identical, export
 * appends nothing and import answers null.
 */
#include "UObject/UnrealType.h"

bool UDelegatePropertyBase::Identical(const void*, const void*, uint32) const
{
    return false;
}

void UDelegatePropertyBase::ExportTextItem(FString&, const void*, const void*, UObject*, int32, UObject*) const
{
}

const TCHAR* UDelegatePropertyBase::ImportText_Internal(const TCHAR*, void*, int32, UObject*) const
{
    return nullptr;
}
