#pragma once

// A map collection: maps played in order, with texts and a picture for the menus and the collection suggested
// after it. Concrete collections are content classes whose defaults fill the members; their default objects
// are the collections.

#include "CoreMinimal.h"
#include "Maps/VQMapInfo.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "VQMapCollection.generated.h"

class UTexture2D;

UCLASS(Blueprintable)
class UVQMapCollection : public UObject
{
    GENERATED_BODY()

    // The game instance picks the maps of the collection it plays by index.
    friend class UVQGameInstance_StateManaging;

public:
    UFUNCTION(BlueprintPure)
    FText GetCompletedText() const { return CompletedText; }

    UFUNCTION(BlueprintCallable)
    int32 GetIndexOfFirstMapThatIsInitiallyAccessible() { return IndexOfFirstMapThatIsInitiallyAccessible; }

    // The index of the first equal map info (file without regard to case, same dynamic flag); -1 for none.
    UFUNCTION(BlueprintPure)
    int32 GetIndexOfMapInfo(const FVQMapInfo& mapInfo) const;

    UFUNCTION(BlueprintCallable)
    FName GetMapCollectionName() { return MapCollectionName; }

    UFUNCTION(BlueprintPure)
    TArray<FVQMapInfo> GetMapInfos() const { return MapInfos; }

    UFUNCTION(BlueprintPure)
    UTexture2D* GetPicture() const { return Picture; }

    UFUNCTION(BlueprintPure)
    TSubclassOf<UVQMapCollection> GetSuggestedNextMapCollectionClass() const
    {
        return SuggestedNextMapCollectionClass;
    }

protected:
    // The collection's identity: the key of its progress entry.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FName MapCollectionName;

    // The maps in play order; a map's position is its map index.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    TArray<FVQMapInfo> MapInfos;

    // The first map open before any progress: the stored progress never reads below it.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    int32 IndexOfFirstMapThatIsInitiallyAccessible = 0;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FText Title;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FText Description;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    UTexture2D* Picture = nullptr;

    // Shown when the collection's last map is won.
    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    FText CompletedText;

    UPROPERTY(EditDefaultsOnly, BlueprintReadOnly)
    TSubclassOf<UVQMapCollection> SuggestedNextMapCollectionClass;
};
