/*
 * Transfers collision settings between components or applies a named profile, doing nothing when a
 * component is null.
 */
#include "Foundation/VQBlueprintCollisionProfileHelper.h"

#include "Components/PrimitiveComponent.h"

void UVQBlueprintCollisionProfileHelper::CopyCollisionSettings(UPrimitiveComponent* source, UPrimitiveComponent* target)
{
    if (source == nullptr || target == nullptr)
    {
        return;
    }
    // The profile must come first: setting it loads the profile's own mode, object type and
    // responses, which would overwrite the individual values if they were set before it.
    target->SetCollisionProfileName(source->GetCollisionProfileName());
    target->SetCollisionEnabled(source->GetCollisionEnabled());
    target->SetCollisionObjectType(source->GetCollisionObjectType());
    const FCollisionResponseContainer Responses = source->GetCollisionResponseToChannels();
    target->SetCollisionResponseToChannels(Responses);
}

void UVQBlueprintCollisionProfileHelper::SetProfile(FName profileName, UPrimitiveComponent* component)
{
    if (component != nullptr)
    {
        component->SetCollisionProfileName(profileName);
    }
}
