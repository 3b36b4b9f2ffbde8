#pragma once

// Identifies one delegate binding, so that it can be removed later from a multicast delegate or the ticker.
// A default-constructed handle is "none" and matches no binding.

#include "CoreTypes.h"

#include <atomic>

class FDelegateHandle
{
public:
    enum EGenerateNewHandleType
    {
        GenerateNewHandle
    };

    FDelegateHandle() = default;

    // A handle with an id never handed out before.
    explicit FDelegateHandle(EGenerateNewHandleType)
        : Id(GenerateNewId())
    {
    }

    bool IsValid() const
    {
        return Id != 0;
    }

    void Reset()
    {
        Id = 0;
    }

    bool operator==(const FDelegateHandle& Other) const = default;

    friend uint32 GetTypeHash(const FDelegateHandle& Handle)
    {
        return static_cast<uint32>(Handle.Id ^ (Handle.Id >> 32));
    }

private:
    static uint64 GenerateNewId()
    {
        static std::atomic<uint64> NextId{1};
        return NextId.fetch_add(1, std::memory_order_relaxed);
    }

    uint64 Id = 0;
};
