#pragma once

// The health-bar materials "/Game/Materials/UI/M_HealthBar_Green", "_Yellow" and "_Red": plain colours, made
// when first loaded.

#include "CoreMinimal.h"

// Referenced by the link of every program that uses the content, so that the materials' registration is kept.
extern "C" void VQ_LinkContent_HealthBarMaterials();
