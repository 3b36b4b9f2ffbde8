#include "LevelObjects/VQFuelPlatformTemplate.h"

#include "Craft/VQLandablePawnTemplate.h"
#include "Foundation/VQNames.h"
#include "MatchFlow/VQInGameMode.h"

void AVQFuelPlatformTemplate::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    if (!HasAuthority())
    {
        return;
    }
    const AVQInGameMode* Mode = GetInGameMode();
    if (Mode == nullptr || Mode->GetInGameState() != VQInGameState::Playing)
    {
        return;
    }
    // A copy: an OnFuelAdded handler may end a landing or destroy a craft. A craft that left the list during
    // the walk gets nothing more.
    const TArray<AVQLandablePawnTemplate*> Pawns = LandedPawns;
    for (AVQLandablePawnTemplate* Pawn : Pawns)
    {
        AVQFuelUsingPawnTemplate* Craft = Cast<AVQFuelUsingPawnTemplate>(Pawn);
        if (!IsValid(Craft) || !IsPawnLanded(Pawn))
        {
            continue;
        }
        const float Room = Craft->GetMaxFuel() - Craft->GetRemainingFuel();
        const float Amount = FMath::Min(DeltaSeconds * FuelAddedPerSecond, Room);
        // The craft's own add, capped at its tank.
        Craft->AddFuel(Amount);
        OnFuelAdded(Amount, Craft);
    }
}

void AVQFuelPlatformTemplate::OnFuelAdded_Implementation(float, AVQFuelUsingPawnTemplate*)
{
}
