#pragma once

// Classes that the map loader's test maps place: an actor with values of several kinds and two components, a
// script subclass of it under a content path, world settings with an instanced summary, a game mode, and a
// class that is not an actor, and an actor whose root is a box.

#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/WorldSettings.h"
#include "MapLoaderTestTypes.generated.h"

UCLASS()
class ATestPlacedActor : public AActor
{
    GENERATED_BODY()

public:
    ATestPlacedActor();
    explicit ATestPlacedActor(const FObjectInitializer& ObjectInitializer);

    void OnConstruction(const FTransform& Transform) override;

    UPROPERTY(EditAnywhere)
    int32 Count = 0;

    UPROPERTY(EditAnywhere)
    float Speed = 0.0f;

    UPROPERTY(EditAnywhere)
    FString Label;

    UPROPERTY(EditAnywhere)
    FVector Offset = FVector::ZeroVector;

    UPROPERTY(EditAnywhere)
    bool bArmed = false;

    UPROPERTY(EditAnywhere)
    uint8 bBitFlag : 1;

    UPROPERTY()
    USceneComponent* Root = nullptr;

    UPROPERTY()
    USceneComponent* Marker = nullptr;

    // What the construction script saw.
    int32 CountSeenByConstruction = -1;
    bool bWasNetStartupInConstruction = false;
};

UCLASS()
class ATestPlacedBox : public AActor
{
    GENERATED_BODY()

public:
    ATestPlacedBox();
    explicit ATestPlacedBox(const FObjectInitializer& ObjectInitializer);

    UPROPERTY()
    UBoxComponent* Box = nullptr;
};

UCLASS(meta = (ContentPackage = "/Game/Tests/Blueprints/BP_TestPlaced"))
class ABP_TestPlaced_C : public ATestPlacedActor
{
    GENERATED_BODY()

public:
    ABP_TestPlaced_C();
};

UCLASS()
class UTestMapSummary : public UObject
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere, AssetRegistrySearchable)
    FString Title = TEXT("Unknown");

    UPROPERTY(EditAnywhere, AssetRegistrySearchable)
    FString Author = TEXT("Unknown");

    UPROPERTY(EditAnywhere)
    int32 Rating = 0;
};

UCLASS()
class ATestWorldSettings : public AWorldSettings
{
    GENERATED_BODY()

public:
    ATestWorldSettings();
    explicit ATestWorldSettings(const FObjectInitializer& ObjectInitializer);

    UPROPERTY(EditAnywhere, Instanced)
    UTestMapSummary* MapSummary = nullptr;

    UPROPERTY(EditAnywhere)
    int32 Difficulty = 1;
};

UCLASS()
class ATestMapGameMode : public AGameModeBase
{
    GENERATED_BODY()
};

UCLASS()
class UTestNotAnActor : public UObject
{
    GENERATED_BODY()
};
