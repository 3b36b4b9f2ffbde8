#pragma once

// Placeable items for the game's tests: one member of each kind the in-game properties meet, and content-like
// subclasses that override the item events.

#include "CoreMinimal.h"
#include "Foundation/VQEditorAccessibleActor.h"
#include "Foundation/VQInGameEvents.h"
#include "Foundation/VQInGameProperty.h"
#include "GameFramework/Controller.h"
#include "Maps/VQMapCollection.h"
#include "MatchFlow/VQInGameMode.h"
#include "VQTestItems.generated.h"

class AVQLandablePawnTemplate;
class AVQPlatformTemplate;

UCLASS()
class AVQTestPropertyItem : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    AVQTestPropertyItem();

    UPROPERTY(EditAnywhere)
    bool IsLit = false;

    UPROPERTY(EditAnywhere)
    int32 CargoCount = 0;

    UPROPERTY(EditAnywhere)
    float SpeedPerSecond = 0.0f;

    UPROPERTY(EditAnywhere)
    double ExactValue = 0.0;

    UPROPERTY(EditAnywhere)
    uint8 Level = 0;

    UPROPERTY(EditAnywhere)
    FString Label;

    UPROPERTY(EditAnywhere)
    FName Tag;

    UPROPERTY(EditAnywhere)
    uint8 bFirstFlag : 1;

    UPROPERTY(EditAnywhere)
    uint8 bSecondFlag : 1;

    UPROPERTY(EditAnywhere)
    uint8 bThirdFlag : 1;
};

// Another item class, for handles used with an actor that does not hold their property.
UCLASS()
class AVQTestOtherItem : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    UPROPERTY(EditAnywhere)
    int32 Unrelated = 0;
};

// A content-like item that is offered for spawning but not selectable, and overrides only its name.
UCLASS()
class AVQTestSpawnableItem : public AVQEditorAccessibleActor
{
    GENERATED_BODY()

public:
    AVQTestSpawnableItem();

    FText GetFriendlyName_Implementation() const override;
};

// Its subclass keeps the override.
UCLASS()
class AVQTestSpawnableChildItem : public AVQTestSpawnableItem
{
    GENERATED_BODY()
};

// An item that lists in-game properties, as content does with CreateInGamePropertiesForActor.
UCLASS()
class AVQTestListingItem : public AVQTestPropertyItem
{
    GENERATED_BODY()

public:
    TArray<UVQInGameProperty*> GetInGameProperties_Implementation() const override;
};

// An actor that is no placeable item.
UCLASS()
class AVQTestPlainActor : public AActor
{
    GENERATED_BODY()
};

// Records the hub events it hears, in order.
UCLASS()
class UVQTestEventListener : public UObject
{
    GENERATED_BODY()

public:
    UFUNCTION()
    void HeardStateChanging(FName CurrentState, FName NextState);

    UFUNCTION()
    void HeardStateChanged(FName PreviousState, FName CurrentState);

    UFUNCTION()
    void HeardLanding(AVQLandablePawnTemplate* Pawn, AVQPlatformTemplate* Platform);

    TArray<FString> Heard;
};

// An in-game mode whose hub class is not an event hub.
UCLASS()
class AVQTestNoHubGameMode : public AVQInGameMode
{
    GENERATED_BODY()

public:
    AVQTestNoHubGameMode();
};

// An event hub subclass, as the collect-cargo game has.
UCLASS()
class UVQTestEventsSubclass : public UVQInGameEvents
{
    GENERATED_BODY()
};

UCLASS()
class AVQTestSubclassHubGameMode : public AVQInGameMode
{
    GENERATED_BODY()

public:
    AVQTestSubclassHubGameMode();
};

// A map collection of three maps, the second a dynamic level.
UCLASS()
class UVQTestCollection : public UVQMapCollection
{
    GENERATED_BODY()

public:
    UVQTestCollection();
};

// Content-like script classes for the asset-registry finders: a spawnable item, its script child, an abstract
// script item, and a script class that is no item.
UCLASS(meta = (ContentPackage = "/Game/Tests/Items/BP_TestCrate"))
class ABP_TestCrate_C : public AVQEditorAccessibleActor
{
    GENERATED_BODY()
};

UCLASS(meta = (ContentPackage = "/Game/Tests/Items/BP_TestBigCrate"))
class ABP_TestBigCrate_C : public ABP_TestCrate_C
{
    GENERATED_BODY()
};

UCLASS(Abstract, meta = (ContentPackage = "/Game/Tests/Items/BP_TestAbstractItem"))
class ABP_TestAbstractItem_C : public AVQEditorAccessibleActor
{
    GENERATED_BODY()
};

UCLASS(meta = (ContentPackage = "/Game/Tests/Other/BP_TestDecoration"))
class ABP_TestDecoration_C : public AActor
{
    GENERATED_BODY()
};

// A controller that is no player controller (as an AI controller is).
UCLASS()
class AVQTestNonPlayerController : public AController
{
    GENERATED_BODY()
};
