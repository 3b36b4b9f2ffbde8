#pragma once

// The first include of every .gen.cpp file that HeaderTool writes.

#include "CoreTypes.h"
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectCodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
