#pragma once

// A value of a property's type in storage of its own: default-constructed, destroyed with the holder.

#include "AlignedBuffer.h"
#include "CoreTypes.h"
#include "UObject/UnrealType.h"

class FTemporaryValue
{
public:
    explicit FTemporaryValue(const UProperty* InProperty)
        : Property(InProperty)
        , Buffer(static_cast<SIZE_T>(InProperty->ElementSize),
                 static_cast<SIZE_T>(InProperty->GetValueOps()->Alignment))
    {
        Property->InitializeValue(Buffer.Get());
    }
    ~FTemporaryValue() { Property->DestroyValue(Buffer.Get()); }
    FTemporaryValue(const FTemporaryValue&) = delete;
    FTemporaryValue& operator=(const FTemporaryValue&) = delete;

    void* Get() const { return Buffer.Get(); }

private:
    const UProperty* Property;
    FAlignedBuffer Buffer;
};
