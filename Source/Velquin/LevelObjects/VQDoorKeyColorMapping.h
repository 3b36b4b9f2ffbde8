#pragma once

// One colour for content (for example to colour a key and the doors it opens); keys and doors are not matched
// by it: a key opens exactly the doors it lists.

#include "CoreMinimal.h"
#include "Math/Color.h"
#include "UObject/Object.h"
#include "VQDoorKeyColorMapping.generated.h"

UCLASS()
class UVQDoorKeyColorMapping : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION(BlueprintPure)
    FLinearColor GetMappingColor() const { return MappingColor; }

protected:
    // Set in the defaults of a script subclass.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FLinearColor MappingColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
};
