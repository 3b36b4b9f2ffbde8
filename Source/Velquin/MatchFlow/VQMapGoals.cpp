/*
 * Turns on replication for the actor holding a map's time limit.
 */
#include "MatchFlow/VQMapGoals.h"

AVQMapGoals::AVQMapGoals()
{
    SetReplicates(true);
}
