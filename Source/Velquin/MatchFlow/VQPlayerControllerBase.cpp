/*
 * Moves the audio listener onto the pawn passed to Possess, with no offset; a null pawn leaves the
 * listener where it was.
 */
#include "MatchFlow/VQPlayerControllerBase.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"

void AVQPlayerControllerBase::Possess(APawn* PawnToPossess)
{
    Super::Possess(PawnToPossess);
    if (PawnToPossess != nullptr)
    {
        SetAudioListenerOverride(PawnToPossess->GetRootComponent(), FVector::ZeroVector, FRotator::ZeroRotator);
    }
}

UWorld* AVQPlayerControllerBase::GetWorldFromBlueprint() const
{
    return GetWorld();
}
