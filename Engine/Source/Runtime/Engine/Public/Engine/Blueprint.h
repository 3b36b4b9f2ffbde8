#pragma once

// UBlueprint: the asset class of script classes. The asset registry lists every script class (a content class
// under "/Game/") as an asset of this class, with its "ParentClass" and "GeneratedClass" tags.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Blueprint.generated.h"

UCLASS()
class UBlueprint : public UObject
{
    GENERATED_BODY()
};
