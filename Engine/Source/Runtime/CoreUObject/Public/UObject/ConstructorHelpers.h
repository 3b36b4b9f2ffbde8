#pragma once

// Finding assets and classes by path in constructors.

#include "CoreTypes.h"
#include "Containers/String.h"
#include "Templates/SubclassOf.h"
#include "UObject/UObjectGlobals.h"

struct ConstructorHelpers
{
    // Keeps the text between the first and the last apostrophe when there are two ("Class'/Game/A.A'" gives
    // "/Game/A.A"); otherwise leaves the text.
    static void StripObjectClass(FString& PathName, bool bAssertOnBadPath = false);

    template <class T>
    struct FObjectFinder
    {
        T* Object = nullptr;

        explicit FObjectFinder(const TCHAR* ObjectToFind)
        {
            FString PathName(ObjectToFind);
            StripObjectClass(PathName, true);
            Object = LoadObject<T>(nullptr, *PathName);
        }
        bool Succeeded() const { return Object != nullptr; }
    };

    // A content class by the path of its asset ("/Game/Path/BP_X" stands for "/Game/Path/BP_X.BP_X_C").
    template <class T>
    struct FClassFinder
    {
        TSubclassOf<T> Class;

        explicit FClassFinder(const TCHAR* ClassToFind)
        {
            FString PathName(ClassToFind);
            StripObjectClass(PathName, true);
            Class = FindOrLoadClass(PathName, T::StaticClass());
        }
        bool Succeeded() const { return *Class != nullptr; }
    };

    static UClass* FindOrLoadClass(FString& PathName, UClass* BaseClass);
};
