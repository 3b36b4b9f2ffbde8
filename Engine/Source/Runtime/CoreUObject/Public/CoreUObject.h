#pragma once

// The object model in one include.

#include "CoreMinimal.h"
#include "Templates/Casts.h"
#include "Templates/EnumAsByte.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/CoreNet.h"
#include "UObject/GCObject.h"
#include "UObject/Interface.h"
#include "UObject/LinkerLoad.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
