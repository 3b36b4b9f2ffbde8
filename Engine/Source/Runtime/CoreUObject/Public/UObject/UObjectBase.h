#pragma once

// The identity of every object: class, name, outer, flags and its slot in the global object array. Objects are
// registered (findable by outer and name, reachable by weak pointers) from the moment their base is built.

#include "CoreTypes.h"
#include "Misc/Name.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;
class FUObjectRegistry;

class UObjectBase
{
public:
    UObjectBase(const UObjectBase&) = delete;
    UObjectBase& operator=(const UObjectBase&) = delete;

    UClass* GetClass() const { return ClassPrivate; }
    UObject* GetOuter() const { return OuterPrivate; }
    FName GetFName() const { return NamePrivate; }

    EObjectFlags GetFlags() const { return ObjectFlags; }
    void SetFlags(EObjectFlags NewFlags) { ObjectFlags |= NewFlags; }
    void ClearFlags(EObjectFlags FlagsToClear) { ObjectFlags &= ~FlagsToClear; }
    bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != RF_NoFlags; }
    bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }

    // The object's slot in the global object array; unique among live objects.
    int32 GetUniqueID() const { return InternalIndex; }

protected:
    // Takes class, outer, name and flags from the object initializer being run (see FObjectInitializer).
    UObjectBase();
    virtual ~UObjectBase();

private:
    friend class FUObjectRegistry;

    UClass* ClassPrivate = nullptr;
    UObject* OuterPrivate = nullptr;
    FName NamePrivate;
    EObjectFlags ObjectFlags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
};
