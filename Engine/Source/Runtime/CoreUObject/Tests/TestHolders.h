#pragma once

// Objects that hold references and values of every kind, for the collector, duplication and text tests.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/NoExportTypes.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "TestObjects.h"
#include "TestHolders.generated.h"

class UTestTracked;

// Counts its destruction steps.
UCLASS()
class UTestTracked : public UObject
{
    GENERATED_BODY()

public:
    ~UTestTracked() override;
    void BeginDestroy() override;
    void FinishDestroy() override;

    UPROPERTY()
    int32 Value = 0;

    UPROPERTY()
    UTestTracked* Next = nullptr;

    static int32 BeginDestroyCalls;
    static int32 FinishDestroyCalls;
    static int32 Deleted;
    static void ResetCounters();
};

// References of every container kind, and values of the kinds that have no slot in UTestObject.
UCLASS()
class UTestHolder : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY()
    UTestTracked* Single = nullptr;

    UPROPERTY()
    TArray<UTestTracked*> List;

    UPROPERTY()
    TMap<FName, UTestTracked*> ByName;

    UPROPERTY()
    TMap<UTestTracked*, int32> ByObject;

    UPROPERTY()
    TSet<UTestTracked*> Set;

    UPROPERTY()
    FTestPoint Point;

    UPROPERTY()
    TArray<FTestPoint> Points;

    UPROPERTY()
    TWeakObjectPtr<UTestTracked> Weak;

    UPROPERTY()
    TSubclassOf<UTestObject> ObjectClass;

    UPROPERTY()
    UClass* AnyClass = nullptr;

    UPROPERTY()
    FTestValueChanged OnChanged;

    UPROPERTY()
    FVector Location;

    UPROPERTY()
    FTransform Transform;

    UPROPERTY()
    double Precise = 0.0;

    UPROPERTY()
    int8 Tiny = 0;

    UPROPERTY()
    int16 Short = 0;

    UPROPERTY()
    int64 Large = 0;

    UPROPERTY()
    uint8 Byte = 0;

    UPROPERTY()
    uint16 UShort = 0;

    UPROPERTY()
    uint32 UInt = 0;

    UPROPERTY()
    uint64 ULarge = 0;

    UPROPERTY()
    FText Text;

    UPROPERTY()
    int32 Triple[3] = {0, 0, 0};

    UPROPERTY()
    TSet<FString> Words;

    // Not reflected: the collector does not see it.
    UTestTracked* Hidden = nullptr;

    UFUNCTION()
    void OnChangedHandler(int32 NewValue);
};

UCLASS()
class UTestComponent : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY()
    int32 Power = 1;

    UPROPERTY()
    UObject* Owner = nullptr;
};

UCLASS()
class UTestSpecialComponent : public UTestComponent
{
    GENERATED_BODY()
};

// An owner with a default sub-object made in its constructor and an instanced one made later.
UCLASS()
class UTestOwner : public UObject
{
    GENERATED_BODY()

public:
    UTestOwner(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(VisibleAnywhere)
    UTestComponent* Component = nullptr;

    UPROPERTY(Instanced)
    UTestComponent* Extra = nullptr;

    UPROPERTY()
    UTestComponent* Optional = nullptr;

    UPROPERTY()
    int32 Level = 0;

    UPROPERTY(DuplicateTransient)
    int32 Session = 0;
};

// Chooses another class for its base's sub-object and leaves the optional one out.
UCLASS()
class UTestSpecialOwner : public UTestOwner
{
    GENERATED_BODY()

public:
    UTestSpecialOwner(const FObjectInitializer& ObjectInitializer);
};
