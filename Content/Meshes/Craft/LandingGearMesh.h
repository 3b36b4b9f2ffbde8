#pragma once

// The landing-gear mesh "/Game/Meshes/Craft/SK_LandingGear" of the default craft, made when first loaded: two
// skids fore and aft, SkidBottom to SkidTop above the gear's origin (the gear hangs 40 below the craft's centre,
// so the skids reach 1.5 below the hull: the craft stands on them, and its platform sensors reach the platform).

#include "CoreMinimal.h"

namespace VQLandingGearMesh
{
inline constexpr const TCHAR* Path = TEXT("/Game/Meshes/Craft/SK_LandingGear.SK_LandingGear");
inline constexpr float SkidBottom = 18.5f;
inline constexpr float SkidTop = 21.0f;
// The skids span this far fore and aft of the gear's origin.
inline constexpr float SkidInner = 30.0f;
inline constexpr float SkidOuter = 55.0f;
}

// Referenced by the link of every program that uses the content, so that the mesh's registration is kept.
extern "C" void VQ_LinkContent_LandingGearMesh();
