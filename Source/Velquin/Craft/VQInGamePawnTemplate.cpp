/*
 * Gives a pawn its capsule body, team colour and freeze state. The team is not stored but looked
 * up from the controller's player state at each call, and OnTeamChanged writes that team's colour
 * into the materials gathered by AddMaterialsForTeamColors. Freezing is one replicated flag whose
 * notification does the work on server and clients alike.
 */
#include "Craft/VQInGamePawnTemplate.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "Foundation/VQNames.h"
#include "GameFramework/PawnMovementComponent.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "MatchFlow/VQGameState.h"
#include "MatchFlow/VQPlayerController.h"
#include "MatchFlow/VQPlayerState.h"
#include "MatchFlow/VQTeamState.h"
#include "UObject/CoreNet.h"

AVQInGamePawnTemplate::AVQInGamePawnTemplate()
{
    CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("Capsule"));
    CapsuleComponent->SetEnableGravity(true);
    // Freezing and GetCapsuleComponent work on the root component, not on the CapsuleComponent
    // field, so a subclass that replaces the root changes what they act on.
    RootComponent = CapsuleComponent;
    CapsuleComponent->SetCollisionProfileName(TEXT("PawnOverlapAll"));
    SetReplicates(true);
}

void AVQInGamePawnTemplate::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
    Super::GetLifetimeReplicatedProps(OutLifetimeProps);
    DOREPLIFETIME(AVQInGamePawnTemplate, IsUnmovableAndIndestructibleAndIgnoringInput);
}

void AVQInGamePawnTemplate::PostInitializeComponents()
{
    Super::PostInitializeComponents();
    OnTeamChanged();
}

void AVQInGamePawnTemplate::PossessedBy(AController* NewController)
{
    Super::PossessedBy(NewController);
    // Must follow Super, which sets the controller that the team lookup reads.
    OnTeamChanged();
}

int32 AVQInGamePawnTemplate::GetTeamNum() const
{
    return GetTeamNumOfController(GetController());
}

int32 AVQInGamePawnTemplate::GetTeamNumOfController(AController* Controller)
{
    const AVQPlayerController* PlayerController = Cast<AVQPlayerController>(Controller);
    const AVQPlayerState* State =
        PlayerController != nullptr ? Cast<AVQPlayerState>(PlayerController->PlayerState) : nullptr;
    return State != nullptr ? State->TeamNum : -1;
}

void AVQInGamePawnTemplate::StartInputTick_Implementation()
{
}

void AVQInGamePawnTemplate::EndInputTick_Implementation()
{
}

UCapsuleComponent* AVQInGamePawnTemplate::GetCapsuleComponent() const
{
    return Cast<UCapsuleComponent>(GetRootComponent());
}

AVQTeamState* AVQInGamePawnTemplate::GetTeamState() const
{
    const int32 Team = GetTeamNum();
    const AVQGameState* GameState = GetWorld() != nullptr ? GetWorld()->GetGameState<AVQGameState>() : nullptr;
    if (GameState == nullptr)
    {
        return nullptr;
    }
    if (Team == -1)
    {
        return GameState->GetNoTeamState();
    }
    // With two teams listed, 0 and 1 find a state while 2 gives null, which makes OnTeamChanged
    // leave the colours alone.
    return GameState->GetTeamStates().IsValidIndex(Team) ? GameState->GetTeamStates()[Team] : nullptr;
}

void AVQInGamePawnTemplate::OnTeamChanged()
{
    const AVQTeamState* TeamState = GetTeamState();
    if (TeamState == nullptr)
    {
        return;
    }
    for (UMaterialInstanceDynamic* Material : BodyMaterialInstances)
    {
        if (Material != nullptr)
        {
            Material->SetVectorParameterValue(TEXT("TeamColor"), TeamState->TeamColor);
        }
    }
}

void AVQInGamePawnTemplate::AddMaterialsForTeamColors(UPrimitiveComponent* Component)
{
    if (Component == nullptr || IsNetMode(NM_DedicatedServer))
    {
        return;
    }
    for (int32 Index = 0; Index < Component->GetNumMaterials(); ++Index)
    {
        // The new instance is not painted here; a later OnTeamChanged gives it the colour. A slot
        // without a material can add null, hence the test in OnTeamChanged.
        BodyMaterialInstances.Add(Component->CreateAndSetMaterialInstanceDynamic(Index));
    }
}

bool AVQInGamePawnTemplate::IsInGameModeSetToPlaying() const
{
    const AVQGameState* GameState = GetWorld() != nullptr ? GetWorld()->GetGameState<AVQGameState>() : nullptr;
    return GameState != nullptr && GameState->GetInGameState() == VQInGameState::Playing;
}

void AVQInGamePawnTemplate::SetIsUnmovableAndIndestructibleAndIgnoringInput(bool Value)
{
    IsUnmovableAndIndestructibleAndIgnoringInput = Value;
    if (HasAuthority())
    {
        // Unreal does not raise a C++ replication notification on the server that sets the value,
        // so the authority calls it by hand.
        OnRep_IsUnmovableAndIndestructibleAndIgnoringInput();
    }
}

void AVQInGamePawnTemplate::OnRep_IsUnmovableAndIndestructibleAndIgnoringInput()
{
    const bool bFrozen = IsUnmovableAndIndestructibleAndIgnoringInput;
    // Set before the root is checked, so damage is switched even for a pawn whose root is not a
    // primitive.
    bCanBeDamaged = !bFrozen;
    UPrimitiveComponent* Body = Cast<UPrimitiveComponent>(GetRootComponent());
    if (Body == nullptr)
    {
        return;
    }
    Body->SetEnableGravity(!bFrozen);
    if (!bFrozen)
    {
        // Unfreezing starts simulation even if the body was not simulating before the freeze.
        Body->SetSimulatePhysics(true);
        return;
    }
    if (UPawnMovementComponent* Movement = GetMovementComponent())
    {
        Movement->StopMovementImmediately();
    }
    // Covers pawns without a movement component, or with one that leaves the physics velocity
    // alone. Simulation is switched off last.
    Body->SetPhysicsLinearVelocity(FVector::ZeroVector);
    Body->SetPhysicsAngularVelocity(FVector::ZeroVector);
    Body->SetSimulatePhysics(false);
}
