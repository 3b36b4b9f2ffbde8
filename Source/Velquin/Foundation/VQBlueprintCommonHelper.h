#pragma once

// The common script library: the match's event hub, the local player with its controller and pawn, the display
// text of a key and hit results; for native code also the asset-registry finders of content classes and the
// loadable class paths of script classes.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "VQBlueprintCommonHelper.generated.h"

class AActor;
class APawn;
class APlayerController;
class ULocalPlayer;
class UPrimitiveComponent;
class UVQInGameEvents;
struct FAssetData;

UCLASS()
class UVQBlueprintCommonHelper : public UObject
{
    GENERATED_BODY()

public:
    // The event hub of the world's in-game mode; null on clients, under other game modes, before the game mode
    // made it, and without a context.
    UFUNCTION(BlueprintCallable)
    static UVQInGameEvents* GetInGameEvents(AActor* worldContextObject);

    // The player of the first player controller of the world (in the world's order) that plays for a local
    // player.
    UFUNCTION(BlueprintCallable)
    static ULocalPlayer* GetLocalPlayer(AActor* worldContextObject);

    UFUNCTION(BlueprintCallable)
    static APlayerController* GetLocalPlayerController(AActor* worldContextObject);

    UFUNCTION(BlueprintCallable)
    static APawn* GetLocalPlayerPawn(AActor* worldContextObject);

    // Empty for an unbound key; the current console's label for the gamepad buttons, shoulders, triggers and
    // thumbsticks; otherwise the key's display name.
    UFUNCTION(BlueprintCallable)
    static FText GetTextFromKey(FKey key);

    UFUNCTION(BlueprintCallable)
    static FHitResult MakeHitResult(AActor* actor, UPrimitiveComponent* component, FVector hitLocation,
                                    FVector hitNormal);

    // Appends the on-disk assets of the class (under its current and earlier names) and of its subclasses;
    // nothing for the script-class asset class. Loads nothing.
    static void GetAllAssetsOfClass(UClass* Class, TArray<FAssetData>& Assets);

    // Appends the script-class assets whose parent chain reaches BaseClass: first those with a parent in
    // memory, then their script descendants generation by generation (every script class without a base).
    static void GetAllBlueprintClassesDerivedFrom(UClass* BaseClass, TArray<FAssetData>& Assets);

    // The concrete classes, found from BaseClass's assets and script classes, that implement the interface;
    // loads the script classes it has to look into.
    static TArray<UClass*> GetAllClassesDerivedFrom(UClass* BaseClass, UClass* InterfaceClass);
};

// "/Folder/BP_X" -> "/Folder/BP_X.BP_X_C" (a path without a leading "/" gets one).
FString GetLoadableBlueprintClassPath(FString AssetPath);
// The class path of the script class "BP_" + Name in Folder (Name may hold a sub-folder; a name that already
// starts with "BP_" keeps it).
FString GetLoadableBlueprintClassPathInFolder(FString Folder, FString Name);
// The damage type Name in "/Game/Blueprints/Global/DamageTypes".
FString GetLoadableDamageTypeClassPath(FString DamageTypeName);
// The craft Name in "/Game/Blueprints/InGame/Actors/Entities/Player".
FString GetLoadablePlayerPawnClassPath(FString PlayerPawnName);
