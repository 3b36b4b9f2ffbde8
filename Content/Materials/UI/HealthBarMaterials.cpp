/*
 * Registers three packages during static initialisation, each with a callback that puts one
 * flat-coloured material into it; the callbacks differ only in the colour they hand to a shared
 * helper.
 */
#include "Materials/UI/HealthBarMaterials.h"

#include "Materials/Material.h"
#include "UObject/Package.h"

namespace
{
const FName ColorParameter(TEXT("Color"));

// The package's one material, named after the package, showing Color.
void MakeHealthBarMaterial(UPackage& Package, const FLinearColor& Color)
{
    const FString PackageName = Package.GetName();
    int32 LastSlash = INDEX_NONE;
    PackageName.FindLastChar(TEXT('/'), LastSlash);
    // The name is what follows the last slash, M_HealthBar_Red for the red package. Without a
    // slash the index stays -1 and Mid(0) keeps the whole name.
    UMaterial* Material = NewObject<UMaterial>(&Package, FName(*PackageName.Mid(LastSlash + 1)), RF_Public);
    FVectorParameterValue& Parameter = Material->VectorParameters.Emplace_GetRef();
    Parameter.ParameterName = ColorParameter;
    Parameter.ParameterValue = Color;
}

const FRegisterCompiledInPackage Green(TEXT("/Game/Materials/UI/M_HealthBar_Green"), [](UPackage& Package)
                                       { MakeHealthBarMaterial(Package, FLinearColor(0.1f, 0.8f, 0.1f, 1.0f)); });
const FRegisterCompiledInPackage Yellow(TEXT("/Game/Materials/UI/M_HealthBar_Yellow"), [](UPackage& Package)
                                        { MakeHealthBarMaterial(Package, FLinearColor(0.9f, 0.8f, 0.1f, 1.0f)); });
const FRegisterCompiledInPackage Red(TEXT("/Game/Materials/UI/M_HealthBar_Red"), [](UPackage& Package)
                                     { MakeHealthBarMaterial(Package, FLinearColor(0.9f, 0.1f, 0.1f, 1.0f)); });
}

// Does nothing when run: resolving the symbol brings this object file into the link.
extern "C" void VQ_LinkContent_HealthBarMaterials()
{
}
