/*
 * Keeps a curve as keys over time and reads values between them along straight lines. AddKey keeps
 * the keys sorted with no time twice, and GetFloatValue relies on that order.
 */
#include "Curves/CurveFloat.h"

UCurveFloat::UCurveFloat() = default;

UCurveFloat::UCurveFloat(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void UCurveFloat::AddKey(float Time, float Value)
{
    int32 Index = 0;
    while (Index < Keys.Num() && Keys[Index].Time < Time)
    {
        ++Index;
    }
    if (Index < Keys.Num() && Keys[Index].Time == Time)
    {
        Keys[Index].Value = Value;
        return;
    }
    FCurveFloatKey Key;
    Key.Time = Time;
    Key.Value = Value;
    Keys.Insert(Key, Index);
}

float UCurveFloat::GetFloatValue(float InTime) const
{
    if (Keys.Num() == 0)
    {
        return 0.0f;
    }
    if (InTime <= Keys[0].Time)
    {
        return Keys[0].Value;
    }
    for (int32 Index = 1; Index < Keys.Num(); ++Index)
    {
        const FCurveFloatKey& Before = Keys[Index - 1];
        const FCurveFloatKey& After = Keys[Index];
        if (InTime <= After.Time)
        {
            // The divisor is above zero, as InTime lies past Before and not past After. Keys (1,
            // 10) and (3, 20) read at 1.5 give Alpha 0.25 and the value 12.5.
            const float Alpha = (InTime - Before.Time) / (After.Time - Before.Time);
            return Before.Value + (After.Value - Before.Value) * Alpha;
        }
    }
    return Keys.Last().Value;
}
