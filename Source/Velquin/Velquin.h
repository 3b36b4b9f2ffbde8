#pragma once

// The game module "Velquin": the primary game module, with no start-up or shut-down work of its own.

#include "CoreMinimal.h"

// Referenced by the link of every program that uses the game, so that the module registration is kept.
extern "C" void VQ_LinkModule_Velquin();
