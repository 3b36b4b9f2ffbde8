#pragma once

// The cargo indicator's materials "/Game/Materials/Platforms/M_CargoActive" (a bright green crate sign) and
// "M_CargoInactive" (a dim grey one): plain colours, made when first loaded.

#include "CoreMinimal.h"

namespace VQCargoIndicatorMaterials
{
inline constexpr const TCHAR* ActivePath = TEXT("/Game/Materials/Platforms/M_CargoActive.M_CargoActive");
inline constexpr const TCHAR* InactivePath = TEXT("/Game/Materials/Platforms/M_CargoInactive.M_CargoInactive");
}

// Referenced by the link of every program that uses the content, so that the materials' registration is kept.
extern "C" void VQ_LinkContent_CargoIndicatorMaterials();
