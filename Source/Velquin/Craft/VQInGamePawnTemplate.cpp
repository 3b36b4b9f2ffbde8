#include "Craft/VQInGamePawnTemplate.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/PawnMovementComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"
#include "MatchFlow/VQTeamState.h"
#include "UObject/CoreNet.h"

void AVQInGamePawnTemplate::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQInGamePawnTemplate, IsUnmovableAndIndestructibleAndIgnoringInput);
}

int32 AVQInGamePawnTemplate::GetTeamNum() const
{
    const AVQPlayerController* PlayerController = Cast<AVQPlayerController>(GetController());
    const AVQPlayerState* State =
        PlayerController != nullptr ? Cast<AVQPlayerState>(PlayerController->PlayerState) : nullptr;
    return State != nullptr ? State->TeamNum : -1;
}

void AVQInGamePawnTemplate::OnTeamChanged()
{
    const AVQGameState* GameState = GetWorld() != nullptr ? GetWorld()->GetGameState<AVQGameState>() : nullptr;
    if (GameState == nullptr)
    {
        return;
    }
    const int32 Team = GetTeamNum();
    const AVQTeamState* TeamState = Team == -1 ? GameState->GetNoTeamState()
                                    : GameState->GetTeamStates().IsValidIndex(Team) ? GameState->GetTeamStates()[Team]
                                                                                    : nullptr;
    if (TeamState == nullptr)
    {
        return;
    }
    TArray<UPrimitiveComponent*> Primitives;
    GetComponents<UPrimitiveComponent>(Primitives);
    for (UPrimitiveComponent* Primitive : Primitives)
    {
        for (int32 Index = 0; Index < Primitive->GetNumMaterials(); ++Index)
        {
            if (UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(Primitive->GetMaterial(Index)))
            {
                Material->SetVectorParameterValue(TEXT("TeamColor"), TeamState->TeamColor);
            }
        }
    }
}

void AVQInGamePawnTemplate::OnRep_IsUnmovableAndIndestructibleAndIgnoringInput()
{
    const bool bFrozen = IsUnmovableAndIndestructibleAndIgnoringInput;
    bCanBeDamaged = !bFrozen;
    UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent());
    if (Body != nullptr)
    {
        Body->SetEnableGravity(!bFrozen);
    }
    if (bFrozen)
    {
        if (UPawnMovementComponent* Movement = GetMovementComponent())
        {
            Movement->StopMovementImmediately();
        }
        if (Body != nullptr)
        {
            Body->SetPhysicsLinearVelocity(FVector::ZeroVector);
            Body->SetPhysicsAngularVelocity(FVector::ZeroVector);
        }
    }
    if (Body != nullptr)
    {
        Body->SetSimulatePhysics(!bFrozen);
    }
}
