/*
 * Returns the object system to its state after type registration, so that one test's objects do
 * not reach the next. It must run outside object construction and garbage collection.
 */
#include "Misc/AssertionMacros.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectInternal.h"
#include "UObjectRegistry.h"

namespace UObjectTesting
{
void ResetForTesting()
{
    FUObjectRegistry& Registry = FUObjectRegistry::Get();
    check(Registry.GetTopInitializer() == nullptr && !IsGarbageCollecting());
    UObjectInternal::EnsureCompiledInTypesBuilt();

    TArray<UObject*> Objects;
    Registry.GetAllObjects(Objects);
    TArray<UObject*> MadeAfterRegistration;
    for (UObject* Object : Objects)
    {
        // Class default objects lack RF_MarkAsNative, so they are destroyed with the rest.
        if (!Object->HasAnyFlags(RF_MarkAsNative))
        {
            MadeAfterRegistration.Add(Object);
        }
        else if (Object->IsA(UClass::StaticClass()))
        {
            UClass* Class = static_cast<UClass*>(Object);
            // Dropped before the objects are destroyed, so no native class keeps a pointer to a
            // dead default object.
            FUObjectRegistry::ForgetClassDefaultObject(Class);
            Class->ClassUnique = 0;
        }
    }
    UObjectInternal::DestroyObjects(MadeAfterRegistration);
    UObjectInternal::ResetPackageLoaders();
    UObjectInternal::ResetClassRedirects();
}
}
