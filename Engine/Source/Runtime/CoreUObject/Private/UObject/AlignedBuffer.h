#pragma once

// Raw storage of a given size and alignment, freed with the holder.

#include "CoreTypes.h"

#include <new>

class FAlignedBuffer
{
public:
    FAlignedBuffer(SIZE_T Size, SIZE_T InAlignment)
        : Alignment(InAlignment)
        , Storage(::operator new(Size, std::align_val_t(InAlignment)))
    {
    }
    ~FAlignedBuffer() { ::operator delete(Storage, std::align_val_t(Alignment)); }
    FAlignedBuffer(const FAlignedBuffer&) = delete;
    FAlignedBuffer& operator=(const FAlignedBuffer&) = delete;

    void* Get() const { return Storage; }

private:
    SIZE_T Alignment;
    void* Storage;
};
