/*
 * Wraps named properties of an actor in handle objects that carry a display name and an editable
 * flag. CreateInGamePropertiesForActor calls CreateInGameProperty for each creation info in order,
 * so a handle has the same index as its info.
 */
#include "Foundation/VQBlueprintPropertyHelper.h"

#include "Foundation/VQInGameProperty.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

TArray<UVQInGameProperty*> UVQBlueprintPropertyHelper::CreateEmptyInGamePropertiesArray()
{
    return TArray<UVQInGameProperty*>();
}

TArray<UVQInGameProperty*> UVQBlueprintPropertyHelper::CreateInGamePropertiesForActor(
    AActor* actor, const TArray<FVQInGamePropertyCreationInfo>& creationInfos)
{
    TArray<UVQInGameProperty*> Properties;
    for (const FVQInGamePropertyCreationInfo& CreationInfo : creationInfos)
    {
        Properties.Add(CreateInGameProperty(actor, CreationInfo));
    }
    return Properties;
}

UVQInGameProperty* UVQBlueprintPropertyHelper::CreateInGameProperty(AActor* Actor,
                                                                    const FVQInGamePropertyCreationInfo& CreationInfo)
{
    // Without an actor the handle lives in the transient package and wraps nothing.
    UObject* Outer = Actor != nullptr ? static_cast<UObject*>(Actor) : static_cast<UObject*>(GetTransientPackage());
    // The outer does not keep the handle alive; the caller must hold it in a reference the garbage
    // collector sees.
    UVQInGameProperty* Property = NewObject<UVQInGameProperty>(Outer);
    if (Actor != nullptr)
    {
        // The search includes inherited properties. An unknown name leaves Prop null, yet the
        // handle is still returned, so check Prop before using it.
        Property->Prop = Actor->GetClass()->FindPropertyByName(CreationInfo.PropertyName);
    }
    Property->FriendlyName = CreationInfo.FriendlyName;
    Property->IsUserEditable = CreationInfo.IsUserEditable;
    return Property;
}
