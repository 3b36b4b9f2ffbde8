#pragma once

// The pawn base of the placeable pawns (the craft and the enemies): the same item answers as the placeable
// actor base, from the same three members.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleItemInterface.h"
#include "GameFramework/Pawn.h"
#include "VQEditorAccessiblePawn.generated.h"

UCLASS()
class AVQEditorAccessiblePawn : public APawn, public IVQEditorAccessibleItemInterface
{
    GENERATED_BODY()

public:
    AVQEditorAccessiblePawn();

    TArray<UVQInGameProperty*> GetInGameProperties_Implementation() const override;
    bool CanBeSelected_Implementation() const override;
    bool CanBeSpawned_Implementation() const override;
    FText GetFriendlyName_Implementation() const override;

protected:
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FText FriendlyName;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    bool CanBeSpawned = false;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    bool CanBeSelected = false;
};
