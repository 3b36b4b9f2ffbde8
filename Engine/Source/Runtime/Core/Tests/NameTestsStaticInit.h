#pragma once

// What NameTestsStaticInit.cpp recorded during static initialisation.

#include "Containers/String.h"
#include "Misc/Name.h"

FName GetStaticInitName();
bool StaticInitNamesCompared();
bool StaticInitNoneWasEmpty();
FString GetStaticInitNameText();
