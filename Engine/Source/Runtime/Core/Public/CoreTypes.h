#pragma once

// The smallest include for code that needs only the basic types.

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CoreMiscDefines.h"
