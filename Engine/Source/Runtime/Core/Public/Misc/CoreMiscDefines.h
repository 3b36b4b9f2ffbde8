#pragma once

// Small shared constants.

#include "HAL/Platform.h"

enum { INDEX_NONE = -1 };

// Constructor tags: leave members uninitialised, or force them to zero.
enum ENoInit { NoInit };
enum EForceInit { ForceInit, ForceInitToZero };
