#pragma once

// A parameter block of a function in storage of its own, built and destroyed with the holder.

#include "CoreTypes.h"
#include "UObject/Class.h"

#include <new>

class FParmsBlock
{
public:
    explicit FParmsBlock(const UFunction* InFunction)
        : Function(InFunction)
        , Storage(::operator new(static_cast<SIZE_T>(InFunction->GetParmsOps()->Size),
                                 std::align_val_t(static_cast<SIZE_T>(InFunction->GetMinAlignment()))))
    {
        Function->InitializeParms(Storage);
    }
    ~FParmsBlock()
    {
        Function->DestroyParms(Storage);
        ::operator delete(Storage, std::align_val_t(static_cast<SIZE_T>(Function->GetMinAlignment())));
    }
    FParmsBlock(const FParmsBlock&) = delete;
    FParmsBlock& operator=(const FParmsBlock&) = delete;

    void* Get() const { return Storage; }

private:
    const UFunction* Function;
    void* Storage;
};
