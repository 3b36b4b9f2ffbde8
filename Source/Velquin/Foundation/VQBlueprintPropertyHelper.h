#pragma once

// Creates the in-game property handles of a placeable item for scripts and the level reader.

#include "CoreMinimal.h"
#include "Foundation/VQInGamePropertyCreationInfo.h"
#include "UObject/Object.h"
#include "VQBlueprintPropertyHelper.generated.h"

class AActor;
class UVQInGameProperty;

UCLASS()
class UVQBlueprintPropertyHelper : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintPure)
    static TArray<UVQInGameProperty*> CreateEmptyInGamePropertiesArray();

    // One new handle per creation info, in the same order; nothing is filtered out.
    UFUNCTION(BlueprintPure)
    static TArray<UVQInGameProperty*> CreateInGamePropertiesForActor(
        AActor* actor, const TArray<FVQInGamePropertyCreationInfo>& creationInfos);

    // A new handle inside the actor on the property of the actor's class with the info's name (inherited and
    // engine properties included); a handle without a property when the class has none of that name.
    static UVQInGameProperty* CreateInGameProperty(AActor* Actor, const FVQInGamePropertyCreationInfo& CreationInfo);
};
