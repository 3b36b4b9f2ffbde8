#pragma once

// Copies or sets the collision settings of primitive components, for scripts.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VQBlueprintCollisionProfileHelper.generated.h"

class UPrimitiveComponent;

UCLASS()
class UVQBlueprintCollisionProfileHelper : public UObject
{
    GENERATED_BODY()

public:
    // Gives target the source's profile name, then its collision-enabled mode, object type and every channel
    // response, so that target ends with source's values also where they differ from source's profile.
    UFUNCTION(BlueprintCallable)
    static void CopyCollisionSettings(UPrimitiveComponent* source, UPrimitiveComponent* target);

    UFUNCTION(BlueprintCallable)
    static void SetProfile(FName profileName, UPrimitiveComponent* component);
};
