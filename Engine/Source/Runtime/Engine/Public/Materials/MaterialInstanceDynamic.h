#pragma once

// A material instance made at run time, whose parameters the game changes (a team colour, a fill level).

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceDynamic.generated.h"

UCLASS(BlueprintType)
class UMaterialInstanceDynamic : public UMaterialInstance
{
    GENERATED_BODY()

public:
    UMaterialInstanceDynamic();
    explicit UMaterialInstanceDynamic(const FObjectInitializer& ObjectInitializer);

    // A new instance of ParentMaterial in InOuter (the transient package when null); null without a parent.
    static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter,
                                            FName Name = NAME_None);

    UFUNCTION(BlueprintCallable)
    void SetScalarParameterValue(FName ParameterName, float Value);

    UFUNCTION(BlueprintCallable)
    void SetVectorParameterValue(FName ParameterName, const FLinearColor& Value);

    // The current value of the parameter; 0 (black) when neither the instance nor its parents have it.
    UFUNCTION(BlueprintPure, meta = (DisplayName = "GetScalarParameterValue"))
    float K2_GetScalarParameterValue(FName ParameterName) const;

    UFUNCTION(BlueprintPure, meta = (DisplayName = "GetVectorParameterValue"))
    FLinearColor K2_GetVectorParameterValue(FName ParameterName) const;

    // Forgets the instance's own values: every parameter reads its parent's again.
    UFUNCTION(BlueprintCallable)
    void ClearParameterValues();
};
