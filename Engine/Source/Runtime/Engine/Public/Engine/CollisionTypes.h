#pragma once

// The collision vocabulary shared by every primitive: channels (what an object is), responses (how it treats
// each channel) and the collision-enabled mode (queries, physics, both or neither).

#include "CoreMinimal.h"
#include "Templates/EnumAsByte.h"
#include "CollisionTypes.generated.h"

// The object type of a primitive and the channel a query runs on. The trace channels and the game channels are
// named by the collision configuration.
UENUM(BlueprintType)
enum ECollisionChannel
{
    ECC_WorldStatic,
    ECC_WorldDynamic,
    ECC_Pawn,
    ECC_Visibility,
    ECC_Camera,
    ECC_PhysicsBody,
    ECC_Vehicle,
    ECC_Destructible,
    ECC_EngineTraceChannel1,
    ECC_EngineTraceChannel2,
    ECC_EngineTraceChannel3,
    ECC_EngineTraceChannel4,
    ECC_EngineTraceChannel5,
    ECC_EngineTraceChannel6,
    ECC_GameTraceChannel1,
    ECC_GameTraceChannel2,
    ECC_GameTraceChannel3,
    ECC_GameTraceChannel4,
    ECC_GameTraceChannel5,
    ECC_GameTraceChannel6,
    ECC_GameTraceChannel7,
    ECC_GameTraceChannel8,
    ECC_GameTraceChannel9,
    ECC_GameTraceChannel10,
    ECC_GameTraceChannel11,
    ECC_GameTraceChannel12,
    ECC_GameTraceChannel13,
    ECC_GameTraceChannel14,
    ECC_GameTraceChannel15,
    ECC_GameTraceChannel16,
    ECC_GameTraceChannel17,
    ECC_GameTraceChannel18,
    ECC_MAX,
};

UENUM(BlueprintType)
enum ECollisionResponse
{
    ECR_Ignore,
    ECR_Overlap,
    ECR_Block,
    ECR_MAX,
};

UENUM(BlueprintType)
namespace ECollisionEnabled
{
enum Type
{
    NoCollision,
    QueryOnly,
    PhysicsOnly,
    QueryAndPhysics,
};
}

// One response for each of the 32 channels.
USTRUCT(BlueprintType)
struct FCollisionResponseContainer
{
    GENERATED_BODY()

    static constexpr int32 NumChannels = ECC_MAX;

    // Every channel blocks, as a new container does in the engine.
    FCollisionResponseContainer();
    explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse);

    // Answers whether the response changed. A channel outside the range is ignored.
    bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
    // Answers whether any response changed.
    bool SetAllChannels(ECollisionResponse NewResponse);
    // Every channel whose response is OldResponse gets NewResponse; answers whether any changed.
    bool ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);

    // ECR_Ignore for a channel outside the range.
    ECollisionResponse GetResponse(ECollisionChannel Channel) const;

    // For each channel the weaker of the two responses (Ignore < Overlap < Block).
    static FCollisionResponseContainer CreateMinContainer(const FCollisionResponseContainer& A,
                                                          const FCollisionResponseContainer& B);

    bool operator==(const FCollisionResponseContainer& Other) const;
    bool operator!=(const FCollisionResponseContainer& Other) const { return !(*this == Other); }

    UPROPERTY(EditAnywhere)
    TEnumAsByte<ECollisionResponse> EnumArray[NumChannels];
};
