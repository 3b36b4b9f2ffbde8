/*
 * Repeats the actor base's item answers for pawns, which cannot inherit them because APawn derives
 * directly from AActor. A change to the shared behavior has to be made in both classes.
 */
#include "Foundation/VQEditorAccessiblePawn.h"

#include "Foundation/VQInGameProperty.h"

AVQEditorAccessiblePawn::AVQEditorAccessiblePawn()
    : FriendlyName(NSLOCTEXT("", "Unnamed", "Unnamed"))
{
}

TArray<UVQInGameProperty*> AVQEditorAccessiblePawn::GetInGameProperties_Implementation() const
{
    return TArray<UVQInGameProperty*>();
}

bool AVQEditorAccessiblePawn::CanBeSelected_Implementation() const
{
    return CanBeSelected;
}

bool AVQEditorAccessiblePawn::CanBeSpawned_Implementation() const
{
    return CanBeSpawned;
}

FText AVQEditorAccessiblePawn::GetFriendlyName_Implementation() const
{
    return FriendlyName;
}
