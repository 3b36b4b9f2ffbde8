#pragma once

// The content module "VelquinContent": the game's content classes, with no start-up or shut-down work.

#include "CoreMinimal.h"

// Referenced by the link of every program that uses the content, so that the module registration is kept.
extern "C" void VQ_LinkModule_VelquinContent();
