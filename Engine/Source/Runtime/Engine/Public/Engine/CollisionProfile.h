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

    // Reads the game's channels and profiles from the [/Script/Engine.CollisionProfile] section of the config
    // file, in the engine's form:
    //   +DefaultChannelResponses=(Channel=ECC_GameTraceChannel1,Name="Shot",DefaultResponse=ECR_Block)
    //   +Profiles=(Name="P",CollisionEnabled=QueryAndPhysics,ObjectTypeName="PhysicsBody",
    //              CustomResponses=((Channel="Pawn",Response=ECR_Ignore)))
    // A profile's responses start from every channel's default response (Block for the engine's channels),
    // then take its custom ones. Entries that cannot be read are skipped (a warning is logged).
    void LoadProfileConfig(const FString& ConfigFilename);

    // The channel of that name ("Pawn", "WorldDynamic", a game channel's configured name, or its enum name
    // "ECC_Pawn"); false when none has it.
    bool FindChannelByName(FName ChannelName, ECollisionChannel& OutChannel) const;
    // The channel's name (its configured one for game channels).
    FName GetChannelName(ECollisionChannel Channel) const;

private:
    UPROPERTY()
    TArray<FCollisionResponseTemplate> Profiles;

    // Names and default responses of the game's channels, from config.
    TMap<FName, TEnumAsByte<ECollisionChannel>> ConfiguredChannelNames;
    FCollisionResponseContainer DefaultResponses;
};
