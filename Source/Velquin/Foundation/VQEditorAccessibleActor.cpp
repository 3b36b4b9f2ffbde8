/*
 * Supplies the native answers to the item interface: three return members unchanged, while the
 * property list stays empty until a subclass or script overrides it. "Unnamed" shows until class
 * defaults set a name.
 */
#include "Foundation/VQEditorAccessibleActor.h"

#include "Foundation/VQInGameProperty.h"

AVQEditorAccessibleActor::AVQEditorAccessibleActor()
    : FriendlyName(NSLOCTEXT("", "Unnamed", "Unnamed"))
{
}

TArray<UVQInGameProperty*> AVQEditorAccessibleActor::GetInGameProperties_Implementation() const
{
    return TArray<UVQInGameProperty*>();
}

bool AVQEditorAccessibleActor::CanBeSelected_Implementation() const
{
    return CanBeSelected;
}

bool AVQEditorAccessibleActor::CanBeSpawned_Implementation() const
{
    return CanBeSpawned;
}

FText AVQEditorAccessibleActor::GetFriendlyName_Implementation() const
{
    return FriendlyName;
}
