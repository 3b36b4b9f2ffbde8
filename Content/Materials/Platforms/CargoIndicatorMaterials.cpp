/*
 * Registers two packages, each with a function that creates the package's one material in its own
 * colour.
 */
#include "Materials/Platforms/CargoIndicatorMaterials.h"

#include "Materials/Material.h"
#include "UObject/Package.h"

namespace
{
// The package's one material, named after the package, showing Color.
void MakeIndicatorMaterial(UPackage& Package, const FLinearColor& Color)
{
    const FString PackageName = Package.GetName();
    int32 LastSlash = INDEX_NONE;
    PackageName.FindLastChar(TEXT('/'), LastSlash);
    // The name is what follows the last slash: M_CargoActive for the first package. With no slash,
    // LastSlash is -1 and the whole name is kept.
    UMaterial* Material = NewObject<UMaterial>(&Package, FName(*PackageName.Mid(LastSlash + 1)), RF_Public);
    FVectorParameterValue& Parameter = Material->VectorParameters.Emplace_GetRef();
    Parameter.ParameterName = FName(TEXT("Color"));
    Parameter.ParameterValue = Color;
}

const FRegisterCompiledInPackage Active(TEXT("/Game/Materials/Platforms/M_CargoActive"), [](UPackage& Package)
                                        { MakeIndicatorMaterial(Package, FLinearColor(0.2f, 0.9f, 0.3f, 1.0f)); });
const FRegisterCompiledInPackage Inactive(TEXT("/Game/Materials/Platforms/M_CargoInactive"), [](UPackage& Package)
                                          { MakeIndicatorMaterial(Package, FLinearColor(0.3f, 0.3f, 0.3f, 0.6f)); });
}

// The body is empty, but a reference to this function makes the linker take this object file from
// a static library, and with it the two registrations above, which have no outside name.
extern "C" void VQ_LinkContent_CargoIndicatorMaterials()
{
}
