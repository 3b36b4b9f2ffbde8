#pragma once

// The named collision profiles: each sets a primitive's collision-enabled mode, object type and responses in
// one go. The engine's own profiles are built in; the game's come from its collision configuration.

#include "CoreMinimal.h"
#include "Engine/CollisionTypes.h"
#include "UObject/Object.h"
#include "CollisionProfile.generated.h"

USTRUCT(BlueprintType)
struct FCollisionResponseTemplate
{
    GENERATED_BODY()

    UPROPERTY(EditAnywhere)
    FName Name;

    UPROPERTY(EditAnywhere)
    TEnumAsByte<ECollisionEnabled::Type> CollisionEnabled = ECollisionEnabled::NoCollision;

    UPROPERTY(EditAnywhere)
    TEnumAsByte<ECollisionChannel> ObjectType = ECC_WorldStatic;

    UPROPERTY(EditAnywhere)
    FCollisionResponseContainer ResponseToChannels;
};

UCLASS()
class UCollisionProfile : public UObject
{
    GENERATED_BODY()

public:
    // The name a primitive's profile takes once its settings no longer match a named profile.
    static const FName CustomCollisionProfileName;
    static const FName NoCollision_ProfileName;
    static const FName BlockAll_ProfileName;
    static const FName BlockAllDynamic_ProfileName;
    static const FName OverlapAll_ProfileName;
    static const FName OverlapAllDynamic_ProfileName;
    static const FName PawnOverlapAll_ProfileName;
    static const FName Pawn_ProfileName;
    static const FName PhysicsActor_ProfileName;

    UCollisionProfile();

    // The profiles of the running game: the class default object, holding the built-in profiles first.
    static UCollisionProfile* Get();

    // The profile of that name (names compare ignoring case), or null.
    const FCollisionResponseTemplate* FindProfile(FName ProfileName) const;

    // Adds a profile, or replaces the one of the same name.
    void AddProfile(const FCollisionResponseTemplate& Profile);

    const TArray<FCollisionResponseTemplate>& GetProfiles() const { return Profiles; }

private:
    UPROPERTY()
    TArray<FCollisionResponseTemplate> Profiles;
};
