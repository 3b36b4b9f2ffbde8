/*
 * Passes movement input between a movement component and the pawn that owns the component it
 * moves. The input itself is stored in the pawn, so calls on either object work on the same
 * vector. Without a pawn, added input is dropped and the vector getters return zero.
 */
#include "GameFramework/PawnMovementComponent.h"

#include "GameFramework/Pawn.h"

UPawnMovementComponent::UPawnMovementComponent() = default;

UPawnMovementComponent::UPawnMovementComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UPawnMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
    Super::SetUpdatedComponent(NewUpdatedComponent);
    // Found anew with each updated component; an owner that is not a pawn gives null.
    PawnOwner = NewUpdatedComponent != nullptr ? Cast<APawn>(NewUpdatedComponent->GetOwner()) : nullptr;
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
    if (PawnOwner != nullptr)
    {
        PawnOwner->Internal_AddMovementInput(WorldVector, bForce);
    }
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
    return PawnOwner != nullptr ? PawnOwner->Internal_GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::GetLastInputVector() const
{
    return PawnOwner != nullptr ? PawnOwner->Internal_GetLastMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
    return PawnOwner != nullptr ? PawnOwner->Internal_ConsumeMovementInputVector() : FVector::ZeroVector;
}

bool UPawnMovementComponent::IsMoveInputIgnored() const
{
    return UpdatedComponent == nullptr || PawnOwner == nullptr || PawnOwner->IsMoveInputIgnored();
}
