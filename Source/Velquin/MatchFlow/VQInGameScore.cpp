/*
 * Finds a score's parts by name and adds up their points, passing over null entries.
 */
#include "MatchFlow/VQInGameScore.h"

#include "MatchFlow/VQInGameScorePart.h"

UVQInGameScorePart* UVQInGameScore::GetScorePart(FName partName) const
{
    for (UVQInGameScorePart* Part : ScoreParts)
    {
        if (Part != nullptr && Part->GetPartName() == partName)
        {
            return Part;
        }
    }
    return nullptr;
}

int32 UVQInGameScore::GetTotalScore() const
{
    // Unsigned arithmetic wraps without overflowing.
    uint32 Total = 0;
    for (const UVQInGameScorePart* Part : ScoreParts)
    {
        if (Part != nullptr)
        {
            // Negative points still subtract: -5 becomes 4294967291, and adding it to 20 wraps to
            // 15.
            Total += static_cast<uint32>(Part->GetPartScore());
        }
    }
    return static_cast<int32>(Total);
}
