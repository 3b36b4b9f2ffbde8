#include "Blueprints/InGame/Actors/LevelObjects/Walls/BP_ProceduralWall_Ridge.h"

void ABP_ProceduralWall_Ridge_C::OnConstruction(const FTransform& Transform)
{
    const int32 Steps = FMath::Max(SegmentCount, 1);
    for (int32 Step = 0; Step <= Steps; ++Step)
    {
        const float Along = static_cast<float>(Step) / static_cast<float>(Steps);
        // Every other segment is a peak: a jagged top between the two heights.
        const float Height = Step % 2 == 1 ? PeakHeight : BaseHeight;
        AddSegmentToSection(0, (Along - 0.5f) * Length, 0.0f, Height);
    }
    Super::OnConstruction(Transform);
}
