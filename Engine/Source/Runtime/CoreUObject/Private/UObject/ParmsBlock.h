#pragma once

// A parameter block of a function in storage of its own, built and destroyed with the holder.

#include "AlignedBuffer.h"
#include "CoreTypes.h"
#include "UObject/Class.h"

class FParmsBlock
{
public:
    explicit FParmsBlock(const UFunction* InFunction)
        : Function(InFunction)
        , Buffer(static_cast<SIZE_T>(InFunction->GetParmsOps()->Size),
                 static_cast<SIZE_T>(InFunction->GetMinAlignment()))
    {
        Function->InitializeParms(Buffer.Get());
    }
    ~FParmsBlock() { Function->DestroyParms(Buffer.Get()); }
    FParmsBlock(const FParmsBlock&) = delete;
    FParmsBlock& operator=(const FParmsBlock&) = delete;

    void* Get() const { return Buffer.Get(); }

private:
    const UFunction* Function;
    FAlignedBuffer Buffer;
};
