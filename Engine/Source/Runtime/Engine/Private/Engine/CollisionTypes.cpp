/*
 * Stores one collision response for each channel and combines or compares such sets. The setters
 * answer whether anything really changed, so that a caller can skip follow-up work when nothing
 * did. Access to a single channel is range-checked, while the loops over the whole array need no
 * check.
 */
#include "Engine/CollisionTypes.h"

namespace
{
bool IsValidChannel(ECollisionChannel Channel)
{
    return static_cast<int32>(Channel) >= 0 && static_cast<int32>(Channel) < FCollisionResponseContainer::NumChannels;
}
}

FCollisionResponseContainer::FCollisionResponseContainer()
    : FCollisionResponseContainer(ECR_Block)
{
}

FCollisionResponseContainer::FCollisionResponseContainer(ECollisionResponse DefaultResponse)
{
    SetAllChannels(DefaultResponse);
}

// False means either that the channel is out of range or that it already had this response; the
// two cases are not told apart.
bool FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    if (!IsValidChannel(Channel) || EnumArray[Channel] == NewResponse)
    {
        return false;
    }
    EnumArray[Channel] = NewResponse;
    return true;
}

bool FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
    bool bChanged = false;
    for (TEnumAsByte<ECollisionResponse>& Response : EnumArray)
    {
        // The comparison has to come before the assignment, or no change would ever be seen.
        bChanged |= Response != NewResponse;
        Response = NewResponse;
    }
    return bChanged;
}

bool FCollisionResponseContainer::ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
    bool bChanged = false;
    for (TEnumAsByte<ECollisionResponse>& Response : EnumArray)
    {
        // Replacing a response by itself must not count as a change, hence the second test.
        if (Response == OldResponse && OldResponse != NewResponse)
        {
            Response = NewResponse;
            bChanged = true;
        }
    }
    return bChanged;
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
    return IsValidChannel(Channel) ? EnumArray[Channel].GetValue() : ECR_Ignore;
}

FCollisionResponseContainer FCollisionResponseContainer::CreateMinContainer(const FCollisionResponseContainer& A,
                                                                            const FCollisionResponseContainer& B)
{
    FCollisionResponseContainer Result;
    for (int32 Channel = 0; Channel < NumChannels; ++Channel)
    {
        // The smaller enum value is the weaker response, so Overlap against Block gives Overlap.
        // The result depends on the numeric order of ECollisionResponse.
        Result.EnumArray[Channel] = A.EnumArray[Channel].GetIntValue() < B.EnumArray[Channel].GetIntValue()
            ? A.EnumArray[Channel]
            : B.EnumArray[Channel];
    }
    return Result;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
    for (int32 Channel = 0; Channel < NumChannels; ++Channel)
    {
        if (EnumArray[Channel] != Other.EnumArray[Channel])
        {
            return false;
        }
    }
    return true;
}
