/*
 * Sorts the caller's array in place through raw pointers to its contiguous storage.
 */
#include "Foundation/VQBlueprintSortHelper.h"

#include "GameFramework/Pawn.h"

#include <algorithm>

void UVQBlueprintSortHelper::SortPawnArrayByDistance(TArray<APawn*>& pawns, FVector location, bool useStableSort)
{
    const auto DistanceSquared = [&location](const APawn* Pawn) {
        return FVector::DistSquared(location, Pawn != nullptr ? Pawn->GetActorLocation() : FVector::ZeroVector);
    };
    // The comparator receives the pointers themselves, so null entries reach DistanceSquared and
    // are handled there. The comparison must stay strict, as both sorts require: pawns at equal
    // distances compare false both ways.
    const auto IsNearer = [&DistanceSquared](const APawn* A, const APawn* B) {
        return DistanceSquared(A) < DistanceSquared(B);
    };
    APawn** Begin = pawns.GetData();
    APawn** End = Begin + pawns.Num();
    if (useStableSort)
    {
        std::stable_sort(Begin, End, IsNearer);
    }
    else
    {
        std::sort(Begin, End, IsNearer);
    }
}
