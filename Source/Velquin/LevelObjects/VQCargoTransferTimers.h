#pragma once

// The per-craft timers of a cargo platform: seconds until each landed cargo craft's next unit. Only the server
// keeps them. Crafts are held weakly; a craft that is gone is dropped, never served.

#include "CoreMinimal.h"
#include "Craft/VQCargoTransportingPawnTemplate.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AActor;
class AVQLandablePawnTemplate;

class FVQCargoTransferTimers
{
public:
    // Seconds between two units; a speed that is not above 0 moves nothing (an endless interval).
    static float GetInterval(float CargoTransferSpeed);

    // Whether the platform moves cargo this tick: on the server only and, under an in-game mode, only while
    // the match is "Playing".
    static bool CanTransfer(const AActor& Platform);

    // On the server, a landed cargo craft gets a fresh interval, replacing a running one.
    void OnPawnLanded(const AActor& Platform, AVQLandablePawnTemplate* Pawn, float CargoTransferSpeed);
    // On the server, the craft's timer ends; the elapsed part of its interval is lost.
    void OnPawnLiftedOff(const AActor& Platform, AVQLandablePawnTemplate* Pawn);

    // Runs every timer down by DeltaSeconds in the order of landing; for each that is due, asks Transfer (a
    // callable taking the craft and answering whether one unit moved) and starts a fresh interval, the
    // overshoot dropped, when it did. A timer whose unit could not move keeps falling and is asked again next
    // tick. Transfer may land, lift off or destroy crafts: the walk goes over a copy of the crafts and serves
    // only those still timed and alive.
    template <typename TransferType>
    void Tick(float DeltaSeconds, float CargoTransferSpeed, TransferType&& Transfer)
    {
        TArray<TWeakObjectPtr<AVQCargoTransportingPawnTemplate>> Crafts;
        Timers.GetKeys(Crafts);
        for (const TWeakObjectPtr<AVQCargoTransportingPawnTemplate>& Craft : Crafts)
        {
            float* Remaining = Timers.Find(Craft);
            if (Remaining == nullptr)
            {
                continue;
            }
            AVQCargoTransportingPawnTemplate* Pawn = Craft.Get();
            if (Pawn == nullptr)
            {
                Timers.Remove(Craft);
                continue;
            }
            *Remaining -= DeltaSeconds;
            if (*Remaining <= 0.0f && Transfer(*Pawn))
            {
                // Looked up again: Transfer may have changed the map.
                if (float* Restarted = Timers.Find(Craft))
                {
                    *Restarted = GetInterval(CargoTransferSpeed);
                }
            }
        }
    }

    // The crafts that have a timer.
    int32 Num() const { return Timers.Num(); }

private:
    TMap<TWeakObjectPtr<AVQCargoTransportingPawnTemplate>, float> Timers;
};
