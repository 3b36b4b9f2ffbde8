/*
 * Walks a world's actors of one class over a list taken at construction: actors spawned later are
 * not visited, and SkipGone passes those destroyed since, so a loop body may spawn and destroy.
 */
#include "EngineUtils.h"

FActorIteratorBase::FActorIteratorBase(const UWorld* World, UClass* Class)
{
    if (World == nullptr || Class == nullptr)
    {
        return;
    }
    for (const ULevel* Level : World->GetLevels())
    {
        for (AActor* Actor : Level->Actors)
        {
            if (Actor != nullptr && Actor->IsA(Class) && !Actor->IsPendingKillPending())
            {
                Actors.Add(Actor);
            }
        }
    }
    SkipGone();
}

void FActorIteratorBase::Advance()
{
    ++Index;
    SkipGone();
}

void FActorIteratorBase::SkipGone()
{
    while (Index < Actors.Num() && (Actors[Index].Get() == nullptr || Actors[Index].Get()->IsPendingKillPending()))
    {
        ++Index;
    }
}
