#pragma once

// UInterface: the base of the UObject side of every interface (UINTERFACE). The native side (IFoo) is a plain
// C++ class that implementers inherit next to their UObject base.

#include "UObject/Class.h"
#include "UObject/Object.h"

class UInterface : public UObject
{
    VQ_DECLARE_INTRINSIC_CLASS(UInterface, UObject)
};
