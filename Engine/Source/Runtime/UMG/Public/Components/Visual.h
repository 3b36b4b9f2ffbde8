#pragma once

// UVisual: the base of everything in a widget tree (widgets and panel slots).

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Visual.generated.h"

UCLASS(Abstract)
class UVisual : public UObject
{
    GENERATED_BODY()

public:
    UVisual();
    explicit UVisual(const FObjectInitializer& ObjectInitializer);
};
