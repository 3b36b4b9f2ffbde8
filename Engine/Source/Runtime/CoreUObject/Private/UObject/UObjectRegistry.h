#pragma once

// The global object array (slots with serial numbers, for weak pointers), the lookups by name and by outer, and
// the stack of object initializers of the constructors that run.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Misc/Name.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

#include <type_traits>

class FUObjectRegistry
{
public:
    // Lives for the whole process (objects that are never collected stay reachable from it).
    static FUObjectRegistry& Get();

    // ---- Slots ----

    void AddObject(UObjectBase* Object);
    void RemoveObject(UObjectBase* Object);
    int32 GetNumSlots() const { return Slots.Num(); }
    // The object in the slot if the serial number matches, else null.
    UObject* GetObject(int32 Index, int32 SerialNumber) const;
    int32 GetSerialNumber(int32 Index) const;
    // Every live object, in slot order.
    void GetAllObjects(TArray<UObject*>& OutObjects) const;

    // ---- Names and outers ----

    UObject* FindChild(const UObject* Outer, FName Name) const;
    void GetChildren(const UObject* Outer, TArray<UObject*>& OutChildren) const;
    void GetObjectsNamed(FName Name, TArray<UObject*>& OutObjects) const;
    void Rename(UObjectBase* Object, FName NewName, UObject* NewOuter);

    // ---- Construction ----

    void PushInitializer(FObjectInitializer& Initializer);
    void PopInitializer(FObjectInitializer& Initializer);
    FObjectInitializer* GetTopInitializer() const;
    // Called by UObject's constructors.
    static void SetInitializerObject(FObjectInitializer& Initializer, UObject* Object) { Initializer.Obj = Object; }

    // Sets the class of an object made before its class existed (the object model's first classes).
    static void SetObjectClass(UObjectBase* Object, UClass* Class) { Object->ClassPrivate = Class; }
    // The class default object is rebuilt on next use.
    static void ForgetClassDefaultObject(UClass* Class) { Class->ClassDefaultObject = nullptr; }

private:
    FUObjectRegistry() = default;

    struct FSlot
    {
        UObjectBase* Object = nullptr;
        int32 SerialNumber = 0;
    };

    template <typename TKey>
    static void RemoveFromList(TMap<TKey, TArray<UObjectBase*>>& Lists, const std::type_identity_t<TKey>& Key,
                               UObjectBase* Object);

    TArray<FSlot> Slots;
    TArray<int32> FreeSlots;
    int32 NextSerialNumber = 1;
    TMap<FName, TArray<UObjectBase*>> ObjectsByName;
    TMap<const UObjectBase*, TArray<UObjectBase*>> ObjectsByOuter;
    TArray<FObjectInitializer*> InitializerStack;
};
