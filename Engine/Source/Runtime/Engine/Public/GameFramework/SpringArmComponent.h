#pragma once

// An arm that holds its children (a camera, a bar) at a distance behind its origin: the arm points back along
// the component's forward axis for TargetArmLength, and its end, the socket "SpringEndpoint", is where the
// children attached to that socket sit, looking along the arm's rotation.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/CollisionTypes.h"
#include "SpringArmComponent.generated.h"

UCLASS(BlueprintType)
class USpringArmComponent : public USceneComponent
{
    GENERATED_BODY()

public:
    // The name of the socket at the end of the arm.
    static const FName SocketName;

    USpringArmComponent();
    explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer);

    // The rotation of the arm: the component's world rotation, except that each axis not inherited takes the
    // relative rotation's value (unless the rotation is absolute).
    FRotator GetTargetRotation() const;

    // The end of the arm relative to the component: back from the origin (plus TargetOffset, in world axes)
    // along the arm's rotation by TargetArmLength, then SocketOffset in the arm's axes.
    FTransform GetEndpointRelativeTransform() const;

    FTransform GetSocketTransform(FName InSocketName,
                                  ERelativeTransformSpace TransformSpace = RTS_World) const override;
    bool DoesSocketExist(FName InSocketName) const override;
    bool HasAnySockets() const override;
    void GetAllSocketNames(TArray<FName>& OutSocketNames) const override;

    // Moves the children on the endpoint to where the arm now ends (after its settings changed).
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float TargetArmLength = 300.0f;

    // Offset of the endpoint in the arm's axes.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector SocketOffset = FVector::ZeroVector;

    // Offset of the arm's origin in world axes.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector TargetOffset = FVector::ZeroVector;

    // Shortening the arm where it would pass through geometry needs the physics layer's sweeps; until then the
    // arm keeps its full length. The settings are kept for it.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bDoCollisionTest : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float ProbeSize = 12.0f;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TEnumAsByte<ECollisionChannel> ProbeChannel = ECC_Camera;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bInheritPitch : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bInheritYaw : 1;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    uint8 bInheritRoll : 1;

protected:
    void OnRegister() override;
};
