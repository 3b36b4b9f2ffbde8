#pragma once

// Algorithms the containers share.

namespace ContainerHelpers
{
// A new container of the elements of Source that Predicate accepts, added in Source's iteration order.
template <typename ContainerType, typename PredicateType>
[[nodiscard]] ContainerType CopyAccepted(const ContainerType& Source, const PredicateType& Predicate)
{
    ContainerType Result;
    for (const auto& Element : Source)
    {
        if (Predicate(Element))
        {
            Result.Add(Element);
        }
    }
    return Result;
}
}
