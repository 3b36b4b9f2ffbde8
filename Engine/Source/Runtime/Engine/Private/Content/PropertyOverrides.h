#pragma once

// Property values of a map file set on an object through its reflected properties.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/String.h"
#include "MapFileReader.h"

class UObject;
class UProperty;

struct FPropertyOverrides
{
    // Sets each named property of Object from its text. A property that the object's class does not have, or a
    // text that the property cannot read whole, is reported (naming Where and the property) and skipped; the
    // property then keeps its value. Answers how many were set.
    static int32 Apply(UObject& Object, const TArray<FMapPropertyValue>& Values, const FString& Where);

    // Reads the whole text into the property of Object, or leaves it unchanged and answers false.
    static bool ImportValue(UObject& Object, const UProperty& Property, const FString& Text);
};
