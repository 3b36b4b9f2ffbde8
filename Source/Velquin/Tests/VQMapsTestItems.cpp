/*
 * Describes five properties by name and has the blueprint property helper create them for the
 * item.
 */
#include "VQMapsTestItems.h"

#include "Foundation/VQBlueprintPropertyHelper.h"

TArray<UVQInGameProperty*> AVQMapsTestLevelItem::GetInGameProperties_Implementation() const
{
    TArray<FVQInGamePropertyCreationInfo> Infos;
    for (const TCHAR* Name : {TEXT("IsLit"), TEXT("CargoCount"), TEXT("SpeedPerSecond"), TEXT("Label"), TEXT("Missing")})
    {
        FVQInGamePropertyCreationInfo Info;
        Info.PropertyName = FName(Name);
        Info.IsUserEditable = true;
        Infos.Add(Info);
    }
    // The cast is needed because this method is const while the helper takes a mutable actor.
    return UVQBlueprintPropertyHelper::CreateInGamePropertiesForActor(const_cast<AVQMapsTestLevelItem*>(this), Infos);
}
